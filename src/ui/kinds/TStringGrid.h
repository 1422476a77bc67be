#pragma once

#include "ui/kinds/Windowed.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QTableView>

class QHeaderView;
class QScrollBar;

namespace quelt {

// A table of text cells. Leading fixed columns and rows never scroll; the
// others scroll by whole columns and rows. The selection is one rectangle of
// cells between the anchor and the current cell. Cells are never edited.
class TStringGrid : public Windowed<QTableView> {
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

    void keyboardSearch(const QString&) override {} // letters never move the current cell
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    class Model;
    class Delegate;
    friend class Delegate;

    // One direction of the grid: columns or rows.
    struct Axis {
        int count = 5;
        int fixed = 1;          // as stored; fixedCount() keeps one scrollable
        int storedSize = 64;    // DefaultColWidth / DefaultRowHeight
        int size = 64;          // the same, scaled as the window is
        bool fixedLines = true; // lines after fixed columns (rows)
        bool lines = true;      // lines after the other columns (rows)
        int first = 1;          // first scrollable index shown
        int fixedCount() const { return fixed < count ? fixed : count - 1; }
        bool isFixed(int i) const { return i < fixedCount(); }
    };

    Model* model_;
    Axis cols_;
    Axis rows_{5, 1, 24, 24, true, true, 1};
    int lineWidth_ = 1;
    BuildScale scale_;
    bool rangeSelect_ = true;
    bool realised_ = false;
    bool modelAttached_ = false;
    bool syncingBars_ = false;
    bool dragging_ = false;
    QPoint current_{1, 1};
    QPoint anchor_{1, 1};

    Axis& axis(Qt::Orientation o) { return o == Qt::Horizontal ? cols_ : rows_; }
    const Axis& axis(Qt::Orientation o) const { return o == Qt::Horizontal ? cols_ : rows_; }
    QHeaderView* headerOf(Qt::Orientation o) const;
    QScrollBar* barOf(Qt::Orientation o) const;

    // Space taken by index i along an axis, its line after it included.
    int extent(Qt::Orientation o, int i) const;
    int lineAfter(Qt::Orientation o, int i) const;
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
    void pinOffsets();

    void attachModel();
    void layoutCells();
    // Section sizes, and scrolled-off sections hidden, once the model is attached.
    void layoutHeaders();
    QPoint clampToScrollable(QPoint cell) const;
    void moveCurrent(QPoint cell, bool extend);
    void scrollToCell(QPoint cell);
    void syncSelectionModel();
    // The cell under a viewport point; (-1, -1) off the cells.
    QPoint cellAt(QPoint pos) const;
    // The scrollable cell nearest to a viewport point, for dragging.
    QPoint nearestCell(QPoint pos) const;
    bool showsFocusLook() const;

    void paintCell(QPainter& p, const QRect& rect, int col, int row) const;
};

} // namespace quelt
