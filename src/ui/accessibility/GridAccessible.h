#pragma once

#include <QPoint>
#include <QRect>

class QAccessibleEvent;
class QAccessibleInterface;

namespace quelt {

class TStringGrid;

// A string grid as assistive technology reads it: a table, named as its
// widget is, whose children are its cells row by row. The fixed rows and
// columns are the headers of the others; a grid without them has none.
QAccessibleInterface* makeGridAccessible(TStringGrid* grid);

// Tells assistive technology that the current cell moved from `oldCurrent`
// or the selection changed from `oldSelection`: a new single-cell selection
// names its cell, a changed block the table; while the grid has the focus,
// the new current cell takes it.
void announceGridMove(TStringGrid& grid, QPoint oldCurrent, const QRect& oldSelection);

// Tests hear those announcements here, as Qt hands them on only while a
// client listens; null stops listening.
using GridEventListener = void (*)(QAccessibleEvent* event);
void listenToGridEvents(GridEventListener listener);

} // namespace quelt
