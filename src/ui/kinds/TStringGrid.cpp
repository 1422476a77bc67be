/*
 * Shows a table of text whose leading fixed columns and rows stay put while the rest scrolls by
 * whole cells. Two Axis records hold the counts, sizes and first shown cell per direction;
 * everything else is derived from them. Settings fill the axes, realise() lays them out, and the
 * model joins the view only at the first show, so the layout code must work both with and without
 * it. Keys and mouse go through moveCurrent(), which updates anchor and current cell, scrolls and
 * copies the selection to Qt. Painting reads the grid's own state, not Qt's.
 */
#include "ui/kinds/TStringGrid.h"

#include <QAbstractItemDelegate>
#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <vector>

namespace quelt {

// The cells' text; every cell can be selected, none edited.
class TStringGrid::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return text(index.column(), index.row());
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // Changes the table size and keeps the text of cells that exist in both sizes. The text is
    // stored row by row, so an index depends on the column count: going from 3 columns to 2, cell
    // (1, 1) moves from index 4 to index 3.
    void resize(int cols, int rows)
    {
        beginResetModel();
        std::vector<QString> kept(std::size_t(cols) * std::size_t(rows));
        for (int r = 0; r < std::min(rows, rows_); ++r)
            for (int c = 0; c < std::min(cols, cols_); ++c)
                kept[std::size_t(r) * std::size_t(cols) + std::size_t(c)] = text(c, r);
        // text() computes indexes from the old cols_ and rows_, so these may change only after the
        // copy above is done.
        text_ = std::move(kept);
        cols_ = cols;
        rows_ = rows;
        endResetModel();
    }

    QString text(int col, int row) const
    {
        if (col < 0 || row < 0 || col >= cols_ || row >= rows_)
            return {};
        return text_[std::size_t(row) * std::size_t(cols_) + std::size_t(col)];
    }

    // Text for a cell outside the table is dropped, as text() returns an empty string for one. The
    // dataChanged signal lets an attached view repaint just this cell.
    void setText(int col, int row, const QString& t)
    {
        if (col < 0 || row < 0 || col >= cols_ || row >= rows_)
            return;
        text_[std::size_t(row) * std::size_t(cols_) + std::size_t(col)] = t;
        const QModelIndex at = index(row, col);
        Q_EMIT dataChanged(at, at, {Qt::DisplayRole});
    }

private:
    int cols_ = 0;
    int rows_ = 0;
    std::vector<QString> text_;
};

// Qt's item states follow the window's activation and its own selection;
// the grid's look follows its own focus and selection, so the grid paints.
class TStringGrid::Delegate : public QAbstractItemDelegate {
public:
    // The grid is the delegate's QObject parent and so deletes it; the plain back pointer needs no
    // guard.
    explicit Delegate(TStringGrid* grid) : QAbstractItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        grid_->paintCell(*painter, option.rect, index.column(), index.row());
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override { return option.rect.size(); }

private:
    TStringGrid* grid_;
};

namespace {

// A set value is a list of names; a name that is absent counts as switched off.
bool hasMember(const desc::Value& v, const char* name)
{
    const auto& m = v.asSet();
    return std::find(m.begin(), m.end(), name) != m.end();
}

} // namespace

// The model exists from the start, so cells can be filled and read before the view is given it.
TStringGrid::TStringGrid(const desc::KindInfo& kind, QWidget* parent)
    : Windowed<QTableView>(kind, parent), model_(new Model(this))
{
    setFocusPolicy(Qt::StrongFocus);
    // The view takes its model and delegate when it first shows: grids are
    // built long before their window shows, and the connections and header
    // set-up Qt makes for a model are the bulk of a grid's cost.
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setSelectionMode(ContiguousSelection);
    setAutoScroll(false); // the grid scrolls by whole cells itself
    setShowGrid(false);   // lines are drawn with the cells, at GridLineWidth
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(ScrollPerItem);
    setVerticalScrollMode(ScrollPerItem);
    for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
        h->hide();
        h->setMinimumSectionSize(0);
    }
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
}

