// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/kinds/AccessibleEvents.h"

#include <QAccessible>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace quelt {

namespace {

// Passes accessibility events to Qt and to one optional listener, and announces the part of a
// widget that has the focus. The listener hears what goes through postAccessibleEvent();
// announceFocusedPart() calls QAccessible directly and so bypasses it.
AccessibleEventListener listener = nullptr;

} // namespace

bool accessibleEventsHeard() { return listener || QAccessible::isActive(); }

void postAccessibleEvent(QAccessibleEvent& event)
{
    if (listener)
        listener(&event);
    QAccessible::updateAccessibility(&event);
}

void listenToAccessibleEvents(AccessibleEventListener l) { listener = l; }

void announceFocusedPart(QWidget* widget)
{
    if (!QAccessible::isActive())
        return;
    // Queued: Qt's event for the widget follows the focus-in, and a reader
    // keeps the last one it hears.
    QMetaObject::invokeMethod(
        widget,
        [widget] {
            // The focus may have moved on while the call was queued. With the widget as context,
            // Qt drops the call if the widget is destroyed first.
            if (!widget->hasFocus())
                return;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
            QAccessibleInterface* part = iface ? iface->focusChild() : nullptr;
            if (!part)
                return;
            QAccessibleEvent event(part, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        },
        Qt::QueuedConnection);
}

namespace {

class FocusedPartAnnouncer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            announceFocusedPart(static_cast<QWidget*>(watched));
        // The event is only observed: false lets the widget handle its focus-in as usual.
        return false;
    }
};

} // namespace

// The widget is the filter's parent, so the filter is deleted along with it.
void announceFocusedPartOnFocus(QWidget* widget) { widget->installEventFilter(new FocusedPartAnnouncer(widget)); }

} // namespace quelt
