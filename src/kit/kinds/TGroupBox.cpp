// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/kinds/TGroupBox.h"

#include "kit/input/FocusChain.h"
#include "kit/look/ClassicLook.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

namespace quelt {

TGroupBox::TGroupBox(const desc::KindInfo& kind, QWidget* parent) : Windowed<QWidget>(kind, parent)
{
    // A frame is never a Tab stop and takes no focus from the mouse; the arrow keys can give it the focus.
    setFocusPolicy(Qt::NoFocus);
}

void TGroupBox::applySetting(desc::SettingId id, const desc::Value& v)
{
    if (id == desc::SettingId::Caption) {
        caption_ = QString::fromStdString(v.asString());
        update();
    } else {
        Control::applySetting(id, v);
    }
}

void TGroupBox::fireMnemonic()
{
    if (Control* target = focus::focusEntryIn(*this))
        target->takeFocus(Qt::ShortcutFocusReason);
}

void TGroupBox::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const QColor face = colour();
    p.fillRect(rect(), face);

    // The etched frame runs through the middle of the caption's line: a
    // highlight frame one pixel right and down of a shadow frame.
    const QFontMetrics metrics(controlFont());
    const int line = look::lineHeight(controlFont());
    const int w = width(), h = height();
    const int top = line / 2 - 1;
    auto frame = [&](int left, int t, int right, int bottom, const QColor& c) {
        if (right <= left || bottom <= t)
            return;
        p.fillRect(left, t, right - left, 1, c);
        p.fillRect(left, bottom - 1, right - left, 1, c);
        p.fillRect(left, t, 1, bottom - t, c);
        p.fillRect(right - 1, t, 1, bottom - t, c);
    };
    frame(1, top + 1, w, h, look::colour(desc::Value::identifier("clBtnHighlight")));
    frame(0, top, w - 1, h - 1, look::colour(desc::Value::identifier("clBtnShadow")));

    if (!caption_.isEmpty()) {
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
        const QRect text(QPoint(8, 0), metrics.size(flags, caption_));
        p.fillRect(QRect(text.left(), 0, text.width(), line), face);
        p.setFont(controlFont());
        p.setPen(isEnabled() ? fontColour() : QColor(0x80, 0x80, 0x80));
        p.drawText(text, flags, caption_);
    }
    paintDrawnChildren(p, e->rect());
}

} // namespace quelt