TStringGrid::~TStringGrid() = default;

// Runs once, from the first Show event, and brings Qt's headers and selection up to the state the
// grid has gathered so far.
void TStringGrid::attachModel()
{
    if (modelAttached_)
        return;
    // Raised before the rest because layoutHeaders() returns at once while it is false.
    modelAttached_ = true;
    // Sections never change size by hand; setting the mode lays out the sections, so it waits too.
    for (QHeaderView* h : {horizontalHeader(), verticalHeader()})
        h->setSectionResizeMode(QHeaderView::Fixed);
    // The headers get their sections, and the view its selection model, from this call; sizing,
    // hiding and selecting must follow it.
    setModel(model_);
    setItemDelegate(new Delegate(this));
    layoutHeaders();
    pinOffsets();
    syncSelectionModel();
}

bool TStringGrid::event(QEvent* e)
{
    // The model goes in before the base class handles the event, so the first layout and paint
    // already find the cells.
    if (e->type() == QEvent::Show)
        attachModel();
    return QTableView::event(e);
}

// Cases that change the cell layout break and reach the relayout at the end; those that concern
// only the frame or scroll bars return. Before realise() the values are just stored, since the
// scale is not known yet.
void TStringGrid::applySetting(desc::SettingId id, const desc::Value& v)
{
    using S = desc::SettingId;
    switch (id) {
    case S::ColCount: cols_.count = int(v.asInteger()); break;
    case S::RowCount: rows_.count = int(v.asInteger()); break;
    case S::FixedCols: cols_.fixed = int(v.asInteger()); break;
    case S::FixedRows: rows_.fixed = int(v.asInteger()); break;
    case S::DefaultColWidth: cols_.storedSize = int(v.asInteger()); break;
    case S::DefaultRowHeight: rows_.storedSize = int(v.asInteger()); break;
    case S::GridLineWidth: lineWidth_ = int(v.asInteger()); break;
    case S::Options:
        // Vertical lines stand to the right of columns and so belong to the column axis;
        // horizontal ones belong to the row axis.
        cols_.fixedLines = hasMember(v, "goFixedVertLine");
        cols_.lines = hasMember(v, "goVertLine");
        rows_.fixedLines = hasMember(v, "goFixedHorzLine");
        rows_.lines = hasMember(v, "goHorzLine");
        rangeSelect_ = hasMember(v, "goRangeSelect");
        break;
    case S::ScrollBars: {
        const std::string& s = v.asIdentifier();
        const bool h = s == "ssHorizontal" || s == "ssBoth", vert = s == "ssVertical" || s == "ssBoth";
        setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(vert ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        return;
    }
    case S::BorderStyle:
        setFrameStyle(v.asIdentifier() == "bsNone" ? int(QFrame::NoFrame) : QFrame::WinPanel | QFrame::Sunken);
        return;
    case S::DefaultDrawing: return; // the grid always draws its cells itself
    default: Control::applySetting(id, v); return;
    }
    if (realised_)
        layoutCells();
}

void TStringGrid::realise(const BuildScale& scale)
{
    Control::realise(scale);
    // Kept because a later setting change lays the cells out again and needs the same scale.
    scale_ = scale;
    // The cell colour also fills the area beyond the last column and row.
    QPalette p = palette();
    // Both groups get the colour, so the empty area looks the same whether or not the window is
    // active.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::Base, colour());
    setPalette(p);
    realised_ = true;
    layoutCells();
}

// Rebuilds everything derived from the axes. It also scrolls back to the start and puts the
// current cell on the first scrollable one, so a change of count, size or lines on a realised grid
// loses the position and selection.
void TStringGrid::layoutCells()
{
    // Resetting the model makes an attached view drop its current index and selection; that is why
    // the selection is copied over again at the end.
    model_->resize(cols_.count, rows_.count);
    for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        Axis& a = axis(o);
        // Cell sizes scale with the window's layout.
        a.size = scale_.scaled(a.storedSize);
        a.first = a.fixedCount();
    }
    current_ = anchor_ = clampToScrollable({cols_.fixedCount(), rows_.fixedCount()});
    layoutHeaders();
    pinOffsets();
    syncScrollBar(Qt::Horizontal);
    syncScrollBar(Qt::Vertical);
    syncSelectionModel();
    viewport()->update();
}

