// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/kinds/TButton.h"

#include "kit/model/TForm.h"
#include "kit/workarounds/DefaultButtonLook.h"

namespace quelt {

TButton::TButton(const desc::KindInfo& kind, QWidget* parent) : ButtonLike<QPushButton>(kind, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Nothing beneath shows through the edge the style leaves unpainted.
    setAutoFillBackground(true);
    // Enter is the key router's; the default look comes and goes with the focus.
    workarounds::showAsDefault(*this, false);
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
        workarounds::showAsDefault(*this, default_ || hasFocus());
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

// The focused button is drawn as the default button.
void TButton::focusInEvent(QFocusEvent* e)
{
    workarounds::showAsDefault(*this, true);
    QPushButton::focusInEvent(e);
}

void TButton::focusOutEvent(QFocusEvent* e)
{
    // Outside a QDialog, Qt takes the default look from an auto-default button
    // that loses the focus: the window's default button takes it back after.
    QPushButton::focusOutEvent(e);
    workarounds::showAsDefault(*this, default_);
}

} // namespace quelt
