// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/kinds/TMainMenu.h"

#include "kit/kinds/TMenuItem.h"

#include <QMenuBar>
#include <QPointer>

namespace quelt {

// The window becomes the bar's Qt parent and so owns it; the destructor does not delete it.
TMainMenu::TMainMenu(const desc::KindInfo& kind, QWidget* window) : Control(kind), bar_(new QMenuBar(window))
{
    bar_->setNativeMenuBar(false);
    // Shown once the window takes it as its menu bar.
    bar_->hide();
}

TMainMenu::~TMainMenu() = default;

std::vector<TMenuItem*> TMainMenu::items() const
{
    std::vector<TMenuItem*> out;
    // Children go on the stack in reverse so that the first is popped first: titles A (with A1,
    // A2) and B come out as A, A1, A2, B.
    std::vector<const Control*> stack(childControls().rbegin(), childControls().rend());
    while (!stack.empty()) {
        const Control* c = stack.back();
        stack.pop_back();
        // A child that is not an item is left out, but its own children are still visited.
        if (auto* item = dynamic_cast<TMenuItem*>(const_cast<Control*>(c)))
            out.push_back(item);
        stack.insert(stack.end(), c->childControls().rbegin(), c->childControls().rend());
    }
    return out;
}

void TMainMenu::setWindowEnabled(bool enabled)
{
    for (TMenuItem* item : items())
        item->setWindowEnabled(enabled);
}

} // namespace quelt
