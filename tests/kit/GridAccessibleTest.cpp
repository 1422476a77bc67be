// SPDX-License-Identifier: LGPL-2.1-or-later
// The string grid as assistive technology reads it through Qt's interfaces:
// a table of its cells row by row, their texts, the selection, the focus only
// while the grid has it, headers only where rows and columns are fixed, and
// the announcements as the current cell moves.
#include "support/GridForm.h"

#include "kit/accessibility/GridAccessible.h"
#include "kit/kinds/AccessibleEvents.h"
#include "kit/kinds/TStringGrid.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quelt;
using namespace quelt::test;

namespace {

// Reads the string grid through the accessibility interfaces Qt returns for it and compares the
// answers with the expected cells, texts and states. tableOf() gets the grid's interface, cellOf()
// goes through it to one cell, and cellsWhere() walks the cells so that a test can compare a whole
// set of selected or focused ones. The helpers take the column first while Qt's cellAt() takes the
// row first, and cellOf() makes the swap. The announcement tests instead install a listener that
// appends events to the shared list heard, which they clear before the keys they check.
QAccessibleInterface* tableOf(TStringGrid* grid)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(grid);
    EXPECT_NE(iface, nullptr);
    // The condition lets a missing interface be reported as a second failure instead of being
    // dereferenced.
    EXPECT_NE(iface ? iface->tableInterface() : nullptr, nullptr);
    return iface;
}

QAccessibleInterface* cellOf(TStringGrid* grid, int col, int row)
{
    QAccessibleInterface* cell = tableOf(grid)->tableInterface()->cellAt(row, col);
    EXPECT_NE(cell, nullptr) << col << ", " << row;
    return cell;
}

// The cells, as (column, row), whose state passes a test.
std::vector<QPoint> cellsWhere(TStringGrid* grid, bool (*test)(const QAccessible::State&))
{
    // Filled row by row, and the comparisons depend on that order: a block of two by two reads as
    // (1, 1), (2, 1), (1, 2), (2, 2).
    std::vector<QPoint> out;
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int col = 0; col < grid->colCount(); ++col)
            if (test(cellOf(grid, col, row)->state()))
                out.emplace_back(col, row);
    return out;
}

std::vector<QPoint> selectedCells(TStringGrid* grid)
{
    // The state's fields are bit-fields of an integer type, so the lambda states its return type
    // to match the function pointer cellsWhere() takes.
    return cellsWhere(grid, [](const QAccessible::State& s) -> bool { return s.selected; });
}
std::vector<QPoint> focusedCells(TStringGrid* grid)
{
    return cellsWhere(grid, [](const QAccessible::State& s) -> bool { return s.focused; });
}

TEST(GridAccessible, ReadsAsATableOfItsCellsRowByRow)
{
    struct Case {
        const std::string& settings;
        int cols, rows;
    };
    for (const Case& c : {Case{kProgramGrid, 3, 5}, Case{kKeysGrid, 6, 12}}) {
        auto form = buildGrid(c.settings);
        TStringGrid* grid = show(*form);
        grid->setAccessibleName(QStringLiteral("Saves"));
        QAccessibleInterface* table = tableOf(grid);
        SCOPED_TRACE(c.cols);
        EXPECT_EQ(table->role(), QAccessible::Table);
        EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Saves"));
        EXPECT_EQ(table->tableInterface()->columnCount(), c.cols);
        EXPECT_EQ(table->tableInterface()->rowCount(), c.rows);
        ASSERT_EQ(table->childCount(), c.cols * c.rows) << "the cells, and nothing else";
        // Children are numbered along the rows, so the column is the remainder and the row the
        // quotient: with 3 columns, child 7 is column 1 of row 2.
        for (int i = 0; i < table->childCount(); ++i) {
            QAccessibleInterface* cell = table->child(i);
            ASSERT_NE(cell, nullptr);
            ASSERT_NE(cell->tableCellInterface(), nullptr);
            EXPECT_EQ(cell->tableCellInterface()->columnIndex(), i % c.cols) << i;
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), i / c.cols) << i;
            // Compares pointers: both lookups must hand out the same interface object for a cell,
            // not two that merely read alike.
            EXPECT_EQ(cell, table->tableInterface()->cellAt(i / c.cols, i % c.cols)) << i;
            EXPECT_EQ(table->indexOfChild(cell), i);
            EXPECT_EQ(cell->parent(), table);
            EXPECT_EQ(cell->tableCellInterface()->table(), table);
        }
        // One past the last child, and below it one past the last column: both must give null, not
        // a cell from elsewhere.
        EXPECT_EQ(table->child(c.cols * c.rows), nullptr);
        EXPECT_EQ(table->tableInterface()->cellAt(0, c.cols), nullptr);
    }
}

