// SPDX-License-Identifier: LGPL-2.1-or-later
// The string grid: its settings, its two looks, keys, the mouse, scrolling
// by whole columns and rows, and that no cell can ever be edited.
#include "support/GridForm.h"
#include "support/GridKeys.h"

#include "kit/kinds/TStringGrid.h"

#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace quelt;
using namespace quelt::test;
using namespace quelt::probe;

namespace {

// QImage::pixel() gives the alpha in the top byte, so the constants carry a full alpha of FF;
// without it no comparison would match.
constexpr QRgb kNavy = 0xFF000080, kWhite = 0xFFFFFFFF, kBlack = 0xFF000000, kSilver = 0xFFC0C0C0;

// A cell as assistive technology reads it.
QAccessibleInterface* accessibleCell(TStringGrid* grid, int col, int row)
{
    // Null where the grid has no accessible interface or that offers no table, so tests check the
    // result before using it. The table takes the row first, the reverse of the grid's own column
    // and row.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    return table && table->tableInterface() ? table->tableInterface()->cellAt(row, col) : nullptr;
}

struct Census {
    int count = 0;
    QRect box; // bounding box of the pixels counted
};

// The pixels of one colour inside an area of an image.
Census census(const QImage& image, const QRect& area, QRgb colour)
{
    Census c;
    // QRect's right() and bottom() are the last pixels inside, hence "<=" here.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour) {
                ++c.count;
                // Uniting with a null rectangle gives the other one, so the first match sets the
                // box and later ones widen it. With no match it stays null and the count 0.
                c.box |= QRect(x, y, 1, 1);
            }
    return c;
}

// The current cell of a focused grid: white, a dotted rectangle along its
// edge (dark where x + y is even from its corner), and white all around.
void expectFocusLook(const QImage& image, const QRect& area, const QRect& cell)
{
    int wrong = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            // On the edge means inside the cell but outside the same cell shrunk by one pixel on
            // each side.
            const bool onEdge = cell.contains(x, y) && !cell.adjusted(1, 1, -1, -1).contains(x, y);
            // The offsets are taken from the cell's own corner, so the corner pixel (0 + 0) is
            // dark, the next one along white, wherever the cell stands.
            const bool dark = onEdge && (x - cell.left() + y - cell.top()) % 2 == 0;
            // The count rises only on a mismatch and covers them all, but just the first five are
            // printed, so that a wholly wrong image does not flood the log.
            if (image.pixel(x, y) != (dark ? kBlack : kWhite) && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << image.pixel(x, y);
        }
    EXPECT_EQ(wrong, 0);
}

