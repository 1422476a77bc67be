#pragma once

#include <QAccessible>

#include <cstddef>
#include <vector>

class QWidget;
class QWindow;

namespace quelt {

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
