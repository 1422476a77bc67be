// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/kinds/TShape.h"

#include "kit/look/ClassicLook.h"

#include <QPainter>

namespace quelt {

void TShape::applySetting(desc::SettingId id, const desc::Value& v)
{
    using S = desc::SettingId;
    switch (id) {
    case S::BrushColor: brushColour_ = look::colour(v); return;
    case S::BrushStyle: brushClear_ = v.asIdentifier() == "bsClear"; return;
    case S::PenColor: penColour_ = look::colour(v); return;
    case S::PenWidth: penWidth_ = int(v.asInteger()); return;
    case S::PenStyle: penClear_ = v.asIdentifier() == "psClear"; return;
    // A rectangle, not aligned: the only values the kind has.
    case S::Shape:
    case S::Align: return;
    default: Control::applySetting(id, v);
    }
}

void TShape::paint(QPainter& painter) const
{
    const int w = bounds().width(), h = bounds().height();
    const bool outlined = !penClear_ && penWidth_ > 0;
    if (!outlined) {
        // Without an outline the fill leaves out the last column and row.
        if (!brushClear_ && w > 1 && h > 1)
            painter.fillRect(0, 0, w - 1, h - 1, brushColour_);
        return;
    }
    // The outline runs inside the bounds, the fill inside the outline.
    const int pw = std::min(penWidth_, std::min(w, h) / 2 + 1);
    if (!brushClear_ && w > 2 * pw && h > 2 * pw)
        painter.fillRect(pw, pw, w - 2 * pw, h - 2 * pw, brushColour_);
    painter.fillRect(0, 0, w, pw, penColour_);
    painter.fillRect(0, h - pw, w, pw, penColour_);
    painter.fillRect(0, 0, pw, h, penColour_);
    painter.fillRect(w - pw, 0, pw, h, penColour_);
}

} // namespace quelt