void TStringGrid::layoutHeaders()
{
    if (!modelAttached_)
        return;
    for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        const Axis& a = axis(o);
        QHeaderView* h = headerOf(o);
        // The default is the size of an ordinary scrollable cell with its line, which leaves few
        // sections to be resized one by one below.
        h->setDefaultSectionSize(a.size + (a.lines ? lineWidth_ : 0));
        for (int i = 0; i < a.count; ++i) {
            // Scrolled-off cells are hidden sections.
            const bool hidden = !a.isFixed(i) && i < a.first;
            if (h->isSectionHidden(i) != hidden)
                h->setSectionHidden(i, hidden);
            // Qt reports size 0 for a hidden section, so those are resized here too; Qt keeps the
            // size for when the section shows again.
            if (a.isFixed(i) || h->sectionSize(i) != extent(o, i))
                h->resizeSection(i, extent(o, i));
        }
    }
}

QString TStringGrid::cell(int col, int row) const { return model_->text(col, row); }

void TStringGrid::setCell(int col, int row, const QString& text) { model_->setText(col, row, text); }

// The block between anchor and current cell, both included, whichever way it was drawn: anchor (3,
// 2) and current (1, 4) give columns 1 to 3 and rows 2 to 4.
QRect TStringGrid::selection() const
{
    return QRect(QPoint(std::min(anchor_.x(), current_.x()), std::min(anchor_.y(), current_.y())),
                 QPoint(std::max(anchor_.x(), current_.x()), std::max(anchor_.y(), current_.y())));
}

// Moves the anchor too, so the selection shrinks to this one cell. A position outside the
// scrollable cells goes to the nearest one.
void TStringGrid::setCurrentCell(QPoint cell) { moveCurrent(clampToScrollable(cell), false); }

QRect TStringGrid::cellAreaRect() const { return viewport()->geometry(); }

QHeaderView* TStringGrid::headerOf(Qt::Orientation o) const
{
    return o == Qt::Horizontal ? horizontalHeader() : verticalHeader();
}

QScrollBar* TStringGrid::barOf(Qt::Orientation o) const
{
    return o == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
}

// The space kept for the line after a cell, 0 where its kind of cell has no lines on this axis.
int TStringGrid::lineAfter(Qt::Orientation o, int i) const
{
    const Axis& a = axis(o);
    return (a.isFixed(i) ? a.fixedLines : a.lines) ? lineWidth_ : 0;
}

// The full section size: a cell of 20 with a line of 1 takes 21.
int TStringGrid::extent(Qt::Orientation o, int i) const { return axis(o).size + lineAfter(o, i); }

int TStringGrid::fixedExtent(Qt::Orientation o) const
{
    int sum = 0;
    for (int i = 0; i < axis(o).fixedCount(); ++i)
        sum += extent(o, i);
    return sum;
}

int TStringGrid::cellAreaExtent(Qt::Orientation o) const
{
    return o == Qt::Horizontal ? viewport()->width() : viewport()->height();
}

// Counts the cells from `first` that fit whole beside the fixed ones. With an area of 100, a fixed
// extent of 21 and cells of 21, the room is 79: three cells use 63, a fourth would need 84, so the
// result is 3. It is at least 1, so paging moves on even when no cell fits.
int TStringGrid::wholeCount(Qt::Orientation o, int first) const
{
    const Axis& a = axis(o);
    const int room = cellAreaExtent(o) - fixedExtent(o);
    int n = 0;
    for (int i = first, used = 0; i < a.count; ++i, ++n) {
        used += extent(o, i);
        if (used > room)
            break;
    }
    return std::max(n, 1);
}

