// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/accessibility/GridAccessible.h"

#include "kit/accessibility/ButtonAccessible.h"
#include "kit/kinds/TStringGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <vector>

namespace quelt {

namespace {

// One cell: its text, its place, and whether it is selected or current.
class GridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // Takes the column first, as the grid's own cell, isFixed and cellRect do, while Qt's cellAt
    // takes the row first; both are plain ints, so a swap compiles.
    GridCellAccessible(TStringGrid* grid, int col, int row) : grid_(grid), col_(col), row_(row) {}

    const TStringGrid* grid() const { return grid_; }

    // The guarded pointer turns null when the grid is destroyed, and the indexes may lie past a
    // grid that has shrunk. role, text, rect, state and isSelected test this before they read the
    // cell. Negative indexes need no test, as GridAccessible::cell makes no such cells.
    bool isValid() const override { return grid_ && col_ < grid_->colCount() && row_ < grid_->rowCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override
    {
        if (!isValid() || !grid_->isFixed(col_, row_))
            return QAccessible::Cell;
        // The row is tested first, so a corner cell in both a fixed row and a fixed column is a
        // column header.
        return row_ < grid_->fixedRows() ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return grid_->cell(col_, row_);
        // Where the cursor is, counted as a user counts the cells: readers
        // find no place of a cell over AT-SPI, and an empty cell says nothing else.
        if (t != QAccessible::Description || grid_->isFixed(col_, row_))
            return {};
        // With one fixed row and two fixed columns, the cell at column 2, row 1 reads "row 1,
        // column 1".
        QString place =
            QStringLiteral("row %1, column %2").arg(row_ - grid_->fixedRows() + 1).arg(col_ - grid_->fixedCols() + 1);
        // A block: the bridge has no selection to offer, and a reader says
        // the current cell as the cursor extends it.
        const QRect s = grid_->selection();
        // Two columns by three rows add ", 6 cells selected", on the current cell alone; a single
        // selected cell adds nothing.
        if (s.width() * s.height() > 1 && grid_->currentCell() == QPoint(col_, row_))
            place += QStringLiteral(", %1 cells selected").arg(s.width() * s.height());
        return place;
    }
    void setText(QAccessible::Text, const QString&) override {} // cells are never edited
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The part that shows, in screen coordinates.
        QWidget* area = grid_->viewport();
        // Clipped to the viewport, so a cell scrolled out of view ends up empty and a half-hidden
        // one reports its visible part.
        const QRect shown = grid_->cellRect(col_, row_) & area->rect();
        return shown.isEmpty() ? QRect() : shown.translated(area->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            // Returns before the lines below, which would dereference a grid that may be gone.
            s.invalid = true;
            return s;
        }
        s.invisible = !grid_->isVisible() || !grid_->cellRect(col_, row_).intersects(grid_->viewport()->rect());
        s.disabled = !grid_->isEnabled();
        // Fixed cells act as headers and get none of these four flags.
        if (!grid_->isFixed(col_, row_)) {
            s.selectable = true;
            s.focusable = true;
            s.selected = isSelected();
            // Only while the grid has the keyboard focus: the current cell alone is not where typing goes.
            s.focused = grid_->currentCell() == QPoint(col_, row_) && grid_->hasFocus();
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override
    {
        return isValid() && !grid_->isFixed(col_, row_) && grid_->selection().contains(col_, row_);
    }
    // The fixed cells of its column (row) head a cell; fixed cells have none.
    QList<QAccessibleInterface*> columnHeaderCells() const override { return headers(true); }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return headers(false); }
    int columnIndex() const override { return col_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<TStringGrid> grid_;
    int col_;
    int row_;

    QList<QAccessibleInterface*> headers(bool ofColumn) const
    {
        QList<QAccessibleInterface*> out;
        QAccessibleInterface* t = table();
        if (!isValid() || !t || grid_->isFixed(col_, row_))
            return out;
        // Column headers step through the fixed rows in this cell's column, row headers through
        // the fixed columns in its row. With one of each, the cell at column 3, row 5 asks for
        // cellAt(0, 3) and cellAt(5, 0).
        for (int i = 0; i < (ofColumn ? grid_->fixedRows() : grid_->fixedCols()); ++i)
            out.push_back(t->tableInterface()->cellAt(ofColumn ? i : row_, ofColumn ? col_ : i));
        return out;
    }
};

// The grid: a table of its cells. Its cells' interfaces are made when first
// asked for and live until the grid's size changes or the grid goes.
class GridAccessible : public GuardedWidgetAccessible, public QAccessibleTableInterface {
public:
    explicit GridAccessible(TStringGrid* grid) : GuardedWidgetAccessible(grid, QAccessible::Table), grid_(grid) {}
    GridAccessible(const GridAccessible&) = delete;
    GridAccessible& operator=(const GridAccessible&) = delete;
    // The cells are registered with Qt one by one and do not go with this object, so they are
    // deleted here.
    ~GridAccessible() override { forgetCells(); }

    int childCount() const override { return grid_->colCount() * grid_->rowCount(); }
    QAccessibleInterface* child(int index) const override
    {
        const int cols = grid_->colCount();
        // Row by row: with 4 columns, index 6 is column 2, row 1. The test of cols also prevents a
        // division by zero, and an index past the end gives a row that cell rejects.
        return index < 0 || cols <= 0 ? nullptr : cell(index % cols, index / cols);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* c = dynamic_cast<const GridCellAccessible*>(child);
        // The reverse of child, for valid cells of this grid only: a cell left over from a larger
        // grid has no index.
        if (!c || c->grid() != grid_ || !c->isValid())
            return -1;
        return c->rowIndex() * grid_->colCount() + c->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Qt passes screen coordinates, while columnAt and rowAt are given viewport ones.
        const QPoint at = grid_->viewport()->mapFromGlobal(QPoint(x, y));
        if (!grid_->viewport()->rect().contains(at))
            return nullptr;
        return cell(grid_->columnAt(at.x()), grid_->rowAt(at.y()));
    }
    QAccessibleInterface* focusChild() const override
    {
        const QPoint current = grid_->currentCell();
        return grid_->hasFocus() ? cell(current.x(), current.y()) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return GuardedWidgetAccessible::interface_cast(t);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override { return cell(column, row); }
    int selectedCellCount() const override
    {
        const QRect s = grid_->selection();
        // Computed from the rectangle, so that counting makes no cell interfaces.
        return s.width() * s.height();
    }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> out;
        const QRect s = grid_->selection();
        // QRect's bottom and right are inclusive, and in an empty rectangle they lie before top
        // and left, so the loops then add nothing. Interfaces not yet made are made here, one for
        // each selected cell.
        for (int row = s.top(); row <= s.bottom(); ++row)
            for (int col = s.left(); col <= s.right(); ++col)
                out.push_back(cell(col, row));
        return out;
    }
    // A column is described by its fixed cells' texts, a row by its own.
    QString columnDescription(int column) const override { return description(column, true); }
    QString rowDescription(int row) const override { return description(row, false); }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int columnCount() const override { return grid_->colCount(); }
    int rowCount() const override { return grid_->rowCount(); }
    QList<int> selectedColumns() const override { return wholeLines(true); }
    QList<int> selectedRows() const override { return wholeLines(false); }
    bool isColumnSelected(int column) const override { return selectedColumns().contains(column); }
    bool isRowSelected(int row) const override { return selectedRows().contains(row); }
    // The selection is the user's to make, with the keys and the mouse.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Drops the cells on any change of the model, whatever its kind; pointers handed out earlier
    // are dead after this, and the next request makes new ones.
    void modelChange(QAccessibleTableModelChangeEvent*) override { forgetCells(); }

private:
    TStringGrid* grid_;
    // One id per cell, row by row, with 0 for a cell not yet made; mutable because const queries
    // fill it.
    mutable std::vector<QAccessible::Id> cells_;
    // The columns and rows that cells_ is laid out for. A default QSize is -1 by -1, which no grid
    // with a cell in it matches, so the first valid request lays out the ids.
    mutable QSize madeFor_;

    QAccessibleInterface* cell(int col, int row) const
    {
        const QSize size(grid_->colCount(), grid_->rowCount());
        // Tested before the layout, so a request outside the grid neither rebuilds the ids nor
        // indexes past them.
        if (col < 0 || row < 0 || col >= size.width() || row >= size.height())
            return nullptr;
        if (madeFor_ != size) {
            // Cells are known by their index: another size makes them other cells.
            forgetCells();
            madeFor_ = size;
            cells_.assign(std::size_t(size.width()) * std::size_t(size.height()), 0);
        }
        // A reference, so that the id registered below is stored in cells_ and the next request
        // finds the same interface.
        QAccessible::Id& id = cells_[std::size_t(row) * std::size_t(size.width()) + std::size_t(col)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new GridCellAccessible(grid_, col, row));
        return QAccessible::accessibleInterface(id);
    }
    void forgetCells() const
    {
        for (QAccessible::Id id : cells_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        cells_.clear();
        // Must be reset along with the ids: if the old size stayed, cell would take the layout as
        // current and index an empty vector.
        madeFor_ = QSize();
    }

    QString description(int index, bool ofColumn) const
    {
        QStringList texts;
        // With two fixed rows holding "Price" and "EUR" over a column, its description is "Price
        // EUR"; without fixed cells it is empty.
        for (int i = 0; i < (ofColumn ? grid_->fixedRows() : grid_->fixedCols()); ++i)
            texts.push_back(ofColumn ? grid_->cell(index, i) : grid_->cell(i, index));
        return texts.join(u' ');
    }
    // Columns (rows) whose every selectable cell is selected.
    QList<int> wholeLines(bool columns) const
    {
        const QRect s = grid_->selection();
        // The selection is one rectangle, so a single test serves all its lines. With 10 rows, one
        // of them fixed, a selection of rows 1 to 9 over columns 2 to 4 gives columns 2, 3 and 4;
        // rows 1 to 8 give none.
        const bool whole = columns ? s.top() == grid_->fixedRows() && s.bottom() == grid_->rowCount() - 1
                                   : s.left() == grid_->fixedCols() && s.right() == grid_->colCount() - 1;
        QList<int> out;
        if (whole)
            for (int i = columns ? s.left() : s.top(); i <= (columns ? s.right() : s.bottom()); ++i)
                out.push_back(i);
        return out;
    }
};

} // namespace

// The grid must not be null, and the caller takes over the new interface; the accessibility
// factory passes it on to Qt.
QAccessibleInterface* makeGridAccessible(TStringGrid* grid) { return new GridAccessible(grid); }

} // namespace quelt
