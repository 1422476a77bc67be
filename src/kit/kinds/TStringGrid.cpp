// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/kinds/TStringGrid.h"

#include "kit/kinds/AccessibleEvents.h"
#include "kit/workarounds/ScrollBarsOverBackground.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>

namespace quelt {

namespace {

// Tells assistive technology that the current cell moved from `oldCurrent`
// or the selection changed from `oldSelection`: a new single-cell selection
// names its cell, a changed block the table; while the grid has the focus,
// the new current cell takes it.
void announceMove(TStringGrid& grid, QPoint oldCurrent, const QRect& oldSelection)
{
    if (!accessibleEventsHeard())
        return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&grid);
    QAccessibleTableInterface* table = iface ? iface->tableInterface() : nullptr;
    if (!table)
        return;
    const QPoint current = grid.currentCell();
    const QRect selection = grid.selection();
    if (selection != oldSelection) {
        if (selection.size() == QSize(1, 1)) {
            // The table interface takes the row first, while the grid's points hold the column in
            // x, so y goes before x here and in the focus event below.
            QAccessibleEvent event(table->cellAt(current.y(), current.x()), QAccessible::Selection);
            postAccessibleEvent(event);
        } else {
            QAccessibleEvent event(&grid, QAccessible::SelectionWithin);
            postAccessibleEvent(event);
        }
    }
    // Qt's item views move the focus to the current item even while they are not focused.
    if (current != oldCurrent && grid.hasFocus()) {
        QAccessibleEvent event(table->cellAt(current.y(), current.x()), QAccessible::Focus);
        postAccessibleEvent(event);
    }
}

// Where a cell's text lies among the texts of `cols` columns, row by row.
std::size_t slot(int col, int row, int cols) { return std::size_t(row) * std::size_t(cols) + std::size_t(col); }

bool hasMember(const desc::Value& v, const char* name)
{
    const auto& m = v.asSet();
    return std::find(m.begin(), m.end(), name) != m.end();
}

} // namespace

TStringGrid::TStringGrid(const desc::KindInfo& kind, QWidget* parent) : Windowed<QAbstractScrollArea>(kind, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    workarounds::scrollBarsOverBackground(*this);
}

TStringGrid::~TStringGrid() = default;

