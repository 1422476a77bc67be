// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

class QAccessibleInterface;

namespace quelt {

class TStringGrid;

// A string grid as assistive technology reads it: a table, named as its
// widget is, whose children are its cells row by row. The fixed rows and
// columns are the headers of the others; a grid without them has none.
QAccessibleInterface* makeGridAccessible(TStringGrid* grid);

} // namespace quelt
