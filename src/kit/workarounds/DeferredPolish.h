// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>

class QWidget;

namespace quelt::workarounds {

// Qt posts a polish request for every new widget, handled at the next pass
// of the event loop; a widget also polishes when it first shows, which is the
// only time a window's widgets need it, and most dialogs may never show. A
// window delivers the requests pending before it exists (`before`, called
// as its widget is made), so that `drop` drops its own requests and no other
// widget's.
namespace deferredPolish {

inline QWidget* before(QWidget* parent)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
    return parent;
}

inline void drop() { QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest); }

// Each control's requests go as soon as it is made, not at the end of the
// build: Qt looks for a widget's pending layout request through every posted
// event before posting one, and a scroll area's two scroll bar holders each
// post one as they are made, so each grid would look through the requests of
// every control made before it. The holders' layouts ignore a request while
// the window is hidden and lay out as it shows.
inline void dropMade(QWidget* made)
{
    drop();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(made))
        for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
            if (QWidget* holder = bar->parentWidget(); holder != area && holder->layout())
                QCoreApplication::removePostedEvents(holder, QEvent::LayoutRequest);
}

} // namespace deferredPolish

} // namespace quelt::workarounds