// Before realise() a setting is only stored. Afterwards the cases that break out of the switch lay
// the grid out again, which also scrolls it back to its start and resets the current cell and
// selection; the cases that return leave all that alone.
void TStringGrid::applySetting(desc::SettingId id, const desc::Value& v)
{
    using S = desc::SettingId;
    switch (id) {
    case S::ColCount: cols_.count = int(v.asInteger()); break;
    case S::RowCount: rows_.count = int(v.asInteger()); break;
    // Stored unchecked, as the count may be set before or after it. fixedCount() limits it on each
    // read: 5 fixed of 5 columns counts as 4.
    case S::FixedCols: cols_.fixed = int(v.asInteger()); break;
    case S::FixedRows: rows_.fixed = int(v.asInteger()); break;
    case S::DefaultColWidth: cols_.storedSize = int(v.asInteger()); break;
    case S::DefaultRowHeight: rows_.storedSize = int(v.asInteger()); break;
    case S::GridLineWidth: cols_.lineWidth = rows_.lineWidth = int(v.asInteger()); break;
    case S::Options:
        // The set replaces all five flags together: an option whose name is missing from it is
        // turned off, not left as it was.
        cols_.fixedLines = hasMember(v, "goFixedVertLine");
        cols_.lines = hasMember(v, "goVertLine");
        rows_.fixedLines = hasMember(v, "goFixedHorzLine");
        rows_.lines = hasMember(v, "goHorzLine");
        rangeSelect_ = hasMember(v, "goRangeSelect");
        break;
    case S::ScrollBars: {
        const std::string& s = v.asIdentifier();
        // A name other than these three turns both bars off.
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

// The order matters: layoutCells() reads scale_, and realised_ lets later settings lay out at once
// instead of waiting for this call.
void TStringGrid::realise(const BuildScale& scale)
{
    Control::realise(scale);
    scale_ = scale;
    // The cell colour also fills the area beyond the last column and row.
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::Base, colour());
    setPalette(p);
    realised_ = true;
    layoutCells();
}

// Brings the texts, cell sizes, scroll position, current cell and scroll bars in line with the
// axes' settings. Texts outside the new counts are dropped.
void TStringGrid::layoutCells()
{
    // The texts kept where their cell still exists.
    std::vector<QString> kept(std::size_t(cols_.count) * std::size_t(rows_.count));
    // The two slots use different widths, since a text's place depends on the column count.
    // Growing from 5 to 7 columns moves cell (1, 2) from 2 * 5 + 1 = 11 to 2 * 7 + 1 = 15.
    for (int r = 0; r < std::min(rows_.count, textRows_); ++r)
        for (int c = 0; c < std::min(cols_.count, textCols_); ++c)
            kept[slot(c, r, cols_.count)] = std::move(cells_[slot(c, r, textCols_)]);
    cells_ = std::move(kept);
    // Updated only after the loop, which needs the former width to find the old texts.
    textCols_ = cols_.count;
    textRows_ = rows_.count;
    for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        Axis& a = axis(o);
        // Cell sizes scale with the window's layout.
        a.size = scale_.scaled(a.storedSize);
        a.first = a.fixedCount();
    }
    // Follows the loop above because scrollable cells start at the fixed counts; the scroll bars
    // are then set from the new first indexes.
    current_ = anchor_ = clampToScrollable({cols_.fixedCount(), rows_.fixedCount()});
    syncScrollBar(Qt::Horizontal);
    syncScrollBar(Qt::Vertical);
    viewport()->update();
}

QString TStringGrid::cell(int col, int row) const
{
    // Checked against the size of the text store, not the counts in the settings. Until realise()
    // that size is 0 x 0, so reads give an empty text and setCell() drops what it is given.
    if (col < 0 || row < 0 || col >= textCols_ || row >= textRows_)
        return {};
    return cells_[slot(col, row, textCols_)];
}

void TStringGrid::setCell(int col, int row, const QString& text)
{
    if (col < 0 || row < 0 || col >= textCols_ || row >= textRows_)
        return;
    cells_[slot(col, row, textCols_)] = text;
    // A scrolled-off cell has an empty rectangle: its text is kept, but nothing needs repainting.
    const QRect r = cellRect(col, row);
    if (!r.isEmpty())
        viewport()->update(r);
}

QRect TStringGrid::selection() const
{
    // A QRect built from two points includes both, so equal corners make a 1 x 1 selection. Anchor
    // (3, 1) with current cell (1, 2) gives columns 1 to 3 and rows 1 to 2.
    return QRect(QPoint(std::min(anchor_.x(), current_.x()), std::min(anchor_.y(), current_.y())),
                 QPoint(std::max(anchor_.x(), current_.x()), std::max(anchor_.y(), current_.y())));
}

// A fixed or outlying cell becomes the nearest scrollable one: with one fixed column and row, (0,
// 0) selects (1, 1).
void TStringGrid::setCurrentCell(QPoint cell) { moveCurrent(clampToScrollable(cell), false); }

QRect TStringGrid::cellAreaRect() const { return viewport()->geometry(); }

QScrollBar* TStringGrid::barOf(Qt::Orientation o) const
{
    return o == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
}

// Adds up the shown indexes before i; next() jumps from the last fixed one to the first scrolled
// to. With extents of 65, one fixed column and first at 3, column 4 starts at 65 + 65 = 130, and
// the hidden column 2 gives 65, as column 3 does.
int TStringGrid::position(const Axis& a, int i) const
{
    int at = 0;
    for (int k = a.next(-1); k < i && k < a.count; k = a.next(k))
        at += a.extent(k);
    return at;
}

int TStringGrid::indexAt(const Axis& a, int at) const
{
    if (at < 0)
        return -1;
    // `end` is the first pixel after index k, so a line belongs to the cell before it. With
    // extents of 65, pixel 64 is still in index 0 and pixel 65 in the next one shown.
    for (int k = a.next(-1), end = 0; k < a.count; k = a.next(k))
        if (at < (end += a.extent(k)))
            return k;
    return -1;
}

QRect TStringGrid::cellRect(int col, int row) const
{
    // The range is checked first, as shows() only compares with the fixed count and the first
    // index. A shown cell's rectangle may still reach beyond the viewport.
    if (col < 0 || row < 0 || col >= cols_.count || row >= rows_.count || !cols_.shows(col) || !rows_.shows(row))
        return {};
    return QRect(position(cols_, col), position(rows_, row), cols_.extent(col), rows_.extent(row));
}

int TStringGrid::fixedExtent(Qt::Orientation o) const
{
    const Axis& a = axis(o);
    int sum = 0;
    for (int i = 0; i < a.fixedCount(); ++i)
        sum += a.extent(i);
    return sum;
}

int TStringGrid::cellAreaExtent(Qt::Orientation o) const
{
    return o == Qt::Horizontal ? viewport()->width() : viewport()->height();
}

// With 300 pixels, 65 of them fixed, 235 remain: three extents of 65 fit (195), a fourth would not
// (260). The minimum of one keeps the page keys moving when not even one cell fits.
int TStringGrid::wholeCount(Qt::Orientation o, int first) const
{
    const Axis& a = axis(o);
    const int room = cellAreaExtent(o) - fixedExtent(o);
    int n = 0;
    for (int i = first, used = 0; i < a.count; ++i, ++n) {
        used += a.extent(i);
        if (used > room)
            break;
    }
    return std::max(n, 1);
}

// Walks back from the last index until one no longer fits, then steps forward again. With 5
// columns of 65, one fixed, and room for 235, columns 4, 3 and 2 fit and column 1 does not, so the
// answer is 2.
int TStringGrid::lastFirst(Qt::Orientation o) const
{
    const Axis& a = axis(o);
    const int room = cellAreaExtent(o) - fixedExtent(o);
    int i = a.count - 1;
    for (int used = 0; i >= a.fixedCount(); --i) {
        used += a.extent(i);
        if (used > room)
            break;
    }
    // The upper limit matters when the last cell alone exceeds the room: the loop then stops at
    // once and i + 1 would equal the count.
    return std::clamp(i + 1, a.fixedCount(), a.count - 1);
}

// An index before the first one shown becomes the first itself; one beyond the far edge pushes
// cells off the start until it fits. With room for 235, extents of 65 and first at 1, showing
// index 4 takes 260, so index 1 goes and 2 becomes the first.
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
        used += a.extent(k);
    int first = a.first;
    // Stopping at i keeps a cell larger than the whole room at the start of the scrollable part
    // instead of passing it.
    while (first < i && used > room)
        used -= a.extent(first++);
    return first;
}