// The smallest first cell with which the last one still shows whole, found by filling the room
// from the end. With 10 cells, 1 fixed, room 79 and extents of 21, cells 9, 8 and 7 fit and 6 does
// not: the result is 7.
int TStringGrid::lastFirst(Qt::Orientation o) const
{
    const Axis& a = axis(o);
    const int room = cellAreaExtent(o) - fixedExtent(o);
    int i = a.count - 1;
    for (int used = 0; i >= a.fixedCount(); --i) {
        used += extent(o, i);
        if (used > room)
            break;
    }
    // If everything fits, the result is the first scrollable cell; if not even the last cell fits,
    // it is that last cell.
    return std::clamp(i + 1, a.fixedCount(), a.count - 1);
}

// The first cell that brings cell i into view with the least scrolling. A fixed cell needs none,
// and one before the first shown becomes the first itself.
int TStringGrid::firstShowing(Qt::Orientation o, int i) const
{
    const Axis& a = axis(o);
    if (a.isFixed(i))
        return a.first;
    if (i <= a.first)
        return i;
    const int room = cellAreaExtent(o) - fixedExtent(o);
    int used = 0;
    for (int k = a.first; k <= i; ++k)
        used += extent(o, k);
    // Cells are dropped from the front until the rest fits. With first 1, i 5, room 79 and extents
    // of 21, the sum 105 falls to 84 and then 63, so the result is 3. Cell i itself is kept even
    // if it is larger than the room.
    int first = a.first;
    while (first < i && used > room)
        used -= extent(o, first++);
    return first;
}

// The single place where scrolling happens after layout. Only the sections between the old and new
// first cell change: going from 1 to 3 hides 1 and 2, and going back shows them.
void TStringGrid::setFirst(Qt::Orientation o, int first)
{
    Axis& a = axis(o);
    first = std::clamp(first, a.fixedCount(), a.count - 1);
    if (first != a.first) {
        // Scrolled-off cells are hidden sections, so the fixed ones stay in place.
        QHeaderView* h = headerOf(o);
        if (modelAttached_)
            for (int i = std::min(a.first, first); i < std::max(a.first, first); ++i)
                h->setSectionHidden(i, i < first);
        a.first = first;
        viewport()->update();
    }
    pinOffsets();
    syncScrollBar(o);
}

void TStringGrid::syncScrollBar(Qt::Orientation o)
{
    const Axis& a = axis(o);
    QScrollBar* bar = barOf(o);
    // Setting the range or value can make Qt call scrollContentsBy(), which would scroll the grid
    // again from a half-updated bar.
    const QScopedValueRollback guard(syncingBars_, true);
    // The value counts scrolled-off cells, so with 1 fixed cell and a last first cell of 7 the
    // range is 0 to 6. It is widened when the grid already stands further on, as otherwise the bar
    // could not show that position.
    bar->setRange(0, std::max(lastFirst(o), a.first) - a.fixedCount());
    bar->setSingleStep(1);
    bar->setPageStep(wholeCount(o, a.first));
    bar->setValue(a.first - a.fixedCount());
}

void TStringGrid::pinOffsets()
{
    // Qt's own scrolling moves the headers; here scrolling hides sections instead.
    horizontalHeader()->setOffset(0);
    verticalHeader()->setOffset(0);
}

void TStringGrid::scrollContentsBy(int, int)
{
    if (syncingBars_)
        return;
    // A scroll bar moved: its value counts the scrollable columns (rows) scrolled off.
    setFirst(Qt::Horizontal, cols_.fixedCount() + horizontalScrollBar()->value());
    // The vertical value is still the user's here, because the call above writes to the horizontal
    // bar only.
    setFirst(Qt::Vertical, rows_.fixedCount() + verticalScrollBar()->value());
}

void TStringGrid::updateGeometries()
{
    // Without the model Qt's view has no sections to place: the headers are
    // hidden, so its margins stay empty; its own pass waits for the model.
    if (modelAttached_) {
        // QTableView's own ranges are for its scrolling, not this one: its changes are not taken up.
        const QScopedValueRollback guard(syncingBars_, true);
        QTableView::updateGeometries();
    }
    pinOffsets();
    syncScrollBar(Qt::Horizontal);
    syncScrollBar(Qt::Vertical);
}

