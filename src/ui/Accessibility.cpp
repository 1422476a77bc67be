/*
 * Describes the program's controls to assistive technology. installAccessibility gives Qt a
 * factory, which picks an interface by the kind of control, or by the menu item behind an action;
 * a null answer leaves the object to Qt. Drawn labels and tabs are no objects of their own, so the
 * interface of their container or tab bar makes them on demand and keeps them in OwnedChildren.
 * Apart from the factory, nameFieldsByFrames goes over a form's controls and stores names on the
 * widgets, which the interfaces then report.
 */
#include "ui/Accessibility.h"

#include "ui/Control.h"
#include "ui/Mnemonic.h"
#include "ui/ShortCut.h"
#include "ui/TForm.h"
#include "ui/accessibility/GridAccessible.h"
#include "ui/kinds/TComboBox.h"
#include "ui/kinds/TEdit.h"
#include "ui/kinds/TGroupBox.h"
#include "ui/kinds/TLabel.h"
#include "ui/kinds/TMainMenu.h"
#include "ui/kinds/TMenuItem.h"
#include "ui/kinds/TPageControl.h"
#include "ui/kinds/TRadioButton.h"
#include "ui/kinds/TStringGrid.h"
#include "ui/kinds/TTabSheet.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace quelt {

namespace {

// Interfaces of children that are not objects of their own (drawn labels,
// tabs), made when first asked for and owned by the interface that lists them.
class OwnedChildren {
public:
    OwnedChildren() = default;
    // A copy would hold the same ids, and both destructors would delete the same interfaces.
    OwnedChildren(const OwnedChildren&) = delete;
    OwnedChildren& operator=(const OwnedChildren&) = delete;
    ~OwnedChildren()
    {
        // An id of zero marks a slot whose child was not asked for.
        for (QAccessible::Id id : ids_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    // Returns the child at `index`, calling `make` the first time. With a count of 3 and index 2
    // asked for first, the ids become 0, 0 and the new one; the next call for 2 finds that id and
    // makes nothing. An index at or past `count` gives null.
    template <class Make>
    QAccessibleInterface* get(std::size_t index, std::size_t count, Make make) const
    {
        if (index >= count)
            return nullptr;
        // Grows with the count but does not shrink: the interface of a tab since removed stays
        // registered until the destructor runs, so its id is not lost.
        if (ids_.size() < count)
            ids_.resize(count, 0);
        // Registering hands the interface to Qt's cache, which is why the destructor deletes by id
        // and not by pointer.
        if (!ids_[index])
            ids_[index] = QAccessible::registerAccessibleInterface(make());
        return QAccessible::accessibleInterface(ids_[index]);
    }
    // The index of `child` among those made, or -1.
    int indexOf(const QAccessibleInterface* child) const
    {
        // Compares interface pointers, because these children have no object to be told apart by.
        // Slots not yet made are passed over.
        for (std::size_t i = 0; i < ids_.size(); ++i)
            if (ids_[i] && QAccessible::accessibleInterface(ids_[i]) == child)
                return int(i);
        return -1;
    }

private:
    // Mutable because Qt asks for children through const functions, and the first request fills a
    // slot.
    mutable std::vector<QAccessible::Id> ids_;
};

// The window of a widget that may be a popup of its own.
QWindow* windowOf(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    // A popup, such as an open menu, has a window handle itself; a widget inside a window usually
    // has none and takes that of its nearest native ancestor.
    if (QWindow* w = widget->windowHandle())
        return w;
    const QWidget* native = widget->nativeParentWidget();
    return native ? native->windowHandle() : nullptr;
}

// A label painted by its container, offered to assistive technology as static text.
class DrawnTextAccessible : public QAccessibleInterface {
public:
    DrawnTextAccessible(QWidget* host, const TLabel* label) : host_(host), label_(label) {}

    bool isValid() const override { return host_ != nullptr; }
    // There is no object behind a drawn label; Qt knows it by its registered id alone.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return host_ ? host_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return host_ ? QAccessible::queryAccessibleInterface(host_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && host_ ? shownCaption(label_->caption()) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!host_)
            return {};
        // The label's bounds are in the host's coordinates, so the corner is moved to the screen
        // and the size kept. With the host at (100, 50) on the screen, a label at (8, 16) is
        // reported at (108, 66).
        return QRect(host_->mapToGlobal(label_->bounds().topLeft()), label_->bounds().size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        // No widget holds the label's state, so it is put together from the host's visibility and
        // the label's own settings.
        s.invisible = !host_ || !host_->isVisible() || !label_->visibleSetting();
        s.disabled = !label_->enabledSetting();
        return s;
    }

private:
    QPointer<QWidget> host_;
    const TLabel* label_;
};

// A widget that holds controls: its own widget children, then its drawn labels.
class ContainerAccessible : public QAccessibleWidget {
public:
    // Collects the labels among the owner's direct children once. A label's place in this list is
    // also its slot in texts_, so the list must not be reordered or shortened after construction.
    ContainerAccessible(QWidget* widget, Control* owner, QAccessible::Role role)
        : QAccessibleWidget(widget, role), owner_(owner)
    {
        for (Control* c : owner->childControls())
            if (auto* label = dynamic_cast<TLabel*>(c))
                labels_.push_back(label);
        // Read from top to bottom, whatever order the description lists them in.
        std::stable_sort(labels_.begin(), labels_.end(), [](const TLabel* a, const TLabel* b) {
            // Compares the tops first, then the left edges: labels at (80, 40), (10, 40) and (10,
            // 8) are read as (10, 8), (10, 40), (80, 40). Labels at the same place keep their
            // order, the sort being stable.
            return std::pair(a->bounds().top(), a->bounds().left()) < std::pair(b->bounds().top(), b->bounds().left());
        });
    }

    int childCount() const override { return QAccessibleWidget::childCount() + int(labels_.size()); }
    QAccessibleInterface* child(int index) const override
    {
        // Labels are numbered after the widgets. With 3 widgets and 2 labels, index 3 is the first
        // label, 4 the second, and 5 gives null from get().
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const std::size_t i = std::size_t(index - widgets);
        return texts_.get(i, labels_.size(), [&] { return new DrawnTextAccessible(widget(), labels_[i]); });
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Labels are looked up first, by interface; the base class finds its children by their
        // widgets and could not place a drawn one.
        const int i = texts_.indexOf(child);
        return i >= 0 ? QAccessibleWidget::childCount() + i : QAccessibleWidget::indexOfChild(child);
    }
    QString text(QAccessible::Text t) const override
    {
        // A frame is named by its caption, a page by its tab's text.
        if (t == QAccessible::Name && !dynamic_cast<const TForm*>(owner_)) {
            // A page's caption is passed on as it stands, while a frame's goes through
            // shownCaption. A form's client surface gets neither and falls to Qt's own text below.
            if (auto* page = dynamic_cast<const TTabSheet*>(owner_))
                return page->caption();
            return shownCaption(owner_->mnemonicCaption());
        }
        return QAccessibleWidget::text(t);
    }

private:
    Control* owner_;
    std::vector<const TLabel*> labels_;
    OwnedChildren texts_;
};

// A menu title or entry: its caption without the shortcut that the menu
// shows beside it, and the shortcut as its own text.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The action is held by a guarded pointer, which turns null when the action is destroyed; the
    // item itself is a plain pointer and must outlive this interface.
    explicit MenuItemAccessible(TMenuItem* item) : item_(item), action_(item->action()) {}

    // Needs the action and also a menu that shows it, since the parent, the window and the
    // position are all taken from that menu.
    bool isValid() const override { return action_ && owner(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return windowOf(owner()); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner()); }
    QAccessibleInterface* child(int index) const override
    {
        // The drop-down menu, where there is one, is the item's single child; the entries are in
        // turn children of that menu.
        QMenu* menu = item_->existingSubMenu();
        return index == 0 && menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
    }
    int childCount() const override { return item_->existingSubMenu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && item_->existingSubMenu() && child->object() == item_->existingSubMenu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override
    {
        return item_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QString text(QAccessible::Text t) const override
    {
        if (item_->isSeparator())
            return {};
        if (t == QAccessible::Name)
            return shownCaption(item_->caption());
        // The shortcut is given here and not in the name, so that a screen reader can announce the
        // two apart.
        if (t == QAccessible::Accelerator)
            return shortCutText(item_->shortCut());
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        QWidget* own = owner();
        QRect r;
        // An action has no place of its own: the bar or menu that shows it knows its rectangle, in
        // its own coordinates, which are then moved to the screen.
        if (auto* bar = qobject_cast<QMenuBar*>(own))
            r = bar->actionGeometry(action_);
        else if (auto* menu = qobject_cast<QMenu*>(own))
            r = menu->actionGeometry(action_);
        return own ? r.translated(own->mapToGlobal(QPoint(0, 0))) : QRect();
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        QWidget* own = owner();
        // An entry of a closed menu counts as invisible even when its action is set visible. The
        // order matters: without an owner the rest of the test is not evaluated.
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
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast is needed because the result is a void pointer: the action interface is the
        // second base class, and its address differs from that of the object.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (item_->isSeparator())
            return {};
        // An item with a drop-down menu offers to show it, any other to be pressed; a separator
        // offers nothing.
        return {item_->existingSubMenu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override
    {
        // Assistive technology can send an action whatever the state says, so a disabled item is
        // refused here as well.
        if (!item_->enabled())
            return;
        if (name == pressAction()) {
            item_->choose();
        } else if (name == showMenuAction()) {
            // Works as a toggle: a menu already open is hidden; otherwise the item is made the
            // active one in the bar or menu that shows it.
            if (QMenu* menu = item_->existingSubMenu(); menu && menu->isVisible())
                menu->hide();
            else if (auto* bar = qobject_cast<QMenuBar*>(owner()))
                bar->setActiveAction(action_);
            else if (auto* parentMenu = qobject_cast<QMenu*>(owner()))
                parentMenu->setActiveAction(action_);
        }
    }
    // In the form assistive technology reads for menus: mnemonic;path;shortcut.
    // A title's mnemonic is pressed with Alt, an entry's alone in its open menu.
    QStringList keyBindingsForAction(const QString&) const override
    {
        // A title with mnemonic F and no shortcut gives "Alt+F" and two empty strings. An entry
        // with a shortcut but no mnemonic keeps its first string empty, so the shortcut stays in
        // third place. With neither, the list itself is empty.
        const std::optional<QChar> m = mnemonicOf(item_->caption());
        const QString shortCut = shortCutText(item_->shortCut());
        if (!m && shortCut.isEmpty())
            return {};
        QString mnemonic;
        if (m)
            mnemonic = (isTitle() ? QStringLiteral("Alt+") : QString()) + *m;
        return {mnemonic, QString(), shortCut};
    }

private:
    TMenuItem* item_;
    QPointer<QAction> action_;

    bool isTitle() const { return dynamic_cast<const TMainMenu*>(item_->parentControl()) != nullptr; }
    // The menu bar or drop-down menu that shows the item.
    QWidget* owner() const
    {
        // Looked up at each call, as a parent item's drop-down menu may not exist yet. An item
        // under neither a main menu nor another item gives null, and so is not valid.
        if (auto* menu = dynamic_cast<TMainMenu*>(item_->parentControl()))
            return menu->bar();
        if (auto* parentItem = dynamic_cast<TMenuItem*>(item_->parentControl()))
            return parentItem->existingSubMenu();
        return nullptr;
    }
};

// Radio buttons group by parent in our own code, so Qt's interface takes them for check boxes.
class RadioButtonAccessible : public QAccessibleWidget {
public:
    explicit RadioButtonAccessible(TRadioButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton), button_(button)
    {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? shownCaption(button_->caption()) : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Set over Qt's state, which does not come from the button's own isChecked().
        s.checkable = true;
        s.checked = button_->isChecked();
        return s;
    }
    QStringList actionNames() const override
    {
        // Toggling goes to the front, ahead of what Qt offers for any widget, and is left out
        // while the button is disabled.
        QStringList names = QAccessibleWidget::actionNames();
        if (button_->isEnabled())
            names.prepend(toggleAction());
        return names;
    }
    void doAction(const QString& name) override
    {
        // Toggling goes through performClick(); other names, such as setting the focus, are left
        // to Qt.
        if (name == toggleAction())
            button_->performClick();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    TRadioButton* button_;
};

// A combo box named by the frame it sits in, its text as its value (Qt's
// own interface names it by its text on this platform).
class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(TComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox), combo_(combo) {}

    // The list is child 0. Only an editable combo box has a line edit, which is then child 1;
    // child() and indexOfChild() must keep to the same numbering.
    int childCount() const override { return combo_->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo_->view());
        if (index == 1 && combo_->lineEdit())
            return QAccessible::queryAccessibleInterface(combo_->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->object() == combo_->view())
            return 0;
        return combo_->lineEdit() && child->object() == combo_->lineEdit() ? 1 : -1;
    }
    QString text(QAccessible::Text t) const override
    {
        // The text is reported as the value. The name comes from the base class, which reads the
        // accessible name that nameFieldsByFrames may have set.
        if (t == QAccessible::Value)
            return combo_->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        // The list's view is visible just while the box is dropped down, so it stands for the
        // expanded state here and in doAction().
        s.expanded = combo_->view()->isVisible();
        s.editable = combo_->isEditable();
        return s;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& name) override
    {
        // Both names do the same thing: close the list if it is open, open it if not.
        if (name != showMenuAction() && name != pressAction())
            return;
        if (combo_->view()->isVisible())
            combo_->hidePopup();
        else
            combo_->showPopup();
    }

private:
    TComboBox* combo_;
};

// One tab of a page control; the current page's tab is the selected one.
class PageTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Stands for a position in the row and not for a certain tab: if the tabs are reordered, it
    // describes whichever tab is then at `index`.
    PageTabAccessible(QTabBar* bar, int index) : bar_(bar), index_(index) {}

    // Turns false when the bar is destroyed or when tabs are removed until the index is past the
    // end. With 3 tabs left, index 2 is valid and 3 is not.
    bool isValid() const override { return bar_ && index_ < bar_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return windowOf(bar_); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? shownCaption(bar_->tabText(index_)) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        return isValid() ? bar_->tabRect(index_).translated(bar_->mapToGlobal(QPoint(0, 0))) : QRect();
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        // Returns before anything below asks the bar, which may be gone, or reads a tab that is no
        // longer there.
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const bool current = bar_->currentIndex() == index_;
        s.invisible = !bar_->isVisible() || !bar_->isTabVisible(index_);
        s.disabled = !bar_->isEnabled() || !bar_->isTabEnabled(index_);
        s.selectable = true;
        s.selected = current;
        s.focusable = true;
        // The keyboard focus belongs to the bar, so it is shown on the current tab, in step with
        // focusChild() of the row.
        s.focused = current && bar_->hasFocus();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        // Switches the page as a change of the bar's current tab, so whatever listens to the bar
        // hears of it.
        if (name == pressAction() && isValid() && bar_->isEnabled())
            bar_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTabBar> bar_;
    int index_;
};

// A page control's row of tabs: the tabs only (Qt's also lists its scroll
// buttons, which a single row of fitting tabs never shows).
class PageTabsAccessible : public QAccessibleWidget {
public:
    explicit PageTabsAccessible(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList), bar_(bar) {}

    int childCount() const override { return bar_->count(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0)
            return nullptr;
        // The count is read anew at each call, so tabs added later get interfaces too, while an
        // index past the last tab gives null.
        return tabs_.get(std::size_t(index), std::size_t(bar_->count()),
                         [&] { return new PageTabAccessible(bar_, index); });
    }
    int indexOfChild(const QAccessibleInterface* child) const override { return tabs_.indexOf(child); }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point comes in screen coordinates and tabAt() wants the bar's own. It answers -1
        // beside the tabs, which becomes null.
        const int index = bar_->tabAt(bar_->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        // A bar without tabs has the current index -1, which child() turns into null.
        return bar_->hasFocus() ? child(bar_->currentIndex()) : nullptr;
    }

private:
    QTabBar* bar_;
    OwnedChildren tabs_;
};

// Decides by the kind's name and not by a cast, so a further kind of frame has to be added here to
// get its labels listed and to name fields.
bool isFrame(const Control& c) { return c.kind() == "TGroupBox" || c.kind() == "TRadioGroup"; }

// Tries the special kinds first, then settles whether the widget is a container with drawn labels.
// Null means that Qt's own interface will do. The caller takes over the new interface.
QAccessibleInterface* widgetInterface(QWidget* widget)
{
    // Asked for every widget that an accessibility event names, also while
    // windows are built: one cross-cast, then the kind decides.
    Control* owner = nullptr;
    if (auto* c = dynamic_cast<Control*>(widget)) {
        // The window itself: the main window or a dialog, named by its caption.
        if (c->family() == desc::Family::Form) {
            // An unchecked cast: it relies on the Form family being given to TForm and classes
            // derived from it alone.
            auto* form = static_cast<TForm*>(c);
            return new QAccessibleWidget(form, form->isMainWindow() ? QAccessible::Window : QAccessible::Dialog,
                                         form->windowTitle());
        }
        // The name is compared first, so the costlier cast runs for the matching kind only. Should
        // the cast fail, the control goes on through the tests below.
        if (auto* radio = c->kind() == "TRadioButton" ? dynamic_cast<TRadioButton*>(c) : nullptr)
            return new RadioButtonAccessible(radio);
        if (auto* combo = c->kind() == "TComboBox" ? dynamic_cast<TComboBox*>(c) : nullptr)
            return new ComboBoxAccessible(combo);
        if (auto* grid = c->kind() == "TStringGrid" ? dynamic_cast<TStringGrid*>(c) : nullptr)
            return makeGridAccessible(grid);
        // What Qt makes of a tab widget in the end, made here: Qt would first look for it among its
        // plugins, reading the disk at the first showing of a page control.
        if (c->kind() == "TPageControl")
            return new QAccessibleWidget(widget);
        // A frame or a page: drawn labels join its children.
        if (c->childHost() == widget || isFrame(*c))
            owner = c;
    } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
        // A tab bar that is not directly in a page control keeps Qt's interface, as owner stays
        // null.
        if (dynamic_cast<TPageControl*>(bar->parentWidget()))
            return new PageTabsAccessible(bar);
    } else if (auto* form = dynamic_cast<TForm*>(widget->window()); form && form->surface() == widget) {
        // The window's client surface.
        owner = form;
    }
    if (!owner)
        return nullptr;
    // The form itself is already a window or dialog by now, so an owner of that family means its
    // client surface. A page becomes a pane, and other containers become groups.
    const QAccessible::Role role = owner->family() == desc::Family::Form ? QAccessible::Client
                                   : owner->kind() == "TTabSheet"        ? QAccessible::Pane
                                                                         : QAccessible::Grouping;
    return new ContainerAccessible(widget, owner, role);
}

QAccessibleInterface* factory(const QString&, QObject* object)
{
    // Widgets and menu actions are the two sorts of object answered for; an action that belongs to
    // no menu item is left to Qt.
    if (auto* widget = qobject_cast<QWidget*>(object))
        return widgetInterface(widget);
    if (TMenuItem* item = TMenuItem::ofAction(object))
        return new MenuItemAccessible(item);
    return nullptr;
}

// Where a control lies among the controls of its page (or of the window,
// off the pages): the page and the bounds in its coordinates.
struct Placement {
    // Null if the chain of parents ends before a page or a form is met.
    const Control* space = nullptr;
    QRect bounds;
};

// Adds up the offsets of the parents on the way to the page or form. An edit at (8, 16) in a frame
// at (20, 30) on a page ends up at (28, 46), with the page as its space.
Placement placementOf(const Control& c)
{
    Placement p{c.parentControl(), c.bounds()};
    // Stopping at the page keeps the pages apart: they lie over one another, so equal coordinates
    // on two of them say nothing about what surrounds what.
    while (p.space && !dynamic_cast<const TTabSheet*>(p.space) && !dynamic_cast<const TForm*>(p.space)) {
        p.bounds.translate(p.space->bounds().topLeft());
        p.space = p.space->parentControl();
    }
    return p;
}

// Walks the whole tree, each control before its children, and goes on into fields and frames too,
// so nested frames are found. Both lists are in tree order.
void collect(Control& c, std::vector<Control*>& fields, std::vector<const TGroupBox*>& frames)
{
    for (Control* child : c.childControls()) {
        const std::string_view kind = child->kind();
        if (kind == "TComboBox" || kind == "TEdit" || kind == "TStringGrid")
            fields.push_back(child);
        else if (auto* frame = isFrame(*child) ? dynamic_cast<const TGroupBox*>(child) : nullptr)
            frames.push_back(frame);
        collect(*child, fields, frames);
    }
}

} // namespace

// Has to run before interfaces are asked for: Qt keeps the one it has made for an object and does
// not consult the factory again.
void installAccessibility() { QAccessible::installFactory(factory); }

// Goes by geometry and not by parentage, so a field counts as framed also when the frame is merely
// a sibling drawn around it. Bounds and captions are read once, so the form must be built and laid
// out before the call.
void nameFieldsByFrames(TForm& form)
{
    std::vector<Control*> fields;
    std::vector<const TGroupBox*> frames;
    collect(form, fields, frames);
    for (Control* field : fields) {
        QWidget* w = field->widget();
        // A name set earlier wins, which also makes a second call leave the names given by the
        // first.
        if (!w || !w->accessibleName().isEmpty())
            continue;
        const Placement at = placementOf(*field);
        const TGroupBox* innermost = nullptr;
        int area = 0;
        for (const TGroupBox* frame : frames) {
            const Placement f = placementOf(*frame);
            const int a = f.bounds.width() * f.bounds.height();
            // The frame must share the field's page and enclose it whole; the smallest such frame
            // wins. Of a frame of 300 by 200 (60000) and one of 120 by 80 (9600) inside it, the
            // second names the field. The test for null lets the first match in, as no area is
            // below the initial 0. On equal areas the earlier frame stays.
            if (f.space == at.space && f.bounds.contains(at.bounds) && (!innermost || a < area)) {
                innermost = frame;
                area = a;
            }
        }
        // A frame without a caption names nothing; the window names such a field by its purpose.
        if (innermost)
            w->setAccessibleName(shownCaption(innermost->caption()));
    }
}

} // namespace quelt
