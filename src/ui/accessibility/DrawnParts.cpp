/*
 * Holds what interfaces of drawn parts have in common: ownership of lazily made children, finding
 * a part's window, and telling a reader which part has the focus. The focus announcement asks the
 * widget's own interface for its focusChild(), so it works for any widget whose interface answers
 * that.
 */
#include "ui/accessibility/DrawnParts.h"

#include <QAccessible>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

namespace quelt {

// Slots whose child was never asked for hold 0 and have nothing to delete.
OwnedChildren::~OwnedChildren()
{
    for (QAccessible::Id id : ids_)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

int OwnedChildren::indexOf(const QAccessibleInterface* child) const
{
    for (std::size_t i = 0; i < ids_.size(); ++i)
        if (ids_[i] && QAccessible::accessibleInterface(ids_[i]) == child)
            return int(i);
    return -1;
}

QWindow* windowOf(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    if (QWindow* w = widget->windowHandle())
        return w;
    // A widget without a native window of its own is drawn in that of its nearest native ancestor.
    const QWidget* native = widget->nativeParentWidget();
    return native ? native->windowHandle() : nullptr;
}

void announceFocusedPart(QWidget* widget)
{
    if (!QAccessible::isActive())
        return;
    // Queued: Qt's event for the widget follows the focus-in, and a reader
    // keeps the last one it hears.
    QMetaObject::invokeMethod(
        widget,
        [widget] {
            // The call runs later from the event loop, when the focus may have moved on. As the
            // widget is the call's context object, Qt drops the call if the widget is destroyed
            // first.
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
        // The event is only observed; returning true would keep the focus-in from the widget.
        return false;
    }
};

} // namespace

// The filter is the widget's child and is deleted with it. Each call installs another, so call
// this once per widget.
void announceFocusedPartOnFocus(QWidget* widget) { widget->installEventFilter(new FocusedPartAnnouncer(widget)); }

} // namespace quelt
