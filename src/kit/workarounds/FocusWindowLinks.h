// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

namespace quelt::workarounds {

// At each activation Qt links the new focus window's focusObjectChanged to
// the application's handler and unlinks the window it took the focus from.
// A menu that hands the focus back to its window as it closes (an entry
// chosen, Escape) keeps its link: one more at each opening, 88 bytes that stay,
// and every later focus change in the menu runs the handler once per link.
// Once the focus has moved, the window it left keeps no link, nor does a focus
// window that loses its platform window (Qt drops it as the focus window then
// without unlinking it).
void dropLinksOfWindowsLeft();

} // namespace quelt::workarounds