TEST(StringGrid, ADescriptionWithoutSettingsGivesTheDefaults)
{
    auto form = buildGrid("");
    TStringGrid* grid = show(*form);
    EXPECT_EQ(grid->colCount(), 5);
    EXPECT_EQ(grid->rowCount(), 5);
    EXPECT_EQ(grid->fixedCols(), 1);
    EXPECT_EQ(grid->fixedRows(), 1);
    // Cells are given as column, then row. Column 0 and row 0 are fixed, so (1, 1) is the first
    // cell that can be current.
    EXPECT_EQ(grid->currentCell(), QPoint(1, 1));
    EXPECT_EQ(grid->selection(), QRect(1, 1, 1, 1));
    EXPECT_EQ(grid->size(), QSize(320, 120));
    // The sunken edge takes 2 pixels on each side; the 2 added to image positions throughout these
    // tests is this edge.
    EXPECT_EQ(grid->cellAreaRect().topLeft(), QPoint(2, 2));
    EXPECT_TRUE(grid->tabStop());
    EXPECT_TRUE(grid->usesArrowKeys());
    EXPECT_FALSE(grid->takesTypedCharacters());
    // No header bar takes room: the cells reach from the edge to the scroll bars.
    EXPECT_EQ(grid->cellAreaRect().right() + 1, grid->verticalScrollBar()->mapTo(grid, QPoint(0, 0)).x());
    // bottom() is the last row of pixels inside, so one more is where the scroll bar has to begin.
    EXPECT_EQ(grid->cellAreaRect().bottom() + 1, grid->horizontalScrollBar()->mapTo(grid, QPoint(0, 0)).y());
    // 5 columns of 64 + 1 and rows of 24 + 1 do not fit: both scroll bars show.
    EXPECT_TRUE(grid->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(grid->verticalScrollBar()->isVisible());

    const QImage image = look(grid);
    saveScreenshot(grid, QStringLiteral("grid-defaults"));
    // The points are cell middles: 30 across and 12 down in a cell of 64 by 24. With its line a
    // column takes 65 pixels and a row 25, so the current cell (1, 1) starts at 65, 25.
    EXPECT_EQ(image.pixel(2 + 30, 2 + 12), kSilver) << "a fixed cell";
    EXPECT_EQ(image.pixel(2 + 64, 2 + 12), kBlack) << "the line after the fixed column";
    EXPECT_EQ(image.pixel(2 + 65 + 30, 2 + 25 + 12), kNavy) << "the current cell, unfocused";
    EXPECT_EQ(image.pixel(2 + 130 + 30, 2 + 25 + 12), kWhite) << "a cell";
    // Columns 0 to 2 with their lines take 3 * 65 = 195 pixels, and the last of these is the line
    // after column 2.
    EXPECT_EQ(image.pixel(2 + 195 - 1, 2 + 25 + 12), kSilver) << "the line after column 2";
}

// The options switch the lines of fixed and of other cells separately. A line that is not drawn
// takes no room either, so both the positions and the colours are checked.
TEST(StringGrid, LinesFollowGridLineWidthAndOptions)
{
    struct Case {
        const char* settings;
        int width;
        bool fixedVertical, vertical, fixedHorizontal, horizontal;
    };
    for (const Case& c :
         {Case{"", 1, true, true, true, true}, Case{"    GridLineWidth = 0\n", 0, false, false, false, false},
          Case{"    GridLineWidth = 2\n", 2, true, true, true, true},
          Case{"    Options = [goFixedVertLine, goFixedHorzLine, goHorzLine]\n", 1, true, false, true, true},
          Case{"    Options = [goVertLine]\n", 1, false, true, false, false}}) {
        SCOPED_TRACE(c.settings);
        // With the widest lines, 5 columns take 5 * 66 = 330 pixels and 5 rows 5 * 26 = 130. Both
        // fit this size, so nothing is scrolled and the positions below count from column 0 and
        // row 0.
        auto form = buildGrid(std::string("    Width = 400\n    Height = 200\n    ScrollBars = ssNone\n") + c.settings);
        TStringGrid* grid = show(*form);
        const QImage image = look(grid);
        // Where column (row) 3 starts: after the fixed one and two others.
        const int x3 = 64 + (c.fixedVertical ? c.width : 0) + 2 * (64 + (c.vertical ? c.width : 0));
        // With goVertLine alone, the rows have no lines and y3 is 24 + 2 * 24 = 72, while x3 is 64
        // + 2 * 65 = 194.
        const int y3 = 24 + (c.fixedHorizontal ? c.width : 0) + 2 * (24 + (c.horizontal ? c.width : 0));
        EXPECT_EQ(grid->columnViewportPosition(3), x3);
        EXPECT_EQ(grid->rowViewportPosition(3), y3);
        // The right and bottom edges of cell (2, 2), seen from its middle.
        const int right = 2 + x3 - 1, bottom = 2 + y3 - 1, midX = right - 30, midY = bottom - 12;
        EXPECT_EQ(image.pixel(right, midY), c.vertical ? kSilver : kWhite);
        EXPECT_EQ(image.pixel(midX, bottom), c.horizontal ? kSilver : kWhite);
        // Going back by the line's width has to land in the cell again, which shows that the line
        // is no thicker than asked. At a width of 2, right and right - 1 are line and right - 2 is
        // white.
        EXPECT_EQ(image.pixel(right - (c.vertical ? c.width : 1), midY), kWhite);
        EXPECT_EQ(image.pixel(midX, bottom - (c.horizontal ? c.width : 1)), kWhite);
    }
}

TEST(StringGrid, TheProgramsGridShowsTwoColumnsAndAPartOfTheThird)
{
    auto form = buildGrid(kProgramGrid);
    TStringGrid* grid = show(*form);
    // The look depends on the focus, so the button must hold it for the current cell to be drawn
    // as a navy block.
    ASSERT_EQ(focusedName(), QStringLiteral("Button1"));
    EXPECT_EQ(grid->cellAreaRect(), QRect(2, 2, 253, 269));
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
    EXPECT_EQ(grid->currentCell(), QPoint(0, 0));
    EXPECT_EQ(grid->selection(), QRect(0, 0, 1, 1));
    // Two columns of 100 pixels come first, which leaves 253 - 200 = 53 for the third.
    EXPECT_EQ(grid->columnViewportPosition(2), 200) << "column 2 starts 53 pixels before the edge";

    const QImage image = look(grid);
    saveScreenshot(grid, QStringLiteral("grid-unfocused"));
    const QRect area = grid->cellAreaRect();
    const Census navy = census(image, area, kNavy);
    EXPECT_EQ(navy.box, QRect(2, 2, 100, 15));
    // The box alone would also fit a hollow or broken block; the count shows that each pixel in it
    // is navy.
    EXPECT_EQ(navy.count, 100 * 15);
    // Navy and white together make up the whole area, so no pixel of any other colour is left.
    EXPECT_EQ(census(image, area, kWhite).count, 253 * 269 - 100 * 15) << "white everywhere else, no lines";
    // The sunken edge.
    EXPECT_EQ(image.pixel(0, 0), 0xFF808080);
    EXPECT_EQ(image.pixel(1, 1), kBlack);
    // The widget is 2 + 253 + 2 = 257 by 2 + 269 + 2 = 273 pixels. This is its outermost corner
    // pixel at the bottom right; the next check is the one just inside it.
    EXPECT_EQ(image.pixel(256, 272), kWhite);
    EXPECT_EQ(image.pixel(255, 271), 0xFFDFDFDF);
}

// Looks at both directions: the focus rectangle when the grid gains the focus, then the navy block
// again once Tab has handed the focus on.
TEST(StringGrid, TheCurrentCellTurnsIntoAFocusRectangleWhileTheGridIsFocused)
{
    auto form = buildGrid(kProgramGrid);
    TStringGrid* grid = show(*form);
    tabToGrid(grid);
    settle();
    expectFocusLook(look(grid), grid->cellAreaRect(), QRect(2, 2, 100, 15));
    saveScreenshot(grid, QStringLiteral("grid-focused"));

    press(Qt::Key_Tab);
    ASSERT_EQ(focusedName(), QStringLiteral("Button1"));
    settle();
    const QImage image = look(grid);
    EXPECT_EQ(census(image, grid->cellAreaRect(), kNavy).box, QRect(2, 2, 100, 15));
    EXPECT_EQ(census(image, grid->cellAreaRect(), kNavy).count, 1500);
}

TEST(StringGrid, OtherSelectedCellsStayHighlightedWhileFocused)
{
    auto form = buildGrid(kProgramGrid);
    TStringGrid* grid = show(*form);
    tabToGrid(grid);
    // The anchor stays at (0, 0) and the current cell becomes (0, 1), so the block holds one cell
    // of each look.
    press(Qt::Key_Down, Qt::ShiftModifier);
    settle();
    const QImage image = look(grid);
    EXPECT_EQ(census(image, grid->cellAreaRect(), kNavy).box, QRect(2, 2, 100, 15)) << "the anchor cell";
    // The edge of a 100 by 15 cell has 2 * 100 + 2 * 13 = 226 pixels. Every second one is dark,
    // which makes 113.
    EXPECT_EQ(census(image, QRect(2, 17, 100, 15), kWhite).count, 100 * 15 - 113)
        << "the current cell: white but for its dotted edge";
}

// Each case gives the keys, then the current cell, the selection as column, row, width and height,
// and last the first column and row shown after the fixed ones.
TEST(StringGrid, KeysMoveTheCurrentCellWithinTheScrollableCells)
{
    using K = Keys::value_type;
    const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    // Columns 1 to 5 and rows 1 to 11 can scroll, and 3 columns and 4 rows of them show whole.
    // Moving to column 4 therefore makes 2 the first one shown, Page Down goes from row 1 to row
    // 5, and Ctrl+End stops at column 3 and row 8, the last full page.
    const std::vector<GridKeys> cases{
        {"Right", {{Qt::Key_Right, none}}, {2, 1}, {2, 1, 1, 1}, 1, 1},
        {"Left stops at the fixed column", {{Qt::Key_Left, none}}, {1, 1}, {1, 1, 1, 1}, 1, 1},
        {"Up stops at the fixed row", {{Qt::Key_Up, none}}, {1, 1}, {1, 1, 1, 1}, 1, 1},
        {"Down twice", {{Qt::Key_Down, none}, {Qt::Key_Down, none}}, {1, 3}, {1, 3, 1, 1}, 1, 1},
        {"Right into column 4 scrolls one column",
         {{Qt::Key_Right, none}, {Qt::Key_Right, none}, {Qt::Key_Right, none}},
         {4, 1},
         {4, 1, 1, 1},
         2,
         1},
        {"Right stops at the last column", std::vector<K>(9, {Qt::Key_Right, none}), {5, 1}, {5, 1, 1, 1}, 3, 1},
        {"Down into row 6 scrolls whole rows", std::vector<K>(5, {Qt::Key_Down, none}), {1, 6}, {1, 6, 1, 1}, 1, 3},
        {"End", {{Qt::Key_End, none}}, {5, 1}, {5, 1, 1, 1}, 3, 1},
        {"End, Home", {{Qt::Key_End, none}, {Qt::Key_Home, none}}, {1, 1}, {1, 1, 1, 1}, 1, 1},
        {"Page Down moves a page", {{Qt::Key_PageDown, none}}, {1, 5}, {1, 5, 1, 1}, 1, 5},
        {"Page Down stops at the last row", std::vector<K>(4, {Qt::Key_PageDown, none}), {1, 11}, {1, 11, 1, 1}, 1, 8},
        {"Page Down, Page Up", {{Qt::Key_PageDown, none}, {Qt::Key_PageUp, none}}, {1, 1}, {1, 1, 1, 1}, 1, 1},
        {"Page Up stops at the first row", {{Qt::Key_PageUp, none}}, {1, 1}, {1, 1, 1, 1}, 1, 1},
        {"Ctrl+End", {{Qt::Key_End, ctrl}}, {5, 11}, {5, 11, 1, 1}, 3, 8},
        {"Ctrl+End, Ctrl+Home", {{Qt::Key_End, ctrl}, {Qt::Key_Home, ctrl}}, {1, 1}, {1, 1, 1, 1}, 1, 1},
        {"Shift+Right, Shift+Down", {{Qt::Key_Right, shift}, {Qt::Key_Down, shift}}, {2, 2}, {1, 1, 2, 2}, 1, 1},
        {"Shift+Left past the anchor",
         {{Qt::Key_Right, none},
          {Qt::Key_Right, none},
          {Qt::Key_Left, shift},
          {Qt::Key_Left, shift},
          {Qt::Key_Left, shift}},
         {1, 1},
         {1, 1, 3, 1},
         1,
         1},
        {"Shift+Down, Shift+Up, Shift+Up",
         {{Qt::Key_Down, shift}, {Qt::Key_Up, shift}, {Qt::Key_Up, shift}},
         {1, 1},
         {1, 1, 1, 1},
         1,
         1},
        {"a plain key ends the block", {{Qt::Key_Down, shift}, {Qt::Key_Down, none}}, {1, 3}, {1, 3, 1, 1}, 1, 1},
        {"Shift+End, Shift+Page Down", {{Qt::Key_End, shift}, {Qt::Key_PageDown, shift}}, {5, 5}, {1, 1, 5, 5}, 3, 5},
    };
    for (const GridKeys& c : cases) {
        // A new form for each case, so that every one starts at cell (1, 1) with nothing scrolled
        // or selected.
        auto form = buildGrid(kKeysGrid);
        TStringGrid* grid = show(*form);
        tabToGrid(grid);
        expectGridKeys(grid, c);
    }
}

// Runs the same three actions with and without goRangeSelect. The current cell ends in the same
// place either way; without the option the selection is just that one cell.
TEST(StringGrid, ShiftAndDraggingSelectABlockOnlyWithRangeSelect)
{
    // Each way of extending, from the current cell (1, 1) of the keys grid.
    using Act = std::function<void(TStringGrid*)>;
    const Act shiftArrows = [](TStringGrid* grid) {
        // Keys go to the focused widget, so the grid needs the focus first; the mouse actions
        // below need no such step.
        tabToGrid(grid);
        press(Qt::Key_Right, Qt::ShiftModifier);
        press(Qt::Key_Down, Qt::ShiftModifier);
    };
    // The middle of a cell of 40 by 20 pixels, in the window's coordinates, as the mouse events
    // are sent to the window. It holds only while the grid is not scrolled.
    const auto at = [](TStringGrid* grid, int col, int row) {
        return grid->viewport()->mapTo(grid->window(), QPoint(40 * col + 20, 20 * row + 10));
    };
    const Act shiftClick = [&](TStringGrid* grid) {
        QWindow* window = grid->window()->windowHandle();
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at(grid, 3, 2));
        // The plain click left the anchor at (3, 2), so the block covers columns 1 to 3 and rows 2
        // to 4: {1, 2, 3, 3}.
        QTest::mouseClick(window, Qt::LeftButton, Qt::ShiftModifier, at(grid, 1, 4));
    };
    // Pressing at (2, 1) sets the anchor. The moves pass through (3, 2) before (3, 3), so the
    // block has to grow while the button is held, to columns 2 to 3 and rows 1 to 3.
    const Act drag = [&](TStringGrid* grid) {
        QWindow* window = grid->window()->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at(grid, 2, 1));
        QTest::mouseMove(window, at(grid, 3, 2));
        QTest::mouseMove(window, at(grid, 3, 3));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at(grid, 3, 3));
    };
    // Leaves out goRangeSelect. The text is added to the end of the grid's description.
    const std::string without = "    Options = [goFixedVertLine, goVertLine]\n";
    struct Case {
        const char* name;
        std::string options;
        Act act;
        QPoint current;
        QRect selection;
    };
    for (const Case& c : {Case{"Shift+arrows", "", shiftArrows, {2, 2}, {1, 1, 2, 2}},
                          Case{"Shift+arrows without goRangeSelect", without, shiftArrows, {2, 2}, {2, 2, 1, 1}},
                          Case{"Shift+click", "", shiftClick, {1, 4}, {1, 2, 3, 3}},
                          Case{"Shift+click without goRangeSelect", without, shiftClick, {1, 4}, {1, 4, 1, 1}},
                          Case{"a drag", "", drag, {3, 3}, {2, 1, 2, 3}},
                          Case{"a drag without goRangeSelect", without, drag, {3, 3}, {3, 3, 1, 1}}}) {
        SCOPED_TRACE(c.name);
        auto form = buildGrid(kKeysGrid + c.options);
        TStringGrid* grid = show(*form);
        c.act(grid);
        EXPECT_EQ(grid->currentCell(), c.current);
        EXPECT_EQ(grid->selection(), c.selection);
    }
}

