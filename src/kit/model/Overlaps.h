// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QRect>

#include <vector>

class QWidget;

namespace quelt {

// For rectangles in stacking order, the lowest first: whether a later one
// intersects each. Near linear for controls laid out side by side.
std::vector<bool> coveredByLater(const std::vector<QRect>& rects);

// Once a window is built: every control that lies under a later sibling, or
// inside a control that does, is repainted in stacking order, so that it
// never paints over what lies above it (see workarounds/NoSiblingSearch).
// Pages are left out, as only one of them shows at a time.
void paintOverlapsInOrder(QWidget* clientArea);

} // namespace quelt
