// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QAccessible>
#include <QPointer>

class QAction;

namespace quelt {

class TMenuItem;

// A menu title or entry: its caption without the shortcut that the menu
// shows beside it, and the shortcut as its own text.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuItemAccessible(TMenuItem* item);

    bool isValid() const override { return action_ && owner(); }
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    // In the form assistive technology reads for menus: mnemonic;path;shortcut.
    // A title's mnemonic is pressed with Alt, an entry's alone in its open menu.
    QStringList keyBindingsForAction(const QString&) const override;

private:
    TMenuItem* item_;
    QPointer<QAction> action_;

    bool isTitle() const;
    // The menu bar or drop-down menu that shows the item.
    QWidget* owner() const;
};

} // namespace quelt