TEST(StringGrid, FixedCellsStayInPlaceWhileTheOthersScroll)
{
    auto form = buildGrid(kKeysGrid);
    TStringGrid* grid = show(*form);
    tabToGrid(grid);
    // Goes to cell (5, 11), with column 3 and row 8 the first shown. Left of it are the fixed
    // column and columns 3 and 4, 40 + 80 pixels; above it the fixed row and rows 8 to 10, 20 +
    // 60.
    press(Qt::Key_End, Qt::ControlModifier);
    // Takes the focus off the grid, as only then is the current cell a navy block that the census
    // can find.
    press(Qt::Key_Tab);
    settle();
    const QImage image = look(grid);
    saveScreenshot(grid, QStringLiteral("grid-fixed-scrolled"));
    // Cell (5, 11) shows as the last whole column and row after the fixed ones.
    EXPECT_EQ(census(image, grid->cellAreaRect(), kNavy).box, QRect(2 + 40 + 80, 2 + 20 + 60, 40, 20));
    EXPECT_EQ(image.pixel(2 + 20, 2 + 50), kSilver) << "the fixed column";
    EXPECT_EQ(image.pixel(2 + 60, 2 + 10), kSilver) << "the fixed row";
    // Positions of fixed cells stay 0 however far the rest is scrolled.
    EXPECT_EQ(grid->columnViewportPosition(0), 0);
    EXPECT_EQ(grid->rowViewportPosition(0), 0);
}

