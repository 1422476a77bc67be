#include "ui/kinds/TComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace quelt {

namespace {

// The open list of a combo box without items: one empty row, nothing to pick.
class EmptyList : public QWidget {
public:
    explicit EmptyList(QWidget* owner) : QWidget(owner, Qt::Popup) { setAttribute(Qt::WA_DeleteOnClose, false); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Base));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    void mouseReleaseEvent(QMouseEvent*) override { hide(); }
    void keyPressEvent(QKeyEvent* e) override
    {
        switch (e->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F4:
        case Qt::Key_Up:
        case Qt::Key_Down: hide(); break;
        default: break;
        }
    }
};

// Held by a new field while Qt sets it up, so that Qt makes no completer of its own.
QCompleter* placeholderCompleter()
{
    static QPointer<QCompleter> shared;
    if (!shared)
        shared = new QCompleter(qApp);
    return shared;
}

} // namespace

TComboBox::TComboBox(const desc::KindInfo& kind, QWidget* parent) : Windowed<QComboBox>(kind, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Editable through a field set directly: setEditable() would also make the
    // drop-down list at once (Qt makes it when the list first opens), and a
    // field without a completer would get Qt's default one, built only to be
    // dropped. No completion may change what the user typed.
    auto* field = new QLineEdit(this);
    field->setCompleter(placeholderCompleter());
    setLineEdit(field);
    setCompleter(nullptr);
    // Enter must not add the typed text to the list.
    setInsertPolicy(QComboBox::NoInsert);
    // On editing finished Qt would select an item matching the text without
    // regard to case and rewrite the field; typed text stays as typed. Both
    // signals reach nothing else of the combo box.
    QObject::disconnect(field, &QLineEdit::editingFinished, this, nullptr);
    QObject::disconnect(field, &QLineEdit::returnPressed, this, nullptr);
    field->setMaxLength(lengthLimit(0));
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
    for (const QString& item : items)
        addItem(item);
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

bool TComboBox::emptyListShown() const { return emptyList_ && emptyList_->isVisible(); }

void TComboBox::showPopup()
{
    if (count() > 0) {
        QComboBox::showPopup();
        return;
    }
    // Qt opens no list for an empty combo box; the kind opens one empty row.
    if (!emptyList_)
        emptyList_ = new EmptyList(this);
    const int rowHeight = fontMetrics().height() + 3;
    emptyList_->setGeometry(QRect(mapToGlobal(QPoint(0, height())), QSize(width(), rowHeight + 2)));
    emptyList_->show();
}

void TComboBox::hidePopup()
{
    if (emptyList_)
        emptyList_->hide();
    QComboBox::hidePopup();
}

} // namespace quelt
