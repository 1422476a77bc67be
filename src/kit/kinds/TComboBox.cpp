// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/kinds/TComboBox.h"

#include "kit/look/InstalledFonts.h"
#include "kit/workarounds/EmptyComboList.h"
#include "kit/workarounds/TypedTextField.h"

#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>

namespace quelt {

TComboBox::TComboBox(const desc::KindInfo& kind, QWidget* parent) : Windowed<QComboBox>(kind, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // No completion may change what the user typed.
    QLineEdit* field = workarounds::installTypedTextField(*this);
    field->setMaxLength(lengthLimit(0));
    look::drawTypedText(*field);
}

void TComboBox::applySetting(desc::SettingId id, const desc::Value& v)
{
    using S = desc::SettingId;
    switch (id) {
    case S::ItemsStrings:
        items_.clear();
        for (const auto& s : v.asStringList())
            items_.push_back(QString::fromStdString(s));
        return;
    case S::Text: text_ = QString::fromStdString(v.asString()); return;
    case S::Sorted: sorted_ = v.asBoolean(); return;
    case S::DropDownCount:
        dropDownCount_ = int(v.asInteger());
        setMaxVisibleItems(std::max(1, dropDownCount_));
        return;
    case S::MaxLength: lineEdit()->setMaxLength(lengthLimit(v.asInteger())); return;
    // csDropDown is the kind's one style; the item height serves owner-drawn styles only.
    case S::Style:
    case S::ItemHeight: return;
    default: Control::applySetting(id, v);
    }
}

void TComboBox::realise(const BuildScale& scale)
{
    Control::realise(scale);
    std::vector<QString> items = items_;
    if (sorted_)
        std::stable_sort(items.begin(), items.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
    clear();
    // In one go: the list's model tells of one insertion, not one per item.
    addItems(QStringList(items.begin(), items.end()));
    // No item is selected; the stored text shows in the field (it need not be an item).
    setCurrentIndex(-1);
    setEditText(text_);
    lineEdit()->setCursorPosition(0);
    // The height follows the font.
    QRect r = bounds();
    r.setHeight(scale.fieldHeight);
    setBounds(r);
}

int TComboBox::visibleRows() const { return std::clamp(count(), 1, std::max(1, dropDownCount_)); }

void TComboBox::showPopup()
{
    if (count() > 0) {
        QComboBox::showPopup();
        return;
    }
    if (!emptyList_)
        emptyList_ = new workarounds::EmptyComboList(this);
    emptyList_->openBelow(*this);
}

void TComboBox::hidePopup()
{
    if (emptyList_)
        emptyList_->hide();
    QComboBox::hidePopup();
}

void TComboBox::focusInEvent(QFocusEvent* e)
{
    const QScopedValueRollback moving(focusMoving_, true);
    QComboBox::focusInEvent(e);
}

void TComboBox::focusOutEvent(QFocusEvent* e)
{
    const QScopedValueRollback moving(focusMoving_, true);
    QComboBox::focusOutEvent(e);
}

} // namespace quelt