// Column 2 shows only 53 of its 100 pixels at first. Making it current has to bring it wholly into
// view by moving one column out on the left, never by a part of a column.
TEST(StringGrid, MovingIntoAPartlyShownColumnScrollsByOneWholeColumn)
{
    auto form = buildGrid(kProgramGrid);
    TStringGrid* grid = show(*form);
    tabToGrid(grid);
    press(Qt::Key_Right);
    EXPECT_EQ(grid->leftColumn(), 0) << "column 1 shows whole already";
    // A step to row 1 in between, so that the navy block is then found 15 pixels down and rows are
    // seen not to scroll.
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    EXPECT_EQ(grid->currentCell(), QPoint(2, 1));
    EXPECT_EQ(grid->leftColumn(), 1);
    // Without the focus the current cell is navy again, which the counts below rely on.
    press(Qt::Key_Tab);
    settle();
    QImage image = look(grid);
    saveScreenshot(grid, QStringLiteral("grid-scrolled"));
    const QRect area = grid->cellAreaRect();
    EXPECT_EQ(census(image, area, kNavy).box, QRect(2 + 100, 2 + 15, 100, 15)) << "column 2 follows column 1";
    // Columns 1 and 2 fill 200 pixels and no column follows. The rest stays empty; the grid does
    // not slide back to fill it.
    EXPECT_EQ(census(image, QRect(2 + 200, 2, 53, 269), kWhite).count, 53 * 269) << "the last 53 pixels are empty";
    EXPECT_EQ(census(image, area, kWhite).count, 253 * 269 - 1500);

    tabToGrid(grid);
    // From column 2 to column 1, which is the first one shown and whole, so nothing has to scroll.
    // The next Left leads to column 0, which is out of view, and scrolls back by one.
    press(Qt::Key_Left);
    EXPECT_EQ(grid->leftColumn(), 1) << "column 1 shows whole";
    press(Qt::Key_Left);
    EXPECT_EQ(grid->currentCell(), QPoint(0, 1));
    EXPECT_EQ(grid->leftColumn(), 0);
    press(Qt::Key_Tab);
    settle();
    image = look(grid);
    EXPECT_EQ(census(image, area, kNavy).box, QRect(2, 2 + 15, 100, 15));
    // The same total as before scrolling back: one navy cell of 1500 pixels and white for the
    // rest, the cut-off column included.
    EXPECT_EQ(census(image, area, kWhite).count, 253 * 269 - 1500);
}