void TStringGrid::doItemsLayout()
{
    // Qt's layout may set the header offsets for its own scrolling, so they go back to 0
    // afterwards.
    QTableView::doItemsLayout();
    pinOffsets();
}

// Requests to Qt's view for scrolling end up in the grid's whole-cell scrolling; the hint is not
// used.
void TStringGrid::scrollTo(const QModelIndex& index, ScrollHint)
{
    if (index.isValid())
        scrollToCell({index.column(), index.row()});
}

bool TStringGrid::edit(const QModelIndex&, EditTrigger, QEvent*) { return false; }

void TStringGrid::paintEvent(QPaintEvent* e)
{
    pinOffsets();
    QTableView::paintEvent(e);
}

// Keeps a target off the fixed cells and inside the table: with 5 columns, 1 of them fixed, x
// stays within 1 to 4, so Left in column 1 stays there.
QPoint TStringGrid::clampToScrollable(QPoint cell) const
{
    return {std::clamp(cell.x(), cols_.fixedCount(), cols_.count - 1),
            std::clamp(cell.y(), rows_.fixedCount(), rows_.count - 1)};
}

void TStringGrid::scrollToCell(QPoint cell)
{
    setFirst(Qt::Horizontal, firstShowing(Qt::Horizontal, cell.x()));
    setFirst(Qt::Vertical, firstShowing(Qt::Vertical, cell.y()));
}

// Expects a cell already inside the scrollable range. Extending leaves the anchor where it is, so
// the block grows or shrinks around it; otherwise both ends meet in the new cell.
void TStringGrid::moveCurrent(QPoint cell, bool extend)
{
    current_ = cell;
    if (!extend)
        anchor_ = cell;
    scrollToCell(cell);
    syncSelectionModel();
    viewport()->update();
}

void TStringGrid::syncSelectionModel()
{
    // Qt's selection mirrors the grid's, for anyone who asks the view.
    QItemSelectionModel* sm = selectionModel();
    if (!sm)
        return; // taken up when the model is attached
    const QRect s = selection();
    // NoUpdate moves only Qt's current index; the selection is then replaced as a whole by the
    // next call. Model indexes take the row first, the grid's points the column.
    sm->setCurrentIndex(model_->index(current_.y(), current_.x()), QItemSelectionModel::NoUpdate);
    sm->select(QItemSelection(model_->index(s.top(), s.left()), model_->index(s.bottom(), s.right())),
               QItemSelectionModel::ClearAndSelect);
}

// Works out a target that may lie outside the table and leaves the limits to clampToScrollable().
// Shift extends the block only if range selection is on.
void TStringGrid::keyPressEvent(QKeyEvent* e)
{
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    QPoint to = current_;
    switch (e->key()) {
    case Qt::Key_Left: to.rx() -= 1; break;
    case Qt::Key_Right: to.rx() += 1; break;
    case Qt::Key_Up: to.ry() -= 1; break;
    case Qt::Key_Down: to.ry() += 1; break;
    case Qt::Key_Home:
        to.setX(cols_.fixedCount());
        if (ctrl)
            to.setY(rows_.fixedCount());
        break;
    case Qt::Key_End:
        to.setX(cols_.count - 1);
        if (ctrl)
            to.setY(rows_.count - 1);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // A page is the rows that show whole; the rows shown move with the current one.
        const int page = wholeCount(Qt::Vertical, rows_.first) * (e->key() == Qt::Key_PageDown ? 1 : -1);
        // Paging down stops where the last row shows whole, and setFirst() stops paging up at the
        // fixed rows. With first row 1, a page of 3 and a last first row of 7, the first row
        // becomes 4 and current row 2 becomes 5.
        setFirst(Qt::Vertical, std::min(rows_.first + page, lastFirst(Qt::Vertical)));
        to.ry() += page;
        break;
    }
    default:
        // Typed characters, F2 and the rest are not the grid's.
        e->ignore();
        return;
    }
    moveCurrent(clampToScrollable(to), shift && rangeSelect_);
    e->accept();
}

