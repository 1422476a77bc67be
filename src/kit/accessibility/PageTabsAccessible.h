// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "kit/accessibility/ButtonAccessible.h"
#include "kit/accessibility/DrawnParts.h"
#include "kit/kinds/PageTabRow.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace quelt {

// One tab of a page control; the current page's tab is the selected one.
class PageTabAccessible : public DrawnPartAccessible, public QAccessibleActionInterface {
public:
    PageTabAccessible(PageTabRow* bar, int index) : bar_(bar), index_(index) {}

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<PageTabRow> bar_;
    int index_;
};

// A page control's row of tabs: the tabs only, not the scroll buttons that
// a row of too many tabs shows.
class PageTabsAccessible : public GuardedWidgetAccessible {
public:
    explicit PageTabsAccessible(PageTabRow* bar);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override { return tabs_.indexOf(child); }
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    PageTabRow* bar_;
    OwnedChildren tabs_;
};

} // namespace quelt