void TStringGrid::setFirst(Qt::Orientation o, int first)
{
    Axis& a = axis(o);
    // The limit is the last index, not lastFirst(), so that a cell too large to show whole can
    // still come first. Callers that want to stop at a full page limit the value themselves.
    first = std::clamp(first, a.fixedCount(), a.count - 1);
    if (first != a.first) {
        a.first = first;
        viewport()->update();
    }
    syncScrollBar(o);
}

void TStringGrid::syncScrollBar(Qt::Orientation o)
{
    // A bar's value counts the scrollable columns (rows) scrolled off.
    const Axis& a = axis(o);
    QScrollBar* bar = barOf(o);
    // Changing the range or value can call scrollContentsBy(), which would set the first index
    // again from a half-updated bar. The rollback restores the former value, so a nested call
    // leaves the outer guard on.
    const QScopedValueRollback guard(syncingBars_, true);
    // The grid may be scrolled further than lastFirst(), for example after it has grown. Including
    // the current first index keeps setValue() from being cut below the real position.
    bar->setRange(0, std::max(lastFirst(o), a.first) - a.fixedCount());
    bar->setSingleStep(1);
    bar->setPageStep(wholeCount(o, a.first));
    bar->setValue(a.first - a.fixedCount());
}

void TStringGrid::scrollContentsBy(int, int)
{
    // The grid is setting the bars itself here, and its first indexes are already right. Otherwise
    // the new position is read from the bars' values, so the pixel offsets passed in are not
    // needed.
    if (syncingBars_)
        return;
    // A scroll bar moved.
    setFirst(Qt::Horizontal, cols_.fixedCount() + horizontalScrollBar()->value());
    setFirst(Qt::Vertical, rows_.fixedCount() + verticalScrollBar()->value());
}

void TStringGrid::resizeEvent(QResizeEvent* e)
{
    // A resize leaves the first indexes alone; only the ranges and page steps of the bars follow
    // the new room.
    QAbstractScrollArea::resizeEvent(e);
    // How far the bars go depends on the room the cells have.
    syncScrollBar(Qt::Horizontal);
    syncScrollBar(Qt::Vertical);
}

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

