// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QtGlobal>

class QWidget;

namespace quelt::workarounds {

// At every repaint of a control Qt searches the control's place among its
// siblings and walks every sibling above it for opaque ones whose area it
// could leave out (QWidgetPrivate::subtractOpaqueSiblings, which Qt's own
// comment calls too expensive): the cost of a repaint grows with the number
// of siblings, and Tab through a window of many controls with the square of
// their number. The switch turns the search off. Qt reads it at the first
// repaint; one set by the user is kept.
//
// Without the search, Qt also no longer learns that a sibling above needs
// painting after the control: an opaque control is repainted alone and its
// pixels land on whatever lies over it. The kit marks the few controls that
// lie under a later sibling with paintInStackingOrder().
inline void noOpaqueSiblingSearch()
{
    if (!qEnvironmentVariableIsSet("QT_NO_SUBTRACTOPAQUESIBLINGS"))
        qputenv("QT_NO_SUBTRACTOPAQUESIBLINGS", "1");
}

// Has Qt repaint the widget's area from the window down, every sibling above
// it in turn, as a fresh painting does: Qt paints a widget alone only when it
// is opaque, so its background fill moves from Qt (autoFillBackground) into
// its paint, the same brush over the same pixels.
void paintInStackingOrder(QWidget* widget);

} // namespace quelt::workarounds
