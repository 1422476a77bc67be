// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace quelt::workarounds {

// Qt's scroll bars say they paint every pixel of theirs, so Qt leaves their
// area out of what it paints beneath them. A window
// unites the areas of all such children when it paints after a change to
// them; beside the cells an area's two bars make a shape of two bands that
// Qt's union cannot append, only merge with all before, so a window of many
// grids showing their bars grew with the square of their number at its
// first painting. And without Qt's search of opaque siblings
// (NoSiblingSearch) a bar repainted alone lands over a control above it.
// Painted over what lies beneath, the bars give the same pixels.
inline void scrollBarsOverBackground(QAbstractScrollArea& area)
{
    for (QScrollBar* bar : {area.horizontalScrollBar(), area.verticalScrollBar()})
        bar->setAttribute(Qt::WA_OpaquePaintEvent, false);
}

} // namespace quelt::workarounds
