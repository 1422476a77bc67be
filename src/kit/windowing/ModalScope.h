// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

namespace quelt {

class ActivationRule;
namespace wm {
class FrameGuard;
}

// While it lives, the program's other windows take no input: it disables
// every enabled window it reaches and remembers the active one. When it ends,
// in every case, failures included, it enables again what it disabled and
// activates again the window that was active. Scopes nest: an inner one
// leaves alone what an outer one disabled.
//
// It is also the one place that decides activation during a modal showing:
// the window shown modally is modal for the window manager too, the
// disabled windows' frames offer nothing (and what a window manager does to
// them all the same is undone), reaching for a disabled window in any way
// activates the modal one again, and iconifying the modal window iconifies
// the program as a whole, or is refused where the window manager keeps the
// others on the screen.
class ModalScope {
public:
    enum class Reach {
        ShownWindows, // a modal showing: the other visible windows
        EveryWindow,  // the error display: every window, hidden ones too
    };
    // `modal` is the window shown modally inside the scope, if it is one of
    // ours; it is hidden when the scope ends, before the others are given back.
    explicit ModalScope(Reach reach, QWidget* modal = nullptr);
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    QPointer<QWidget> previouslyActive_;
    QPointer<QWidget> modal_;
    Qt::WindowModality modalityBefore_ = Qt::NonModal;
    std::vector<QPointer<QWidget>> disabled_;
    std::unique_ptr<ActivationRule> rule_;
    std::unique_ptr<wm::FrameGuard> frames_;
};

} // namespace quelt