// The one place where the current cell moves after layout. The cell must be scrollable already:
// callers clamp it or take it from nearestCell(), or turn fixed cells away first.
void TStringGrid::moveCurrent(QPoint cell, bool extend)
{
    // Both are taken before any change, as the announcement compares them with the new state. It
    // comes last, so whoever hears it finds the grid already moved and scrolled.
    const QPoint oldCurrent = current_;
    const QRect oldSelection = selection();
    current_ = cell;
    if (!extend)
        anchor_ = cell;
    scrollToCell(cell);
    viewport()->update();
    announceMove(*this, oldCurrent, oldSelection);
}

void TStringGrid::keyPressEvent(QKeyEvent* e)
{
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    // The target may leave the grid here; the clamp at the end brings it back. A key that cannot
    // move the cell still reduces a selected block to that cell unless Shift extends it.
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
        // Page Down stops at the last full page, while Page Up relies on the clamp in setFirst().
        // With first row 1, current row 3 and a page of 6, they become 7 and 9 if enough rows
        // follow, so the current row keeps its place in view.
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

QPoint TStringGrid::cellAt(QPoint pos) const
{
    const int col = columnAt(pos.x()), row = rowAt(pos.y());
    if (col < 0 || row < 0)
        return {-1, -1};
    return {col, row};
}

QPoint TStringGrid::nearestCell(QPoint pos) const
{
    // Off the cells, the point moves onto the nearest shown scrollable cell.
    auto nearest = [&](Qt::Orientation o, int at) {
        const Axis& a = axis(o);
        const int last = a.count - 1;
        // The cells end at the viewport's edge or after the last one, whichever comes first. Five
        // unscrolled columns of 65 end at 325; in a viewport of 300 a point at 500 becomes 299, in
        // column 4.
        const int end = std::min(cellAreaExtent(o), position(a, last) + a.extent(last));
        const int i = indexAt(a, std::clamp(at, 0, std::max(end - 1, 0)));
        // A point over the fixed cells gives the first one shown, so dragging towards the start
        // does not scroll back. Towards the end it can reach a partly shown cell, which
        // moveCurrent() then scrolls into view.
        return i < 0 || a.isFixed(i) ? a.first : i;
    };
    return {nearest(Qt::Horizontal, pos.x()), nearest(Qt::Vertical, pos.y())};
}

void TStringGrid::mousePressEvent(QMouseEvent* e)
{
    // Any button takes the focus, wherever it is pressed; only the left one goes on to select.
    setFocus(Qt::MouseFocusReason);
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint cell = cellAt(e->position().toPoint());
    if (cell.x() < 0 || isFixed(cell.x(), cell.y()))
        return; // off the cells or on a fixed one: the focus only
    moveCurrent(cell, (e->modifiers() & Qt::ShiftModifier) && rangeSelect_);
    // Set only after a press on a scrollable cell, so a drag that starts on a fixed cell or off
    // the cells selects nothing.
    dragging_ = true;
}

void TStringGrid::mouseMoveEvent(QMouseEvent* e)
{
    if (!dragging_ || !(e->buttons() & Qt::LeftButton))
        return;
    const QPoint cell = nearestCell(e->position().toPoint());
    // With range selection the anchor stays and the block stretches to the pointer; without it the
    // single selected cell follows the pointer.
    if (cell != current_)
        moveCurrent(cell, rangeSelect_);
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        dragging_ = false;
}

// Qt sends this event in place of the second press of a double click; without passing it on, that
// press could neither select nor start a drag.
void TStringGrid::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

// Unlike hasFocus(), this stays true while the window is inactive, so the current cell keeps its
// look when the user switches to another window.
bool TStringGrid::showsFocusLook() const { return window()->focusWidget() == this; }

void TStringGrid::focusInEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusInEvent(e);
    viewport()->update();
    // A reader says the current cell with the grid.
    announceFocusedPart(this);
}

void TStringGrid::focusOutEvent(QFocusEvent* e)
{
    dragging_ = false;
    QAbstractScrollArea::focusOutEvent(e);
    viewport()->update();
}

