#include "ui/ModalScope.h"

#include "ui/TForm.h"

#include <QApplication>

namespace quelt {

ModalScope::ModalScope(Reach reach) : previouslyActive_(QApplication::activeWindow())
{
    // The window to be shown modally is still hidden here, and a message box
    // is no window of the program: neither is touched.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<TForm*>(w) && w->isEnabled() && (reach == Reach::EveryWindow || w->isVisible())) {
            w->setEnabled(false);
            disabled_.emplace_back(w);
        }
}

ModalScope::~ModalScope()
{
    for (auto& w : disabled_)
        if (w)
            w->setEnabled(true);
    if (previouslyActive_ && previouslyActive_->isVisible())
        previouslyActive_->activateWindow();
}

} // namespace quelt
