// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/kinds/Windowed.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class QScrollBar;

namespace quelt {

// A table of text cells that draws itself. Leading fixed columns and rows
// never scroll; the others scroll by whole columns and rows. The selection is
// one rectangle of cells between the anchor and the current cell. Cells are
// never edited.
class TStringGrid : public Windowed<QAbstractScrollArea> {
public:
    TStringGrid(const desc::KindInfo& kind, QWidget* parent);
    ~TStringGrid() override;

    bool usesArrowKeys() const override { return true; }
    bool takesTypedCharacters() const override { return false; }

    void applySetting(desc::SettingId id, const desc::Value& value) override;
    void realise(const BuildScale& scale) override;

    int colCount() const { return cols_.count; }
    int rowCount() const { return rows_.count; }
    int fixedCols() const { return cols_.fixedCount(); }
    int fixedRows() const { return rows_.fixedCount(); }

    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);

    // Current cell as (column, row); the selection in cells, holding it.
    QPoint currentCell() const { return current_; }
    QRect selection() const;
    // Makes a cell current as a click does: the selection becomes that cell.
    void setCurrentCell(QPoint cell);
    // The first scrollable column and row shown.
    int leftColumn() const { return cols_.first; }
    int topRow() const { return rows_.first; }
    // Where the cells are drawn, in the grid's coordinates (inside the edge and scroll bars).
    QRect cellAreaRect() const;

    // Where a column (row) starts in the cell area; a scrolled-off one where the first scrollable one shown does.
    int columnViewportPosition(int col) const { return position(cols_, col); }
    int rowViewportPosition(int row) const { return position(rows_, row); }
    // The column (row) at a cell area position; -1 off the cells.
    int columnAt(int x) const { return indexAt(cols_, x); }
    int rowAt(int y) const { return indexAt(rows_, y); }
    // A cell's rectangle in the cell area, its lines included; empty while scrolled off.
    QRect cellRect(int col, int row) const;
    bool isFixed(int col, int row) const { return cols_.isFixed(col) || rows_.isFixed(row); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // One direction of the grid: columns or rows.
    struct Axis {
        int count = 5;
        int fixed = 1;          // as stored; fixedCount() keeps one scrollable
        int storedSize = 64;    // DefaultColWidth / DefaultRowHeight
        int size = 64;          // the same, scaled as the window is
        bool fixedLines = true; // lines after fixed columns (rows)
        bool lines = true;      // lines after the other columns (rows)
        int first = 1;          // first scrollable index shown
        int lineWidth = 1;      // GridLineWidth, the same for both axes
        int fixedCount() const { return fixed < count ? fixed : count - 1; }
        bool isFixed(int i) const { return i < fixedCount(); }
        bool shows(int i) const { return isFixed(i) || i >= first; }
        // The index shown after i, from -1 for the first; count past the last.
        int next(int i) const { return shows(i + 1) ? i + 1 : first; }
        // Space taken by index i, its line after it included.
        int lineAfter(int i) const { return (isFixed(i) ? fixedLines : lines) ? lineWidth : 0; }
        int extent(int i) const { return size + lineAfter(i); }
    };

    std::vector<QString> cells_; // row by row, textCols_ x textRows_ (none until realised)
    int textCols_ = 0;
    int textRows_ = 0;
    Axis cols_;
    Axis rows_{5, 1, 24, 24, true, true, 1};
    BuildScale scale_;
    bool rangeSelect_ = true;
    bool realised_ = false;
    bool syncingBars_ = false;
    bool dragging_ = false;
    QPoint current_{1, 1};
    QPoint anchor_{1, 1};

    Axis& axis(Qt::Orientation o) { return o == Qt::Horizontal ? cols_ : rows_; }
    const Axis& axis(Qt::Orientation o) const { return o == Qt::Horizontal ? cols_ : rows_; }
    QScrollBar* barOf(Qt::Orientation o) const;

    int position(const Axis& a, int i) const;
    int indexAt(const Axis& a, int at) const;
    int fixedExtent(Qt::Orientation o) const;
    int cellAreaExtent(Qt::Orientation o) const;
    // Scrollable indexes that show whole from `first`, at least one.
    int wholeCount(Qt::Orientation o, int first) const;
    // The first index that shows the last one whole: as far as scrolling goes.
    int lastFirst(Qt::Orientation o) const;
    // The first index that shows index i whole, scrolling as little as needed.
    int firstShowing(Qt::Orientation o, int i) const;
    void setFirst(Qt::Orientation o, int first);
    void syncScrollBar(Qt::Orientation o);

    void layoutCells();
    QPoint clampToScrollable(QPoint cell) const;
    void moveCurrent(QPoint cell, bool extend);
    void scrollToCell(QPoint cell);
    // The cell under a cell area point; (-1, -1) off the cells.
    QPoint cellAt(QPoint pos) const;
    // The scrollable cell nearest to a cell area point, for dragging.
    QPoint nearestCell(QPoint pos) const;
    bool showsFocusLook() const;

    void paintCell(QPainter& p, const QRect& rect, int col, int row) const;
};

} // namespace quelt
