#include "ui/kinds/TEdit.h"

namespace quelt {

TEdit::TEdit(const desc::KindInfo& kind, QWidget* parent) : Windowed<QLineEdit>(kind, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

void TEdit::applySetting(std::string_view name, const desc::Value& v)
{
    if (name == "Text")
        setText(QString::fromStdString(v.asString()));
    else if (name == "ReadOnly")
        setReadOnly(v.asBoolean());
    else if (name == "MaxLength") {
        // 0 is no limit of the kind's own; Qt's field holds 32767 characters at most.
        const auto n = v.asInteger();
        setMaxLength(n <= 0 || n > 32767 ? 32767 : int(n));
    } else if (name == "BorderStyle")
        setFrame(v.asIdentifier() != "bsNone");
    else if (name == "AutoSize")
        autoSize_ = v.asBoolean();
    else
        Control::applySetting(name, v);
}

void TEdit::realise(const BuildScale& scale)
{
    Control::realise(scale);
    // The height follows the font.
    if (autoSize_) {
        // Only the height is replaced; position and width stay.
        QRect r = bounds();
        r.setHeight(scale.fieldHeight);
        setBounds(r);
    }
}

} // namespace quelt