TEST(StringGrid, TheScrollBarsScrollByWholeColumnsAndRows)
{
    auto form = buildGrid("    Width = 200\n    Height = 100\n    ColCount = 9\n    RowCount = 9\n");
    TStringGrid* grid = show(*form);
    // A bar's value counts the columns or rows scrolled out of view. The fixed one is not among
    // them, so a value of 2 makes column 2 + 1 = 3 the first shown, and 3 makes it row 4.
    grid->horizontalScrollBar()->setValue(2);
    grid->verticalScrollBar()->setValue(3);
    EXPECT_EQ(grid->leftColumn(), 3);
    EXPECT_EQ(grid->topRow(), 4);
    EXPECT_EQ(grid->columnViewportPosition(0), 0) << "the fixed column stays";
    EXPECT_EQ(grid->columnViewportPosition(3), 65) << "the first column shown starts at the cell area's edge";
    // Right below the fixed row, which takes 24 pixels and a line of 1.
    EXPECT_EQ(grid->rowViewportPosition(4), 25);
    EXPECT_EQ(grid->currentCell(), QPoint(1, 1)) << "scrolling leaves the current cell";
}

TEST(StringGrid, ScrollBarsShowOnlyWhereTheSettingAllows)
{
    struct Case {
        const char* value;
        bool horizontal, vertical;
    };
    for (const Case& c : {Case{"ssNone", false, false}, Case{"ssHorizontal", true, false},
                          Case{"ssVertical", false, true}, Case{"ssBoth", true, true}}) {
        SCOPED_TRACE(c.value);
        // The 5 default columns and rows need 325 by 125 pixels, more than there is both ways, so
        // a bar that is missing is missing because of the setting.
        auto form = buildGrid(std::string("    Width = 200\n    Height = 100\n    ScrollBars = ") + c.value + "\n");
        TStringGrid* grid = show(*form);
        EXPECT_EQ(grid->horizontalScrollBar()->isVisible(), c.horizontal);
        EXPECT_EQ(grid->verticalScrollBar()->isVisible(), c.vertical);
        // A bar shown is laid out along the whole cell area beside it.
        const QRect cells = grid->cellAreaRect();
        // The length is compared only for a bar that shows; a hidden one need not have been laid
        // out.
        if (c.horizontal) {
            EXPECT_EQ(grid->horizontalScrollBar()->width(), cells.width());
        }
        if (c.vertical) {
            EXPECT_EQ(grid->verticalScrollBar()->height(), cells.height());
        }
    }
}

