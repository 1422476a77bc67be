// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/accessibility/DrawnParts.h"

#include <QAccessible>
#include <QWidget>
#include <QWindow>

namespace quelt {

// Looks up and finally deletes the child interfaces that OwnedChildren::get registered with Qt,
// where an id of 0 marks a child not yet made; windowOf falls back to the nearest native ancestor
// for a widget without a window handle.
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
    const QWidget* native = widget->nativeParentWidget();
    return native ? native->windowHandle() : nullptr;
}

} // namespace quelt