// Gives the shown cell under a viewport point, fixed ones included, or (-1, -1) off the cells;
// callers may therefore test x alone.
QPoint TStringGrid::cellAt(QPoint pos) const
{
    const int col = columnAt(pos.x()), row = rowAt(pos.y());
    if (col < 0 || row < 0 || pos.x() < 0 || pos.y() < 0)
        return {-1, -1};
    return {col, row};
}

QPoint TStringGrid::nearestCell(QPoint pos) const
{
    // Off the cells, the point moves onto the nearest shown scrollable cell.
    auto nearest = [&](Qt::Orientation o, int at) {
        const Axis& a = axis(o);
        const int last = a.count - 1;
        const int end =
            std::min(cellAreaExtent(o), o == Qt::Horizontal ? columnViewportPosition(last) + columnWidth(last)
                                                            : rowViewportPosition(last) + rowHeight(last));
        // The point is held within the shown cells; the inner maximum keeps the limits in order
        // when there is no room at all.
        at = std::clamp(at, 0, std::max(end - 1, 0));
        const int i = o == Qt::Horizontal ? columnAt(at) : rowAt(at);
        // Over the fixed cells a drag picks the first shown cell, not a scrolled-off one.
        return i < 0 || a.isFixed(i) ? a.first : i;
    };
    return {nearest(Qt::Horizontal, pos.x()), nearest(Qt::Vertical, pos.y())};
}

void TStringGrid::mousePressEvent(QMouseEvent* e)
{
    // Qt's own handling is left out: it would clear the selection on a click off the cells.
    setFocus(Qt::MouseFocusReason);
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint cell = cellAt(e->position().toPoint());
    if (cell.x() < 0 || cols_.isFixed(cell.x()) || rows_.isFixed(cell.y()))
        return; // off the cells or on a fixed one: the focus only
    moveCurrent(cell, (e->modifiers() & Qt::ShiftModifier) && rangeSelect_);
    // Only a press on a scrollable cell starts a drag, so moves after a press on a fixed cell
    // change nothing.
    dragging_ = true;
}

void TStringGrid::mouseMoveEvent(QMouseEvent* e)
{
    // The button state is tested as well, so a drag whose release did not arrive here does not go
    // on.
    if (!dragging_ || !(e->buttons() & Qt::LeftButton))
        return;
    const QPoint cell = nearestCell(e->position().toPoint());
    // Without range selection a drag carries the single selected cell along. A partly shown cell
    // at the edge is scrolled fully into view by the move.
    if (cell != current_)
        moveCurrent(cell, rangeSelect_);
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        dragging_ = false;
}

// Qt sends the second press of a double click as this event; treating it as a press lets a drag
// start from it too.
void TStringGrid::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

// Asks for the window's own focus widget, which Qt remembers while the window is inactive, so the
// focus look stays when another window is in front.
bool TStringGrid::showsFocusLook() const { return window()->focusWidget() == this; }

void TStringGrid::focusInEvent(QFocusEvent* e)
{
    QTableView::focusInEvent(e);
    viewport()->update();
}

void TStringGrid::focusOutEvent(QFocusEvent* e)
{
    dragging_ = false;
    QTableView::focusOutEvent(e);
    viewport()->update();
}

