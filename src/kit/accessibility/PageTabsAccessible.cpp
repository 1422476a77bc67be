// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/accessibility/PageTabsAccessible.h"

#include "kit/input/InputReach.h"
#include "kit/input/Mnemonic.h"
#include "kit/kinds/PageTabRow.h"

namespace quelt {

// Fails once the row is destroyed, or once it has too few tabs: the interface for index 3 turns
// invalid when the row shrinks to three.
bool PageTabAccessible::isValid() const { return bar_ && index_ < bar_->count(); }

QWindow* PageTabAccessible::window() const { return windowOf(bar_); }

QAccessibleInterface* PageTabAccessible::parent() const { return QAccessible::queryAccessibleInterface(bar_.data()); }

QString PageTabAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name && isValid() ? shownCaption(bar_->tabText(index_)) : QString();
}

QRect PageTabAccessible::rect() const
{
    return isValid() ? bar_->tabRect(index_).translated(bar_->mapToGlobal(QPoint(0, 0))) : QRect();
}

QAccessible::State PageTabAccessible::state() const
{
    QAccessible::State s;
    // Returns before the row is touched, as it may no longer exist.
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    const bool current = bar_->currentIndex() == index_;
    s.invisible = !bar_->isVisible();
    s.disabled = !bar_->isEnabled();
    s.selectable = true;
    s.selected = current;
    s.focusable = true;
    // The keyboard focus belongs to the row as a whole, so its current tab alone reports it, in
    // agreement with focusChild.
    s.focused = current && bar_->hasFocus();
    return s;
}

void* PageTabAccessible::interface_cast(QAccessible::InterfaceType t)
{
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

void PageTabAccessible::doAction(const QString& name)
{
    // Validity is tested before the row is used; a disabled row, or one that takes no input at the
    // moment, ignores the press.
    if (name == pressAction() && isValid() && bar_->isEnabled() && takesInput(*bar_))
        bar_->setCurrentIndex(index_);
}

PageTabsAccessible::PageTabsAccessible(PageTabRow* bar)
    : GuardedWidgetAccessible(bar, QAccessible::PageTabList), bar_(bar)
{}

int PageTabsAccessible::childCount() const { return bar_->count(); }

QAccessibleInterface* PageTabsAccessible::child(int index) const
{
    // Refused before the cast to std::size_t, which would turn -1 into a huge index.
    if (index < 0)
        return nullptr;
    return tabs_.get(std::size_t(index), std::size_t(bar_->count()),
                     [&] { return new PageTabAccessible(bar_, index); });
}

QAccessibleInterface* PageTabsAccessible::childAt(int x, int y) const
{
    // tabAt expects the row's own coordinates and gives -1 where there is no tab. The tab found
    // comes from child(), so indexOfChild searches the same set.
    const int index = bar_->tabAt(bar_->mapFromGlobal(QPoint(x, y)));
    return index >= 0 ? child(index) : nullptr;
}

QAccessibleInterface* PageTabsAccessible::focusChild() const
{
    // With no current tab the index is -1, for which child() gives null.
    return bar_->hasFocus() ? child(bar_->currentIndex()) : nullptr;
}

} // namespace quelt