void TStringGrid::paintEvent(QPaintEvent* e)
{
    // The shown cells that the exposed area touches: the fixed ones, then the
    // others from the first scrolled to, until the area ends.
    QPainter p(viewport());
    const QRect exposed = e->rect();
    for (int row = rows_.next(-1), y = 0; row < rows_.count && y <= exposed.bottom(); row = rows_.next(row)) {
        const int height = rows_.extent(row);
        // y + height is the first pixel below the row, so a row ending there at exposed.top() is
        // not touched. Skipped rows still add their height, which keeps y equal to the row's
        // position.
        if (y + height > exposed.top())
            for (int col = cols_.next(-1), x = 0; col < cols_.count && x <= exposed.right(); col = cols_.next(col)) {
                const int width = cols_.extent(col);
                if (x + width > exposed.left())
                    paintCell(p, QRect(x, y, width, height), col, row);
                x += width;
            }
        y += height;
    }
}

void TStringGrid::paintCell(QPainter& p, const QRect& rect, int col, int row) const
{
    const QPalette& app = QApplication::palette();
    const bool fixed = isFixed(col, row);
    // The lines take the right and bottom of the cell's own rectangle. At line width 1 a rectangle
    // of 65 x 25 leaves 64 x 24 for the fill and the text.
    const int right = cols_.lineAfter(col), bottom = rows_.lineAfter(row);
    const QRect inner = rect.adjusted(0, 0, -right, -bottom);

    const QColor cellColour = colour();
    QColor fill = fixed ? app.color(QPalette::Active, QPalette::Button) : cellColour;
    QColor text = fontColour();
    const bool current = QPoint(col, row) == current_;
    // While the grid has the focus look, the current cell keeps its plain colours and gets the
    // dotted rectangle instead; the rest of the block stays highlighted.
    if (!fixed && selection().contains(col, row) && !(current && showsFocusLook())) {
        fill = palette().color(QPalette::Active, QPalette::Highlight);
        text = palette().color(QPalette::Active, QPalette::HighlightedText);
    }

    // Lines: black around fixed cells; silver between the others, grey on a silver grid.
    const bool vertLine = fixed ? cols_.fixedLines : cols_.lines;
    const bool horzLine = fixed ? rows_.fixedLines : rows_.lines;
    const QColor silver(0xC0, 0xC0, 0xC0);
    const QColor line = fixed ? QColor(Qt::black) : (cellColour == silver ? QColor(0x80, 0x80, 0x80) : silver);
    const QColor background = fixed ? app.color(QPalette::Active, QPalette::Button) : cellColour;
    // The column decides how much space there is, the cell whether a line fills it. A fixed cell
    // above a scrollable column has the space of cols_.lines but draws by cols_.fixedLines; when
    // that is off, the space takes the background.
    if (right > 0)
        p.fillRect(QRect(inner.right() + 1, rect.top(), right, rect.height()), vertLine ? line : background);
    if (bottom > 0)
        p.fillRect(QRect(rect.left(), inner.bottom() + 1, rect.width(), bottom), horzLine ? line : background);

    p.fillRect(inner, fill);
    if (fixed && cols_.lineWidth > 0 && (cols_.fixedLines || rows_.fixedLines) && inner.width() > 1 &&
        inner.height() > 1) {
        // A raised edge, as fixed cells have on the classic desktop.
        p.fillRect(QRect(inner.left(), inner.top(), inner.width(), 1), app.color(QPalette::Active, QPalette::Light));
        p.fillRect(QRect(inner.left(), inner.top(), 1, inner.height()), app.color(QPalette::Active, QPalette::Light));
        // The dark edges come after the light ones and so own the two corners they share, bottom
        // left and top right.
        p.fillRect(QRect(inner.left(), inner.bottom(), inner.width(), 1), app.color(QPalette::Active, QPalette::Dark));
        p.fillRect(QRect(inner.right(), inner.top(), 1, inner.height()), app.color(QPalette::Active, QPalette::Dark));
    }

    const QString t = cell(col, row);
    if (!t.isEmpty()) {
        p.save();
        // Cuts long texts off at the cell's lines. The restore below lifts the clip again, or the
        // following cells would be drawn inside this one.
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
        // A pixel is dotted where its distances from the left and top add up to an even number, so
        // the pattern runs on around the corners. In a 64 x 24 cell the bottom edge lies at
        // distance 23 and its dots start at dx = 1.
        for (int x = inner.left(); x <= inner.right(); ++x) {
            const int dx = x - inner.left();
            if (dx % 2 == 0)
                p.drawPoint(x, inner.top());
            if ((dx + inner.height() - 1) % 2 == 0)
                p.drawPoint(x, inner.bottom());
        }
        // Leaves out the top and bottom rows, whose corner pixels the loop above has already
        // handled.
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