// The steps build on each other: each click or drag starts from the current cell and anchor that
// the one before it left.
TEST(StringGrid, AClickMakesTheCellCurrentAndShiftOrDraggingSelectsABlock)
{
    auto form = buildGrid(kKeysGrid);
    TStringGrid* grid = show(*form);
    QWidget* cells = grid->viewport();
    QWindow* window = form->windowHandle();
    // The middle of a cell in the window's coordinates, for the events sent to the window. The
    // clicks through clickAt give positions within the cell area instead.
    auto at = [&](int col, int row) { return cells->mapTo(form.get(), QPoint(40 * col + 20, 20 * row + 10)); };

    clickAt(cells, QPoint(40 * 3 + 20, 20 * 2 + 10));
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(grid->currentCell(), QPoint(3, 2));
    EXPECT_EQ(grid->selection(), QRect(3, 2, 1, 1));

    // The anchor is (3, 2) from the click before. The block runs from it up to (1, 4), whichever
    // way that lies: columns 1 to 3, rows 2 to 4.
    QTest::mouseClick(window, Qt::LeftButton, Qt::ShiftModifier, at(1, 4));
    EXPECT_EQ(grid->currentCell(), QPoint(1, 4));
    EXPECT_EQ(grid->selection(), QRect(1, 2, 3, 3));

    clickAt(cells, QPoint(20, 20 * 3 + 10));
    EXPECT_EQ(grid->selection(), QRect(1, 2, 3, 3)) << "a click on a fixed cell changes nothing";

    // A press without Shift drops the old block and puts the anchor at (2, 1).
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at(2, 1));
    QTest::mouseMove(window, at(3, 2));
    QTest::mouseMove(window, at(3, 3));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at(3, 3));
    EXPECT_EQ(grid->currentCell(), QPoint(3, 3));
    EXPECT_EQ(grid->selection(), QRect(2, 1, 2, 3));
    // The button is up by now, so this move must not carry the finished drag on.
    QTest::mouseMove(window, at(1, 1));
    EXPECT_EQ(grid->selection(), QRect(2, 1, 2, 3)) << "moving without the button selects nothing";
}

