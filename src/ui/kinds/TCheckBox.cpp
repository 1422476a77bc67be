#include "ui/kinds/TCheckBox.h"

namespace quelt {

TCheckBox::TCheckBox(const desc::KindInfo& kind, QWidget* parent) : Windowed<QCheckBox>(kind, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // A child window of its own: it covers what lies beneath and takes clicks anywhere in its bounds.
    setAutoFillBackground(true);
}

void TCheckBox::applySetting(std::string_view name, const desc::Value& v)
{
    if (name == "Caption") {
        caption_ = QString::fromStdString(v.asString());
        setText(caption_);
        setShortcut(QKeySequence());
    } else if (name == "State") {
        const auto& s = v.asIdentifier();
        if (s == "cbGrayed")
            setTristate(true);
        setCheckState(s == "cbChecked" ? Qt::Checked : s == "cbGrayed" ? Qt::PartiallyChecked : Qt::Unchecked);
    } else if (name == "Checked") {
        setCheckState(v.asBoolean() ? Qt::Checked : Qt::Unchecked);
    } else if (name == "AllowGrayed") {
        allowGrayed_ = v.asBoolean();
    } else if (name == "Alignment") {
        setLayoutDirection(v.asIdentifier() == "taLeftJustify" ? Qt::RightToLeft : Qt::LeftToRight);
    } else {
        Control::applySetting(name, v);
    }
}

void TCheckBox::fireMnemonic()
{
    takeFocus(Qt::ShortcutFocusReason);
    performClick();
}

void TCheckBox::nextCheckState()
{
    // Unchecked goes to grayed only when allowed, grayed always to checked, checked to unchecked.
    switch (checkState()) {
    case Qt::Unchecked: setCheckState(allowGrayed_ ? Qt::PartiallyChecked : Qt::Checked); break;
    case Qt::PartiallyChecked: setCheckState(Qt::Checked); break;
    case Qt::Checked: setCheckState(Qt::Unchecked); break;
    }
}

} // namespace quelt
