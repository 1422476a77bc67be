#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

namespace quelt {

// While it lives, the program's other windows take no input: it disables
// every enabled window it reaches and remembers the active one. When it ends,
// in every case, failures included, it enables again what it disabled and
// activates again the window that was active. Scopes nest: an inner one
// leaves alone what an outer one disabled.
class ModalScope {
public:
    enum class Reach {
        ShownWindows, // a modal showing: the other visible windows
        EveryWindow,  // the error display: every window, hidden ones too
    };
    explicit ModalScope(Reach reach);
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    QPointer<QWidget> previouslyActive_;
    std::vector<QPointer<QWidget>> disabled_;
};

} // namespace quelt
