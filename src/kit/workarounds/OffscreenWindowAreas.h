// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

namespace quelt::workarounds {

// On the offscreen platform every flush of a window records the window's area
// in its backing store, keyed by the platform window's id (and the store by
// that id in a list of its own), and drops those entries only when the store
// is resized or goes. A window closed through Qt (a menu closes so when an
// entry is chosen) loses its platform window and gets one with a new id at
// its next showing, while its widget keeps the store: two entries more at
// each showing, about 56 bytes that stay. As a platform window goes, its
// store is resized to the size it has, which keeps the image and drops the
// entries. Nothing is done on other platforms.
void dropAreasOfClosedOffscreenWindows();

} // namespace quelt::workarounds
