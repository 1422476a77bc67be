#pragma once

#include <QtGlobal>

namespace quelt::workarounds {

// At every repaint of a control Qt searches the control's place among its
// siblings and walks every sibling above it for opaque ones whose area it
// could leave out: the cost of a repaint grows with the number of siblings,
// and Tab through a window of many controls with the square of their number.
// Leaving nothing out paints the same pixels, as the siblings above are
// painted over it after it. Qt reads the switch at the first repaint; one
// set by the user is kept.
inline void noOpaqueSiblingSearch()
{
    if (!qEnvironmentVariableIsSet("QT_NO_SUBTRACTOPAQUESIBLINGS"))
        qputenv("QT_NO_SUBTRACTOPAQUESIBLINGS", "1");
}

} // namespace quelt::workarounds
