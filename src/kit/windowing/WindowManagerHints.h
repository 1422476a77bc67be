// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

class QWidget;

namespace quelt::wm {

// What the window manager is told about a window beyond what Qt tells it.
// Each does nothing where the platform has no such hint (Wayland, offscreen).

// A dialog adds no taskbar entry of its own. Called before each mapping:
// window managers drop a window's states when it is hidden.
void skipTaskbar(QWidget& window);

// A window hidden a moment ago is mapped again only once the window manager
// has let it go: one that maps it while the withdrawal is still on its way
// takes the withdrawal last, and the window stays off the screen. Waits a
// short while at most.
void awaitWithdrawal(QWidget& window);

// A disabled window's frame offers nothing: no move, resize, minimize,
// maximize or close, and the window takes no input focus from the window
// manager; its smallest and largest sizes are the size it has. Unlocking
// gives back what Qt set.
void lockFrame(QWidget& window);
void unlockFrame(QWidget& window);
bool isLocked(const QWidget& window);

// Asks the window manager to activate `window` on the user's behalf: for
// the user's own reach for another window, which some window managers
// (KWin) would otherwise count as the last word on activation.
void activateForTheUser(QWidget& window);

// Iconifies a window, locked or not: a locked one takes the focus again
// until lockFocus, called once it is iconic (FrameGuard does), as some
// window managers iconify no window that takes no focus.
void iconify(QWidget& window);
void lockFocus(QWidget& window);
// Whether the window manager has iconified `window` (Qt's own state says
// what the program asked for).
bool isIconic(const QWidget& window);

} // namespace quelt::wm