TEST(StringGrid, AClickOffTheCellsOnlyGivesTheFocus)
{
    auto form = buildGrid(kProgramGrid);
    TStringGrid* grid = show(*form);
    QWidget* cells = grid->viewport();
    // Column 1 covers 100 to 199 across and row 2 covers 30 to 44 down, so this point lies in cell
    // (1, 2).
    clickAt(cells, QPoint(150, 40));
    EXPECT_EQ(grid->currentCell(), QPoint(1, 2));
    // Hands the focus to the button, so that the next click can be seen to bring it back.
    press(Qt::Key_Tab);
    ASSERT_EQ(focusedName(), QStringLiteral("Button1"));

    clickAt(cells, QPoint(50, 150)); // below the last row
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(grid->currentCell(), QPoint(1, 2));
    EXPECT_EQ(grid->selection(), QRect(1, 2, 1, 1));
    // Stops the test here when there is no interface, as the next line uses the pointer.
    ASSERT_NE(accessibleCell(grid, 1, 2), nullptr);
    EXPECT_TRUE(accessibleCell(grid, 1, 2)->state().selected) << "the release cleared nothing";

    // Column 2 starts at 200. A click on its visible part makes it current and scrolls it wholly
    // into view, as the arrow keys do.
    clickAt(cells, QPoint(220, 5)); // column 2, shown in part
    EXPECT_EQ(grid->currentCell(), QPoint(2, 0));
    EXPECT_EQ(grid->leftColumn(), 1);
    // With column 1 now first, columns 1 and 2 end at 200 and this point lies beyond them. Before
    // the scrolling it would have hit column 2.
    clickAt(cells, QPoint(230, 5)); // right of the last column now
    EXPECT_EQ(grid->currentCell(), QPoint(2, 0));
    EXPECT_EQ(grid->selection(), QRect(2, 0, 1, 1));
    EXPECT_EQ(grid->leftColumn(), 1);
}

TEST(StringGrid, TypedKeysEnterAndF2NeverEditACell)
{
    auto form = buildGrid(kProgramGrid);
    TStringGrid* grid = show(*form);
    // Begins with the first letter typed below, so a search by typed letters would move the
    // current cell to row 3.
    grid->setCell(0, 3, QStringLiteral("beta"));
    tabToGrid(grid);
    type(QStringLiteral("bab x"));
    press(Qt::Key_Return);
    press(Qt::Key_F2);
    press(Qt::Key_B, Qt::ShiftModifier);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), grid);
    // Qt's item views make a cell's editor a child of the viewport, so with no child widgets there
    // is no editor.
    EXPECT_TRUE(grid->viewport()->findChildren<QWidget*>().isEmpty()) << "an editor was opened";
    EXPECT_EQ(grid->currentCell(), QPoint(0, 0)) << "no search by the typed letters";
    // Goes through all the cells, since a typed letter could have landed in one other than the
    // current cell.
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int col = 0; col < grid->colCount(); ++col)
            EXPECT_EQ(grid->cell(col, row), col == 0 && row == 3 ? QStringLiteral("beta") : QString())
                << col << ", " << row;
    ASSERT_NE(accessibleCell(grid, 0, 0), nullptr);
    EXPECT_FALSE(accessibleCell(grid, 0, 0)->state().editable);
}

TEST(StringGrid, TabMovesTheFocusOnAndBack)
{
    auto form = buildGrid(kProgramGrid);
    TStringGrid* grid = show(*form);
    tabToGrid(grid);
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), QStringLiteral("Button1"));
    // Qt reports Shift+Tab as a key of its own, Key_Backtab with Shift held, and not as Key_Tab.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), QStringLiteral("Grid"));
    EXPECT_EQ(grid->currentCell(), QPoint(0, 0)) << "Tab is not a grid key";
}

TEST(StringGrid, TheStateSurvivesHidingAndShowingTheWindow)
{
    auto form = buildGrid(kProgramGrid);
    TStringGrid* grid = show(*form);
    tabToGrid(grid);
    // The keys lead to column 2, which scrolls by one, then to row 1, and with Shift on to row 2.
    // That gives a block of one column and two rows, {2, 1, 1, 2}, apart from the scrolling.
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    press(Qt::Key_Down, Qt::ShiftModifier);
    // Were nothing scrolled here, the check after showing again could not tell a kept position
    // from a reset one.
    ASSERT_EQ(grid->leftColumn(), 1);
    form->Hide();
    settle();
    show(*form);
    EXPECT_EQ(grid->currentCell(), QPoint(2, 2));
    EXPECT_EQ(grid->selection(), QRect(2, 1, 1, 2));
    EXPECT_EQ(grid->leftColumn(), 1);
    // Column 1 is still the first one shown and takes 100 pixels, so column 2 begins right after
    // it.
    EXPECT_EQ(grid->columnViewportPosition(2), 100);
}

