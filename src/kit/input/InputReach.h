// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QWidget>

namespace quelt {

// A window that is not shown, and every control in it, takes no input from
// outside: no keys, no clicks, nothing that assistive technology asks of it
// (actions, the focus, values and texts). The kit's own setters, and the
// focus it gives back when a window shows, are not input.
inline bool takesInput(const QWidget& widget) { return widget.window()->isVisible(); }

} // namespace quelt
