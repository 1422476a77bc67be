// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

// A window holding a button, first in the Tab order, and one string grid
// built from the settings a test gives, as the grid's tests use it.
#include "probe/ProbeForm.h"
#include "support/Helpers.h"

#include "kit/kinds/TStringGrid.h"

#include <QApplication>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quelt::test {

using probe::Descriptions;
using probe::formHeader;
using probe::ProbeForm;

// The grid the program's window uses.
inline const std::string kProgramGrid =
    "    Width = 257\n    Height = 273\n    ColCount = 3\n    DefaultColWidth = 100\n"
    "    DefaultRowHeight = 15\n    FixedCols = 0\n    FixedRows = 0\n    GridLineWidth = 0\n"
    "    ScrollBars = ssNone\n";

// 6 x 12 cells of 40 x 20 with a fixed column and row; three scrollable
// columns and four scrollable rows show whole.
inline const std::string kKeysGrid = "    Width = 164\n    Height = 104\n    ColCount = 6\n    RowCount = 12\n"
                                     "    DefaultColWidth = 40\n    DefaultRowHeight = 20\n    GridLineWidth = 0\n"
                                     "    ScrollBars = ssNone\n";

inline std::unique_ptr<ProbeForm> buildGrid(const std::string& gridSettings)
{
    const std::string text = formHeader("Probe", "TProbe", "  ClientWidth = 520\n  ClientHeight = 300\n") +
                             "  object Button1: TButton\n    Left = 430\n    Top = 8\n    Width = 75\n    Height = 25\n"
                             "    Caption = 'Other'\n  end\n"
                             "  object Grid: TStringGrid\n    Left = 8\n    Top = 8\n" +
                             gridSettings + "  end\nend\n";
    Descriptions d(app(), {{"TProbe", text}});
    return std::make_unique<ProbeForm>(&app(), ProbeForm::Declares{"TProbe", {"Button1", "Grid"}, {}});
}

inline TStringGrid* show(ProbeForm& form)
{
    form.Show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    settle();
    return form.get<TStringGrid>("Grid");
}

// Gives the grid the focus from the button, as the user does.
inline void tabToGrid(TStringGrid* grid)
{
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), grid);
}

} // namespace quelt::test