TEST(GridAccessible, ACellReadsItsTextAndLiesWhereItIsDrawn)
{
    auto form = buildGrid(kProgramGrid);
    TStringGrid* grid = show(*form);
    grid->setCell(1, 2, QStringLiteral("Save 1"));
    QAccessibleInterface* cell = cellOf(grid, 1, 2);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("Save 1"));
    EXPECT_EQ(cellOf(grid, 2, 1)->text(QAccessible::Name), QString());
    // The text changes while the interface fetched earlier is kept; it must read the new text
    // without another lookup.
    grid->setCell(1, 2, QStringLiteral("Save 2"));
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("Save 2"));

    // Accessible rectangles are in screen coordinates, so the cell's place in the viewport is
    // mapped first. Columns are 100 pixels wide and rows 15 high here, which puts column 1, row 2
    // at (100, 30).
    const QRect drawn(grid->viewport()->mapToGlobal(QPoint(100, 30)), QSize(100, 15));
    EXPECT_EQ(cell->rect(), drawn);
    // The lookup by point has to agree with the rectangle the cell reports.
    EXPECT_EQ(tableOf(grid)->childAt(drawn.center().x(), drawn.center().y()), cell);
    // Column 2 shows its first 53 pixels only.
    EXPECT_EQ(cellOf(grid, 2, 0)->rect().width(), 53);
    // A cell that is cut off at the edge still counts as visible.
    EXPECT_FALSE(cellOf(grid, 2, 0)->state().invisible);
}

TEST(GridAccessible, CellsScrolledOffReadAsInvisible)
{
    auto form = buildGrid(kKeysGrid);
    TStringGrid* grid = show(*form);
    EXPECT_FALSE(cellOf(grid, 1, 1)->state().invisible);
    EXPECT_TRUE(cellOf(grid, 5, 1)->state().invisible) << "right of the cell area";
    // The grid needs the focus first, or the End key would go to another control.
    tabToGrid(grid);
    // Moves to the last column and scrolls it into view, which pushes column 1 out while the fixed
    // column 0 stays in place.
    press(Qt::Key_End);
    EXPECT_TRUE(cellOf(grid, 1, 1)->state().invisible) << "scrolled off";
    EXPECT_FALSE(cellOf(grid, 5, 1)->state().invisible);
    EXPECT_FALSE(cellOf(grid, 0, 1)->state().invisible) << "a fixed cell stays";
    EXPECT_TRUE(cellOf(grid, 1, 1)->rect().isEmpty());
}