TEST(StringGrid, CellsAndScrollingSetBeforeTheFirstShowingHoldWhenItShows)
{
    // Set while the grid has never shown, before its cell area has its size.
    auto form = buildGrid(kKeysGrid);
    // Fetched from the form directly, because show() would lay the grid out first.
    auto* grid = form->get<TStringGrid>("Grid");
    grid->setCell(5, 11, QStringLiteral("x"));
    grid->setCurrentCell({5, 11});
    // Read before showing, to be compared afterwards: the first layout at the real size must not
    // move them.
    const int left = grid->leftColumn(), top = grid->topRow();
    // Both have to be past the first scrollable column and row, or the later comparisons would
    // pass for a grid that never scrolled.
    ASSERT_GT(left, 1);
    ASSERT_GT(top, 1);
    show(*form);
    EXPECT_EQ(grid->currentCell(), QPoint(5, 11));
    EXPECT_EQ(grid->leftColumn(), left);
    EXPECT_EQ(grid->topRow(), top);
    // The fixed column and row, then the first scrollable ones shown.
    EXPECT_EQ(grid->columnAt(40 + 1), left);
    // The fixed row takes 20 pixels, so 20 + 1 lies just inside the first row below it; 40 + 1
    // does the same for the columns.
    EXPECT_EQ(grid->rowAt(20 + 1), top);
    // As assistive technology reads it.
    QAccessibleInterface* current = accessibleCell(grid, 5, 11);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->text(QAccessible::Name), QStringLiteral("x"));
    // Pointers are compared, so the table has to give the same interface for a cell each time, and
    // list this cell as the only one selected.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(grid)->tableInterface()->selectedCells(),
              QList<QAccessibleInterface*>{current});
    EXPECT_EQ(census(look(grid), grid->cellAreaRect(), kNavy).box,
              QRect(2 + grid->columnViewportPosition(5), 2 + grid->rowViewportPosition(11), 40, 20));
    // No line between cells can be dragged: a drag from one on the fixed row leaves the column's width.
    QWindow* window = form->windowHandle();
    // The fixed column and the first one shown take 40 pixels each, so the line is at 80; 10 is
    // half way down the fixed row.
    const QPoint line = grid->viewport()->mapTo(form.get(), QPoint(40 + 40, 10));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, line);
    QTest::mouseMove(window, line + QPoint(15, 0));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, line + QPoint(15, 0));
    // The first column shown still ends at 80: 79 belongs to it and 80 does not. Had the drag
    // widened it by 15, position 80 would be inside it too.
    EXPECT_EQ(grid->columnAt(40 + 39), left);
    EXPECT_NE(grid->columnAt(40 + 40), left);
}

TEST(StringGrid, ColorFillsTheCellsAndTheAreaBeyond)
{
    // Less the edge of 2 on each side, the cell area is 200 by 100. The cells take only 128 by 48
    // of it, so yellow has to fill the area beyond them as well. With no fixed cells and no lines,
    // no other colours come in.
    auto form = buildGrid("    Width = 204\n    Height = 104\n    ColCount = 2\n    RowCount = 2\n    FixedCols = 0\n"
                          "    FixedRows = 0\n    GridLineWidth = 0\n    Color = clYellow\n");
    TStringGrid* grid = show(*form);
    const QImage image = look(grid);
    const QRect area = grid->cellAreaRect();
    // Only the current cell, 64 by 24 in navy, is not yellow.
    EXPECT_EQ(census(image, area, 0xFFFFFF00).count, 200 * 100 - 64 * 24);
    EXPECT_EQ(census(image, area, kNavy).box, QRect(2, 2, 64, 24));
}

TEST(StringGrid, ACellsTextIsDrawnInsideIt)
{
    auto form = buildGrid(kProgramGrid);
    TStringGrid* grid = show(*form);
    const QRect cell(2 + 100, 2 + 15, 100, 15); // cell (1, 1)
    // No black before any text is set, so black pixels found later are text. This needs the grid
    // to be unfocused, as the dots of the focus rectangle are black too.
    EXPECT_EQ(census(look(grid), grid->cellAreaRect(), kBlack).count, 0);
    grid->setCell(1, 1, QStringLiteral("Wg"));
    settle();
    QImage image = look(grid);
    const Census text = census(image, grid->cellAreaRect(), kBlack);
    // A loose lower limit, because the number of wholly black pixels depends on the font and how
    // it is smoothed.
    EXPECT_GT(text.count, 10);
    // Only the left and top sides move in by 2; the text may reach the cell's right and bottom
    // edges.
    EXPECT_TRUE(cell.adjusted(2, 2, 0, 0).contains(text.box)) << "text starts 2 pixels in and stays in its cell";
    // The selected cell's text shows white on the highlight.
    grid->setCell(0, 0, QStringLiteral("Wg"));
    settle();
    image = look(grid);
    EXPECT_GT(census(image, QRect(2, 2, 100, 15), kWhite).count, 10);
}

} // namespace
