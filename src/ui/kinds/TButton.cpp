#include "ui/kinds/TButton.h"

#include "ui/TForm.h"

namespace quelt {

TButton::TButton(const desc::KindInfo& kind, QWidget* parent) : ButtonLike<QPushButton>(kind, parent)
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

void TButton::applySetting(desc::SettingId id, const desc::Value& v)
{
    switch (id) {
    case desc::SettingId::ModalResult: modalResult_ = int(v.asInteger()); return;
    case desc::SettingId::Default:
        default_ = v.asBoolean();
        lookDefault(default_ || hasFocus());
        return;
    case desc::SettingId::Cancel: cancel_ = v.asBoolean(); return;
    default: ButtonLike::applySetting(id, v);
    }
}

void TButton::bindEvent(desc::SettingId event, Handler handler)
{
    if (event == desc::SettingId::OnClick)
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
    // Outside a QDialog, Qt takes the default look from an auto-default button
    // that loses the focus: the window's default button takes it back after.
    QPushButton::focusOutEvent(e);
    lookDefault(default_);
}

} // namespace quelt