TEST(GridAccessible, TheSelectedStateFollowsTheSelection)
{
    auto form = buildGrid(kKeysGrid);
    TStringGrid* grid = show(*form);
    QAccessibleTableInterface* table = tableOf(grid)->tableInterface();
    // The selection starts at the first cell that is not fixed, (1, 1), which is also the corner
    // the Shift keys extend from.
    EXPECT_EQ(selectedCells(grid), (std::vector<QPoint>{{1, 1}}));
    tabToGrid(grid);
    press(Qt::Key_Right, Qt::ShiftModifier);
    press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(selectedCells(grid), (std::vector<QPoint>{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));
    // The count and the list are separate calls of the interface, so each is checked against the 2
    // by 2 block.
    EXPECT_EQ(table->selectedCellCount(), 4);
    EXPECT_EQ(table->selectedCells().size(), 4);
    EXPECT_TRUE(cellOf(grid, 2, 1)->tableCellInterface()->isSelected());
    EXPECT_TRUE(table->selectedRows().isEmpty()) << "no row is selected whole";

    // Extends the block to column 5, so rows 1 and 2 are covered from column 1 to the end. The
    // fixed column 0 cannot be selected and must not keep a row from counting as whole.
    press(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(table->selectedRows(), (QList<int>{1, 2})) << "rows selected in all their scrollable cells";
    EXPECT_TRUE(table->isRowSelected(2));
    // Column 3 is selected in rows 1 and 2 only, out of the scrollable rows 1 to 11.
    EXPECT_FALSE(table->isColumnSelected(3));

    // Without Shift the block collapses to the new current cell: one row down from (5, 2) is (5,
    // 3).
    press(Qt::Key_Down);
    EXPECT_EQ(selectedCells(grid), (std::vector<QPoint>{{5, 3}}));
    EXPECT_EQ(table->selectedCells(), QList<QAccessibleInterface*>{cellOf(grid, 5, 3)});
}

TEST(GridAccessible, TheCurrentCellIsFocusedOnlyWhileTheGridHasTheFocus)
{
    auto form = buildGrid(kProgramGrid);
    TStringGrid* grid = show(*form);
    QAccessibleInterface* table = tableOf(grid);
    // The checks that follow hold only if the focus starts on the button and not on the grid.
    ASSERT_EQ(focusedName(), QStringLiteral("Button1"));
    EXPECT_TRUE(cellOf(grid, 0, 0)->state().selected);
    EXPECT_EQ(focusedCells(grid), std::vector<QPoint>{}) << "current, but the focus is elsewhere";
    // The table must not name a focused child either, or a reader could be led to a cell that
    // takes no keys.
    EXPECT_EQ(table->focusChild(), nullptr);

    tabToGrid(grid);
    EXPECT_TRUE(table->state().focused);
    EXPECT_EQ(focusedCells(grid), (std::vector<QPoint>{{0, 0}}));
    EXPECT_EQ(table->focusChild(), cellOf(grid, 0, 0));
    press(Qt::Key_Right);
    EXPECT_EQ(focusedCells(grid), (std::vector<QPoint>{{1, 0}}));
    EXPECT_EQ(table->focusChild(), cellOf(grid, 1, 0));

    // Tab leaves the grid instead of stepping to the next cell, and the focus comes back to the
    // button.
    press(Qt::Key_Tab);
    ASSERT_EQ(focusedName(), QStringLiteral("Button1"));
    EXPECT_EQ(focusedCells(grid), std::vector<QPoint>{});
    EXPECT_EQ(table->focusChild(), nullptr);
    EXPECT_TRUE(cellOf(grid, 1, 0)->state().selected) << "still current and selected";
}

TEST(GridAccessible, HeadersOnlyWhereRowsAndColumnsAreFixed)
{
    // The program's grid has no fixed row or column.
    auto form = buildGrid(kProgramGrid);
    TStringGrid* grid = show(*form);
    QAccessibleTableInterface* table = tableOf(grid)->tableInterface();
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int col = 0; col < grid->colCount(); ++col) {
            QAccessibleInterface* cell = cellOf(grid, col, row);
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_TRUE(cell->tableCellInterface()->columnHeaderCells().isEmpty()) << col << ", " << row;
            EXPECT_TRUE(cell->tableCellInterface()->rowHeaderCells().isEmpty()) << col << ", " << row;
        }
    // With no fixed row there is no header cell to take a column's description from, so it is
    // empty.
    EXPECT_EQ(table->columnDescription(0), QString());

    // The defaults: a fixed column and a fixed row head the others.
    auto defaults = buildGrid("");
    TStringGrid* headed = show(*defaults);
    headed->setCell(2, 0, QStringLiteral("Name"));
    // For column 2, row 3 the headers are the fixed cells in the same column and the same row: (2,
    // 0) above it and (0, 3) to its left.
    QAccessibleInterface* cell = cellOf(headed, 2, 3);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->tableCellInterface()->columnHeaderCells(), QList<QAccessibleInterface*>{cellOf(headed, 2, 0)});
    EXPECT_EQ(cell->tableCellInterface()->rowHeaderCells(), QList<QAccessibleInterface*>{cellOf(headed, 0, 3)});
    EXPECT_EQ(cellOf(headed, 2, 0)->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(cellOf(headed, 0, 3)->role(), QAccessible::RowHeader);
    // Fixed cells only head the others; they cannot be part of a selection.
    EXPECT_FALSE(cellOf(headed, 2, 0)->state().selectable);
    // The column's description is the text of its header cell, set above.
    EXPECT_EQ(tableOf(headed)->tableInterface()->columnDescription(2), QStringLiteral("Name"));
}

TEST(GridAccessible, ACellDescribesItsPlaceCountedFromTheFirstCellThatIsNotFixed)
{
    struct Case {
        std::string description;
        int col, row;
        // The expected text, counted from 1 after the fixed cells are skipped. With one fixed row
        // and one fixed column, column 3 of row 2 is "row 2, column 3"; with none fixed, column 2
        // of row 4 is "row 5, column 3". A fixed cell has an empty text.
        const char* place;
    };
    const Case cases[] = {
        {kProgramGrid, 0, 0, "row 1, column 1"},
        {kProgramGrid, 2, 4, "row 5, column 3"},
        // The defaults: one fixed row and one fixed column, which describe no place.
        {"", 1, 1, "row 1, column 1"},
        {"", 3, 2, "row 2, column 3"},
        {"", 0, 2, ""},
        {"", 2, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.col << ", " << c.row);
        auto form = buildGrid(c.description);
        TStringGrid* grid = show(*form);
        EXPECT_EQ(cellOf(grid, c.col, c.row)->text(QAccessible::Description).toStdString(), c.place);
    }
}

// The bridge offers no selection: the current cell tells how many cells a
// block holds, and the others only their place.
TEST(GridAccessible, TheCurrentCellOfABlockTellsItsSize)
{
    auto form = buildGrid(kKeysGrid);
    TStringGrid* grid = show(*form);
    tabToGrid(grid);
    // Takes the column first like the other helpers, although the text it returns names the row
    // first.
    const auto describe = [&](int col, int row) {
        return cellOf(grid, col, row)->text(QAccessible::Description).toStdString();
    };
    EXPECT_EQ(describe(1, 1), "row 1, column 1") << "one cell selected";
    press(Qt::Key_Right, Qt::ShiftModifier);
    press(Qt::Key_Down, Qt::ShiftModifier);
    // The block runs from (1, 1) to the current cell (2, 2), so its size is 2 * 2 = 4.
    EXPECT_EQ(describe(2, 2), "row 2, column 2, 4 cells selected");
    EXPECT_EQ(describe(1, 1), "row 1, column 1") << "not the current cell";
    press(Qt::Key_Down);
    // Down without Shift leaves a single selected cell, so the size disappears from the text.
    EXPECT_EQ(describe(2, 3), "row 3, column 2");
}

// What the grid announced: the event's type and the cell it names, (-1, -1) for the table.
struct Heard {
    QAccessible::Event type;
    QPoint cell;
    // Lets a whole list of announcements be compared at once, including their number and order.
    bool operator==(const Heard&) const = default;
};
// Shared by the listener and the tests, since the listener is a plain function and cannot capture
// a test's own list.
std::vector<Heard> heard;

// Copies the type and the position while the event is being delivered and keeps no pointer to it.
// An interface that is not a cell, such as the table's, or a missing one is recorded as (-1, -1).
void listen(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    QAccessibleTableCellInterface* cell = iface ? iface->tableCellInterface() : nullptr;
    heard.push_back({event->type(), cell ? QPoint(cell->columnIndex(), cell->rowIndex()) : QPoint(-1, -1)});
}

// GoogleTest prints the entries through this operator when two lists differ; it stands in the
// namespace of Heard so that the lookup finds it.
std::ostream& operator<<(std::ostream& out, const Heard& h)
{
    return out << "event " << h.type << " at " << h.cell.x() << ", " << h.cell.y();
}

// Clears the list and installs the listener before each test. The removal is in TearDown(), which
// also runs after a failed ASSERT, so later tests are not listened to.
class GridAnnouncements : public testing::Test {
protected:
    void SetUp() override
    {
        heard.clear();
        listenToAccessibleEvents(listen);
    }
    void TearDown() override { listenToAccessibleEvents(nullptr); }
};

TEST_F(GridAnnouncements, TheFocusFollowsTheCurrentCellWhileTheGridHasIt)
{
    auto form = buildGrid(kProgramGrid);
    TStringGrid* grid = show(*form);
    tabToGrid(grid);
    // Drops what building, showing and focusing the grid announced, so that only the next key
    // counts.
    heard.clear();
    press(Qt::Key_Right);
    // The order matters as well: the selection is announced before the focus, and for a single
    // cell both name that cell.
    EXPECT_EQ(heard, (std::vector<Heard>{{QAccessible::Selection, {1, 0}}, {QAccessible::Focus, {1, 0}}}));

    heard.clear();
    press(Qt::Key_Down, Qt::ShiftModifier);
    // A block belongs to no single cell, so its change is announced for the table, while the focus
    // names the cell the block was extended to.
    EXPECT_EQ(heard, (std::vector<Heard>{{QAccessible::SelectionWithin, {-1, -1}}, {QAccessible::Focus, {1, 1}}}));

    heard.clear();
    // Extends the block from (1, 1) to (0, 1). The second press finds no column further left, so
    // the two presses together must announce only one move.
    press(Qt::Key_Left, Qt::ShiftModifier);
    press(Qt::Key_Left, Qt::ShiftModifier); // stops at column 0: nothing moves
    EXPECT_EQ(heard, (std::vector<Heard>{{QAccessible::SelectionWithin, {-1, -1}}, {QAccessible::Focus, {0, 1}}}));

    // Without the focus the selection still changes, but no cell takes the focus.
    press(Qt::Key_Tab);
    ASSERT_EQ(focusedName(), QStringLiteral("Button1"));
    heard.clear();
    // Moves the current cell from code, which has to announce the new selection even though no key
    // was pressed in the grid.
    grid->setCurrentCell({2, 3});
    EXPECT_EQ(heard, (std::vector<Heard>{{QAccessible::Selection, {2, 3}}}));
}

} // namespace