// Draws one cell from the back forward: lines, fill, raised edge, text, focus rectangle. The
// rectangle from Qt includes the line space, so a 21 by 21 section with lines of 1 leaves an inner
// cell of 20 by 20.
void TStringGrid::paintCell(QPainter& p, const QRect& rect, int col, int row) const
{
    const QPalette& app = QApplication::palette();
    const bool fixed = cols_.isFixed(col) || rows_.isFixed(row);
    const int right = lineAfter(Qt::Horizontal, col), bottom = lineAfter(Qt::Vertical, row);
    const QRect inner = rect.adjusted(0, 0, -right, -bottom);

    const QColor cellColour = colour();
    QColor fill = fixed ? app.color(QPalette::Active, QPalette::Button) : cellColour;
    QColor text = fontColour();
    const bool current = QPoint(col, row) == current_;
    // With the focus, the current cell keeps its plain colours and gets the dotted rectangle
    // instead; without it, the cell is highlighted like the rest of the block.
    if (!fixed && selection().contains(col, row) && !(current && showsFocusLook())) {
        fill = palette().color(QPalette::Active, QPalette::Highlight);
        text = palette().color(QPalette::Active, QPalette::HighlightedText);
    }

    // Lines: black around fixed cells; silver between the others, grey on a silver grid.
    const bool vertLine = fixed ? cols_.fixedLines : cols_.lines;
    const bool horzLine = fixed ? rows_.fixedLines : rows_.lines;
    const QColor silver(0xC0, 0xC0, 0xC0);
    const QColor line = fixed ? QColor(Qt::black) : (cellColour == silver ? QColor(0x80, 0x80, 0x80) : silver);
    // Space reserved for a line that is switched off takes the plain colour, not the highlight, so
    // gaps between selected cells stay visible.
    const QColor background = fixed ? app.color(QPalette::Active, QPalette::Button) : cellColour;
    if (right > 0)
        p.fillRect(QRect(inner.right() + 1, rect.top(), right, rect.height()), vertLine ? line : background);
    if (bottom > 0)
        p.fillRect(QRect(rect.left(), inner.bottom() + 1, rect.width(), bottom), horzLine ? line : background);

    p.fillRect(inner, fill);
    if (fixed && lineWidth_ > 0 && (cols_.fixedLines || rows_.fixedLines) && inner.width() > 1 && inner.height() > 1) {
        // A raised edge, as fixed cells have on the classic desktop.
        p.fillRect(QRect(inner.left(), inner.top(), inner.width(), 1), app.color(QPalette::Active, QPalette::Light));
        p.fillRect(QRect(inner.left(), inner.top(), 1, inner.height()), app.color(QPalette::Active, QPalette::Light));
        p.fillRect(QRect(inner.left(), inner.bottom(), inner.width(), 1), app.color(QPalette::Active, QPalette::Dark));
        // Drawn after the light edges, the dark ones win the top right and bottom left corners.
        p.fillRect(QRect(inner.right(), inner.top(), 1, inner.height()), app.color(QPalette::Active, QPalette::Dark));
    }

    const QString t = model_->text(col, row);
    if (!t.isEmpty()) {
        p.save();
        // Long text is cut off at the cell's inner edge and does not run over the line or the next
        // cell.
        p.setClipRect(inner);
        p.setFont(font());
        p.setPen(text);
        p.drawText(inner.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, t);
        p.restore();
    }

    if (!fixed && current && showsFocusLook() && !inner.isEmpty()) {
        // A dotted focus rectangle: every other pixel along the edge, in the cell colour's inverse.
        const QColor dot(cellColour.red() ^ 0xFF, cellColour.green() ^ 0xFF, cellColour.blue() ^ 0xFF);
        p.save();
        p.setPen(dot);
        for (int x = inner.left(); x <= inner.right(); ++x) {
            const int dx = x - inner.left();
            if (dx % 2 == 0)
                p.drawPoint(x, inner.top());
            // The dots follow one checkerboard counted from the top left corner, so the pattern
            // fits at the corners. In a cell 20 high the bottom row is 19 down, and the odd
            // columns get the dots there.
            if ((dx + inner.height() - 1) % 2 == 0)
                p.drawPoint(x, inner.bottom());
        }
        // The top and bottom rows already hold the corner pixels, so the sides leave them out.
        for (int y = inner.top() + 1; y < inner.bottom(); ++y) {
            const int dy = y - inner.top();
            if (dy % 2 == 0)
                p.drawPoint(inner.left(), y);
            if ((dy + inner.width() - 1) % 2 == 0)
                p.drawPoint(inner.right(), y);
        }
        p.restore();
    }
}

} // namespace quelt
