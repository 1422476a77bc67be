// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/accessibility/MenuItemAccessible.h"

#include "kit/accessibility/DrawnParts.h"
#include "kit/input/InputReach.h"
#include "kit/input/Mnemonic.h"
#include "kit/input/ShortCut.h"
#include "kit/kinds/TMainMenu.h"
#include "kit/kinds/TMenuItem.h"
#include "kit/model/TForm.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace quelt {

// The action is taken from the item once and held in a QPointer, which turns null when the action
// is destroyed; isValid then answers false.
MenuItemAccessible::MenuItemAccessible(TMenuItem* item) : item_(item), action_(item->action()) {}

QObject* MenuItemAccessible::object() const { return action_; }

QWindow* MenuItemAccessible::window() const { return windowOf(owner()); }

QAccessibleInterface* MenuItemAccessible::parent() const { return QAccessible::queryAccessibleInterface(owner()); }

// The drop-down menu is the one child an entry can have, always at index 0; any other index, or an
// entry without a submenu, gives null.
QAccessibleInterface* MenuItemAccessible::child(int index) const
{
    QMenu* menu = item_->existingSubMenu();
    return index == 0 && menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
}

int MenuItemAccessible::childCount() const { return item_->existingSubMenu() ? 1 : 0; }

int MenuItemAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Compared by the object behind the interface, so it does not matter which interface object
    // stands for the submenu.
    return child && item_->existingSubMenu() && child->object() == item_->existingSubMenu() ? 0 : -1;
}

QAccessible::Role MenuItemAccessible::role() const
{
    return item_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

// A separator answers every kind of text with an empty string. For other entries the shortcut is
// given as Accelerator alone, so it is not read out as part of the name.
QString MenuItemAccessible::text(QAccessible::Text t) const
{
    if (item_->isSeparator())
        return {};
    if (t == QAccessible::Name)
        return shownCaption(item_->caption());
    if (t == QAccessible::Accelerator)
        return shortCutText(item_->shortCut());
    return {};
}

QRect MenuItemAccessible::rect() const
{
    QWidget* own = owner();
    QRect r;
    if (auto* bar = qobject_cast<QMenuBar*>(own))
        r = bar->actionGeometry(action_);
    else if (auto* menu = qobject_cast<QMenu*>(own))
        r = menu->actionGeometry(action_);
    // actionGeometry counts from the owner's corner, while assistive technology expects screen
    // coordinates. An entry at (0, 20) in a menu whose corner is at (300, 100) on the screen is
    // reported at (300, 120).
    return own ? r.translated(own->mapToGlobal(QPoint(0, 0))) : QRect();
}

QAccessible::State MenuItemAccessible::state() const
{
    QAccessible::State s;
    QWidget* own = owner();
    // An item with no owner counts as invisible, and so do the entries of a closed menu, though
    // doAction still accepts a press on them.
    s.invisible = !own || !own->isVisible() || !action_->isVisible();
    if (auto* bar = qobject_cast<QMenuBar*>(own))
        s.focused = bar->activeAction() == action_;
    else if (auto* menu = qobject_cast<QMenu*>(own))
        s.focused = menu->activeAction() == action_;
    // Nothing in the menus of a disabled window can be chosen.
    s.disabled = item_->isSeparator() || !item_->enabled() || (own && !own->isEnabled());
    s.checkable = action_->isCheckable();
    s.checked = action_->isChecked();
    s.hasPopup = item_->existingSubMenu() != nullptr;
    return s;
}

void* MenuItemAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The cast is needed because the class has two bases: the caller turns the void pointer
    // straight back into an action interface, so it must already point at that base.
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList MenuItemAccessible::actionNames() const
{
    if (item_->isSeparator())
        return {};
    return {item_->existingSubMenu() ? showMenuAction() : pressAction()};
}

void MenuItemAccessible::doAction(const QString& name)
{
    // Its window, not its menu: the entries of a closed menu are pressed too.
    if (!item_->enabled() || !item_->form() || !takesInput(*item_->form()))
        return;
    // The action is the timer's context, so the call is dropped if the action is destroyed first.
    // Whether the item is enabled is asked again inside, since that can change before the event
    // loop gets there.
    if (name == pressAction()) {
        // Chosen from the event loop: the assistive technology gets its
        // answer now, not once the dialog the entry shows has ended.
        QTimer::singleShot(0, action_, [item = item_] {
            if (item->enabled())
                item->choose();
        });
    } else if (name == showMenuAction()) {
        // Works as a toggle: an open submenu is closed, otherwise the entry becomes the active one
        // in the bar or menu that holds it.
        if (QMenu* menu = item_->existingSubMenu(); menu && menu->isVisible())
            menu->hide();
        else if (auto* bar = qobject_cast<QMenuBar*>(owner()))
            bar->setActiveAction(action_);
        else if (auto* parentMenu = qobject_cast<QMenu*>(owner()))
            parentMenu->setActiveAction(action_);
    }
}

QStringList MenuItemAccessible::keyBindingsForAction(const QString&) const
{
    const std::optional<QChar> m = mnemonicOf(item_->caption());
    const QString shortCut = shortCutText(item_->shortCut());
    if (!m && shortCut.isEmpty())
        return {};
    QString mnemonic;
    if (m)
        mnemonic = (isTitle() ? QStringLiteral("Alt+") : QString()) + *m;
    // All three places are filled even when one is empty, because the position tells what each
    // string means; the path is always left empty. A title with mnemonic F and no shortcut gives
    // "Alt+F" and two empty strings.
    return {mnemonic, QString(), shortCut};
}

bool MenuItemAccessible::isTitle() const { return dynamic_cast<const TMainMenu*>(item_->parentControl()) != nullptr; }

// Worked out from the item's parent at each call, not stored. Null for any other kind of parent,
// which makes the interface invalid, its rectangle empty and its state invisible.
QWidget* MenuItemAccessible::owner() const
{
    if (auto* menu = dynamic_cast<TMainMenu*>(item_->parentControl()))
        return menu->bar();
    if (auto* parentItem = dynamic_cast<TMenuItem*>(item_->parentControl()))
        return parentItem->existingSubMenu();
    return nullptr;
}

} // namespace quelt
