// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

namespace quelt {

// On Wayland, where the compositor may leave the frame to the program, Qt's
// Wayland client draws the program's classic frame (src/frame) instead of its
// own. Called once the application object exists and before any window is
// shown; it does nothing on other platforms, where the user has chosen a
// frame (QT_WAYLAND_DECORATION), or where the frame plugin was not built.
void useDrawnClassicFrame();

} // namespace quelt
