// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/accessibility/InterfaceFactory.h"

#include "kit/accessibility/ActivationNews.h"
#include "kit/accessibility/ButtonAccessible.h"
#include "kit/accessibility/ComboBoxAccessible.h"
#include "kit/accessibility/ContainerAccessible.h"
#include "kit/accessibility/FieldAccessible.h"
#include "kit/accessibility/GridAccessible.h"
#include "kit/accessibility/MenuItemAccessible.h"
#include "kit/accessibility/PageTabsAccessible.h"
#include "kit/kinds/PageTabRow.h"
#include "kit/kinds/TComboBox.h"
#include "kit/kinds/TMenuItem.h"
#include "kit/kinds/TPageControl.h"
#include "kit/kinds/TStringGrid.h"
#include "kit/model/Control.h"
#include "kit/model/TForm.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QWidget>

namespace quelt {

namespace {

// The interface of a control whose kind has one of its own.
template <class Interface, class Kind>
QAccessibleInterface* ownInterface(Control* c)
{
    auto* k = dynamic_cast<Kind*>(c);
    return k ? new Interface(k) : nullptr;
}

QAccessibleInterface* buttonInterface(Control* c, QAccessible::Role role)
{
    auto* button = qobject_cast<QAbstractButton*>(c->widget());
    return button ? new ButtonAccessible(button, c, role) : nullptr;
}

// One case for each kind with an interface of its own.
QAccessibleInterface* kindInterface(Control* c)
{
    switch (c->kindId()) {
    case desc::KindId::Button:
    case desc::KindId::BitBtn: return buttonInterface(c, QAccessible::PushButton);
    case desc::KindId::CheckBox: return buttonInterface(c, QAccessible::CheckBox);
    case desc::KindId::RadioButton: return buttonInterface(c, QAccessible::RadioButton);
    case desc::KindId::Edit:
        if (auto* field = qobject_cast<QLineEdit*>(c->widget()))
            return new FieldAccessible(field);
        return nullptr;
    case desc::KindId::ComboBox: return ownInterface<ComboBoxAccessible, TComboBox>(c);
    case desc::KindId::StringGrid:
        if (auto* grid = dynamic_cast<TStringGrid*>(c))
            return makeGridAccessible(grid);
        return nullptr;
    // A plain widget's interface, made here: Qt would first look for one
    // among its plugins, reading the disk at the first showing of a page control.
    case desc::KindId::PageControl: return new GuardedWidgetAccessible(c->widget());
    default: return nullptr;
    }
}

// A window; a dialog in its modal showing says so, as the other windows are unavailable meanwhile.
class FormAccessible : public GuardedWidgetAccessible {
public:
    explicit FormAccessible(TForm* form)
        : GuardedWidgetAccessible(form, form->isMainWindow() ? QAccessible::Window : QAccessible::Dialog,
                                  form->windowTitle())
    {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.modal = static_cast<TForm*>(widget())->inModalShowing();
        return s;
    }
};

QAccessibleInterface* widgetInterface(QWidget* widget)
{
    // Asked for every widget that an accessibility event names, also while
    // windows are built: one cross-cast, then the kind decides.
    Control* owner = nullptr;
    if (auto* c = dynamic_cast<Control*>(widget)) {
        // The window itself: the main window or a dialog, named by its caption.
        if (c->family() == desc::Family::Form) {
            return new FormAccessible(static_cast<TForm*>(c));
        }
        if (QAccessibleInterface* own = kindInterface(c))
            return own;
        // A frame or a page: drawn labels join its children.
        if (c->childHost() == widget || isFrame(*c))
            owner = c;
    } else if (auto* field = qobject_cast<QLineEdit*>(widget);
               field && dynamic_cast<TComboBox*>(field->parentWidget())) {
        return new FieldAccessible(field);
    } else if (auto* row = dynamic_cast<PageTabRow*>(widget)) {
        return new PageTabsAccessible(row);
    } else if (auto* area = dynamic_cast<PageArea*>(widget)) {
        // The pages' area: a filler, which a reader passes over, where a
        // layered pane would be said on entering every page.
        return new GuardedWidgetAccessible(area, QAccessible::Client);
    } else if (auto* form = dynamic_cast<TForm*>(widget->window()); form && form->surface() == widget) {
        // The window's client surface.
        owner = form;
    }
    if (!owner)
        return nullptr;
    // A page is a filler too: its tab names it, and a reader that took it
    // for a group would read its texts again each time the focus enters it;
    // they are read with the window, and when asked for.
    const bool filler = owner->family() == desc::Family::Form || owner->kindId() == desc::KindId::TabSheet;
    const QAccessible::Role role = filler ? QAccessible::Client : QAccessible::Grouping;
    return new ContainerAccessible(widget, owner, role);
}

QAccessibleInterface* factory(const QString&, QObject* object)
{
    if (auto* widget = qobject_cast<QWidget*>(object))
        return widgetInterface(widget);
    if (TMenuItem* item = TMenuItem::ofAction(object))
        return new MenuItemAccessible(item);
    return nullptr;
}

// Events that would mislead a reader: the focus in a window that cannot be
// used, and the edit field of a combo box having its text selected as the
// focus comes and unselected as it goes, which a reader would say before the
// box's name and on leaving it.
bool misleads(const QAccessibleEvent& event)
{
    const bool activeState = event.type() == QAccessible::StateChanged &&
                             static_cast<const QAccessibleStateChangeEvent&>(event).changedStates().active;
    if (deliveringQuietActivation() && (activeState || event.type() == QAccessible::Focus))
        return true;
    if (activeState) {
        auto* window = qobject_cast<QWidget*>(event.object());
        return window && window->isWindow() && !activeStateIsNews(*window);
    }
    // The focus in a window that a modal showing has disabled: the window
    // manager handed it the activation for a moment (see activationIsNews).
    if (event.type() == QAccessible::Focus) {
        auto* widget = qobject_cast<QWidget*>(event.object());
        return widget && !widget->window()->isEnabled();
    }
    if (event.type() != QAccessible::TextSelectionChanged)
        return false;
    auto* edit = qobject_cast<QLineEdit*>(event.object());
    auto* combo = edit ? dynamic_cast<TComboBox*>(edit->parentWidget()) : nullptr;
    return combo && combo->focusMoving();
}

void updateHandler(QAccessibleEvent* event)
{
    if (misleads(*event))
        return;
    // Qt's own handling, which runs only while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(updateHandler);
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(factory);
    QAccessible::installUpdateHandler(updateHandler);
}

} // namespace quelt
