// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>

class QWidget;

namespace quelt::workarounds {

// Qt posts a polish request for every new widget, handled at the next pass
// of the event loop; a widget also polishes when it first shows, which is the
// only time a window's widgets need it, and most dialogs may never show. A
// window delivers the requests pending before it exists (`before`, called
// as its widget is made), so that `drop` at the end of its build drops its
// own requests and no other widget's.
namespace deferredPolish {

inline QWidget* before(QWidget* parent)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
    return parent;
}

inline void drop() { QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest); }

} // namespace deferredPolish

} // namespace quelt::workarounds
