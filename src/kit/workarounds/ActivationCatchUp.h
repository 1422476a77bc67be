// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace quelt::workarounds {

// A window hidden while it had the focus may still be the window system's
// focus window when it is shown again; Qt then sees no change of focus
// window and does not activate it, so its widgets stay inactive and its
// focused control shows no focus. Called after a window asked to be
// activated: the widgets catch up with the window system.
inline void catchUpActivation(QWidget& window)
{
    if (QGuiApplication::focusWindow() == window.windowHandle() && QApplication::activeWindow() != &window)
        QApplication::setActiveWindow(&window);
}

} // namespace quelt::workarounds
