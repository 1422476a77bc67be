#include "ui/kinds/TShape.h"

#include "ui/ClassicLook.h"

#include <QPainter>

namespace quelt {

void TShape::applySetting(std::string_view name, const desc::Value& v)
{
    if (name == "Brush.Color")
        brushColour_ = look::colour(v);
    else if (name == "Brush.Style")
        brushClear_ = v.asIdentifier() == "bsClear";
    else if (name == "Pen.Color")
        penColour_ = look::colour(v);
    else if (name == "Pen.Width")
        penWidth_ = int(v.asInteger());
    else if (name == "Pen.Style")
        penClear_ = v.asIdentifier() == "psClear";
    else if (name == "Shape" || name == "Align")
        ; // a rectangle, not aligned: the only values the kind has
    else
        Control::applySetting(name, v);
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
