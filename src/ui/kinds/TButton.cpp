#include "ui/kinds/TButton.h"

#include "ui/TForm.h"

namespace quelt {

TButton::TButton(const desc::KindInfo& kind, QWidget* parent) : Windowed<QPushButton>(kind, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Nothing beneath shows through the edge the style leaves unpainted.
    setAutoFillBackground(true);
    // Enter is the key router's; the default look comes and goes with the focus.
    lookDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { clicked(); });
}

void TButton::clicked()
{
    if (TForm* f = form())
        f->setModalResult(modalResult_);
    if (onClick_)
        onClick_(this);
}

void TButton::applySetting(std::string_view name, const desc::Value& v)
{
    if (name == "Caption") {
        caption_ = QString::fromStdString(v.asString());
        setText(caption_);
        // Mnemonics are the key router's, not Qt shortcuts.
        setShortcut(QKeySequence());
    } else if (name == "ModalResult") {
        modalResult_ = int(v.asInteger());
    } else if (name == "Default") {
        default_ = v.asBoolean();
        lookDefault(default_ || hasFocus());
    } else if (name == "Cancel") {
        cancel_ = v.asBoolean();
    } else {
        Control::applySetting(name, v);
    }
}

void TButton::bindEvent(std::string_view event, Handler handler)
{
    if (event == "OnClick")
        onClick_ = std::move(handler);
    else
        Control::bindEvent(event, std::move(handler));
}

void TButton::lookDefault(bool on)
{
    // The style insets an auto-default button's bevel to leave room for the
    // frame; a plain button's bevel must reach its edges.
    setAutoDefault(on);
    setDefault(on);
}

// The focused button is drawn as the default button.
void TButton::focusInEvent(QFocusEvent* e)
{
    lookDefault(true);
    QPushButton::focusInEvent(e);
}

void TButton::focusOutEvent(QFocusEvent* e)
{
    lookDefault(default_);
    QPushButton::focusOutEvent(e);
}

} // namespace quelt
