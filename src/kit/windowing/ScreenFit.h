// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QPoint>
#include <QRect>

#include <algorithm>

namespace quelt {

// Where a window's frame goes on a screen whose free area is `area`: at its
// stored place `frame` if it lies on the screen; where it does not, moved
// only as far as it must be to lie on it, along each axis; one wider or
// taller than the area has its left or top edge, its caption, at the area's.
inline QPoint fitOnScreen(QRect frame, QRect area)
{
    if (area.isEmpty() || area.contains(frame))
        return frame.topLeft();
    const auto fit = [](int at, int length, int first, int room) {
        if (length >= room)
            return first;
        return std::clamp(at, first, first + room - length);
    };
    return QPoint(fit(frame.x(), frame.width(), area.x(), area.width()),
                  fit(frame.y(), frame.height(), area.y(), area.height()));
}

} // namespace quelt
