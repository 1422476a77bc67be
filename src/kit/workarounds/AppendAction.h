// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

class QAction;
class QWidget;

namespace quelt::workarounds {

// QWidget::addAction searches the widget's whole action list twice for every
// action added (is it there already, where does the one to insert before
// stand), so filling one menu with many entries grows with the square of
// their number. This appends as Qt does, to the same end state: the widget's
// list, the action's list of widgets, and the ActionAdded event the menu or
// menu bar answers. An action the widget already has goes through Qt.
void appendAction(QWidget& widget, QAction& action);

} // namespace quelt::workarounds
