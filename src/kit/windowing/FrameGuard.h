// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace quelt::wm {

// While it lives, watches the windows whose frames are locked (lockFrame)
// during one modal showing, on X11; elsewhere it does nothing.
//
// It tells `reached` when the user reaches for one of them in a way the
// program would not otherwise see: a click anywhere on it (its display
// area, its menu bar), or the window manager making it the active window
// although it takes no focus (KWin does so on a click).
//
// It undoes what a window manager does to them although their frames
// refuse it (KWin and Fluxbox move any window whatever its hints say): a
// window moved or resized is put back where it was, as large, the window
// manager's drag cancelled where it takes that request and the window put
// back once no button is held; one maximised, made full-screen or shaded
// (or made normal from one of them) gets the states it had back.
class FrameGuard {
public:
    FrameGuard(const std::vector<QPointer<QWidget>>& windows, std::function<void()> reached);
    ~FrameGuard();
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;

    class Watch;

private:
    std::unique_ptr<Watch> watch_;
};

} // namespace quelt::wm
