#include "ui/kinds/TRadioButton.h"

namespace quelt {

TRadioButton::TRadioButton(const desc::KindInfo& kind, QWidget* parent) : Windowed<QRadioButton>(kind, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt's exclusive grouping is by parent widget, as the kind's is.
    setAutoExclusive(true);
    connect(this, &QRadioButton::toggled, this, [this](bool checked) { setTabStop(checked); });
}

void TRadioButton::applySetting(std::string_view name, const desc::Value& v)
{
    if (name == "Caption") {
        caption_ = QString::fromStdString(v.asString());
        setText(caption_);
        setShortcut(QKeySequence());
    } else if (name == "Checked") {
        setChecked(v.asBoolean());
        setTabStop(v.asBoolean());
    } else if (name == "Alignment") {
        // taLeftJustify puts the caption left of the circle.
        setLayoutDirection(v.asIdentifier() == "taLeftJustify" ? Qt::RightToLeft : Qt::LeftToRight);
    } else {
        Control::applySetting(name, v);
    }
}

} // namespace quelt
