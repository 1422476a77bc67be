// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

// A table row for a string grid's keys: what is pressed, and the current
// cell, selected block and scroll position it must reach.
#include "support/Helpers.h"

#include "kit/kinds/TStringGrid.h"

#include <QApplication>
#include <QPoint>
#include <QRect>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace quelt::test {

using Keys = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;

struct GridKeys {
    const char* name;
    Keys keys;
    QPoint current;
    QRect selection;
    int left, top;
};

// Presses the row's keys on the focused grid and checks where they led.
inline void expectGridKeys(TStringGrid* grid, const GridKeys& c)
{
    SCOPED_TRACE(c.name);
    for (const auto& [key, mods] : c.keys)
        press(key, mods);
    EXPECT_EQ(grid->currentCell(), c.current);
    EXPECT_EQ(grid->selection(), c.selection);
    EXPECT_EQ(grid->leftColumn(), c.left);
    EXPECT_EQ(grid->topRow(), c.top);
    EXPECT_EQ(QApplication::focusWidget(), grid) << "the grid keeps the focus";
}

} // namespace quelt::test
