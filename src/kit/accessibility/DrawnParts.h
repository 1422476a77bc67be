// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QAccessible>

#include <cstddef>
#include <vector>

class QWidget;
class QWindow;

namespace quelt {

// What the interfaces of parts that a widget draws share: drawn labels, page
// tabs and menu entries are no widgets of their own.

// A drawn part: no object of its own, no children, and its texts read only.
class DrawnPartAccessible : public QAccessibleInterface {
public:
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
};

// Interfaces of children that are not objects of their own (drawn labels,
// tabs), made when first asked for and owned by the interface that lists them.
class OwnedChildren {
public:
    OwnedChildren() = default;
    OwnedChildren(const OwnedChildren&) = delete;
    OwnedChildren& operator=(const OwnedChildren&) = delete;
    ~OwnedChildren();

    template <class Make>
    QAccessibleInterface* get(std::size_t index, std::size_t count, Make make) const
    {
        if (index >= count)
            return nullptr;
        if (ids_.size() < count)
            ids_.resize(count, 0);
        if (!ids_[index])
            ids_[index] = QAccessible::registerAccessibleInterface(make());
        return QAccessible::accessibleInterface(ids_[index]);
    }
    // The index of `child` among those made, or -1.
    int indexOf(const QAccessibleInterface* child) const;

private:
    mutable std::vector<QAccessible::Id> ids_;
};

// The window of a widget that may be a popup of its own.
QWindow* windowOf(const QWidget* widget);

} // namespace quelt
