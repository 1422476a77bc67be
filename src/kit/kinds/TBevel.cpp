// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/kinds/TBevel.h"

#include "kit/look/ClassicLook.h"

#include <QPainter>

namespace quelt {

void TBevel::applySetting(desc::SettingId id, const desc::Value& v)
{
    switch (id) {
    case desc::SettingId::Style: raised_ = v.asIdentifier() == "bsRaised"; return;
    case desc::SettingId::Shape: return; // a box: the kind's one shape
    default: Control::applySetting(id, v);
    }
}

void TBevel::paint(QPainter& painter) const
{
    const int w = bounds().width(), h = bounds().height();
    if (w <= 0 || h <= 0)
        return;
    const QColor shadow = look::colour(desc::Value::identifier("clBtnShadow"));
    const QColor light = look::colour(desc::Value::identifier("clBtnHighlight"));
    const QColor topLeft = raised_ ? light : shadow, bottomRight = raised_ ? shadow : light;
    // Only the lines: the left column and the top row but its last pixel in one
    // colour, the right column and the bottom row but its first in the other.
    painter.fillRect(0, 0, 1, h, topLeft);
    painter.fillRect(0, 0, std::max(0, w - 1), 1, topLeft);
    painter.fillRect(w - 1, 0, 1, h, bottomRight);
    if (w > 1)
        painter.fillRect(1, h - 1, w - 1, 1, bottomRight);
}

} // namespace quelt
