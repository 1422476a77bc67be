// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/model/Control.h"

class QMenuBar;

namespace quelt {

class TMenuItem;

// The menu bar definition; its TMenuItem children are the bar's titles.
class TMainMenu : public Control {
public:
    TMainMenu(const desc::KindInfo& kind, QWidget* window);
    ~TMainMenu() override;

    QMenuBar* bar() const { return bar_; }
    // Every item of the menu, depth first in description order.
    std::vector<TMenuItem*> items() const;
    // While its window is disabled, no item can be chosen.
    void setWindowEnabled(bool enabled);

private:
    QMenuBar* bar_;
};

} // namespace quelt
