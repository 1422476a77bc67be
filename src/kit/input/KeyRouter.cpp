// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/input/KeyRouter.h"

#include "kit/input/FocusChain.h"
#include "kit/input/InputReach.h"
#include "kit/input/MenuBarMode.h"
#include "kit/input/Mnemonic.h"
#include "kit/input/ShortCut.h"
#include "kit/kinds/TMainMenu.h"
#include "kit/kinds/TMenuItem.h"
#include "kit/model/TForm.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWhatsThis>

#include <vector>

namespace quelt {

namespace {

constexpr Qt::KeyboardModifiers kModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// A key as the handlers see it, asked once per event.
struct Press {
    TForm& form;
    const QKeyEvent& event;
    int key;
    Qt::KeyboardModifiers mods;
    Control* focused;
    bool perform; // act on the key, or only tell whether it is taken
};

// What a handler makes of a key: not of its family, taken by the window, or
// left to the focused control.
enum class Decision { NotMine, Taken, ToControl };

Decision taken(bool perform, const auto& act)
{
    if (perform)
        act();
    return Decision::Taken;
}

void appendDrawn(const Control& parent, std::vector<Control*>& out)
{
    for (Control* c : parent.childControls()) {
        if (c->isDrawn())
            out.push_back(c);
        appendDrawn(*c, out);
    }
}

// The character a key press types, for mnemonics: what the layout produces,
// or with Alt held, the key's own character.
QChar typedCharacter(const QKeyEvent& key)
{
    const QString text = key.text();
    if (text.size() == 1 && text[0].isPrint())
        return text[0];
    const int k = key.key();
    if (k == Qt::Key_Space)
        return u' ';
    if (k > 0x20 && k < 0x7F)
        return QChar(k);
    if (k >= 0xA0 && k <= 0xFFFF && QChar(k).isPrint())
        return QChar(k);
    return {};
}

bool menuTitleMatches(const TForm& form, QChar typed)
{
    if (!form.mainMenu())
        return false;
    for (Control* title : form.mainMenu()->childControls()) {
        auto* item = static_cast<TMenuItem*>(title);
        const auto m = mnemonicOf(item->caption());
        if (m && mnemonicMatches(*m, typed) && item->action()->isVisible())
            return true;
    }
    return false;
}

// The first control whose mnemonic is `typed` and that can act: windowed
// ones in Tab order, then drawn ones.
Control* mnemonicTarget(const TForm& form, QChar typed)
{
    std::vector<Control*> candidates = form.tabSequence();
    appendDrawn(form, candidates);
    for (Control* c : candidates) {
        const QString caption = c->mnemonicCaption();
        if (caption.isEmpty())
            continue;
        const auto m = mnemonicOf(caption);
        if (m && mnemonicMatches(*m, typed) && (c->isDrawn() || c->canTakeFocus()))
            return c;
    }
    return nullptr;
}

// Page switching: the page control holding the focus, else the window's first.
Control* pageControlFor(const Press& p)
{
    for (Control* c = p.focused; c; c = c->parentControl())
        if (c->kindId() == desc::KindId::PageControl)
            return c;
    for (Control* c : p.form.tabSequence())
        if (c->kindId() == desc::KindId::PageControl && c->canTakeFocus())
            return c;
    return nullptr;
}

// Menu shortcuts of the main window come first, matched exactly.
Decision menuShortcut(const Press& p)
{
    if (!p.form.isMainWindow() || !p.form.mainMenu())
        return Decision::NotMine;
    for (TMenuItem* item : p.form.mainMenu()->items())
        if (item->shortCut() && item->enabled() && matchesShortCut(item->shortCut(), p.event))
            return taken(p.perform, [item] { item->choose(); });
    return Decision::NotMine;
}

// Alt+F4, the close request, and Shift+F1, context help in a biHelp window.
Decision windowKey(const Press& p)
{
    if (p.key == Qt::Key_F4 && p.mods == Qt::AltModifier)
        return taken(p.perform, [&] { p.form.Close(); });
    // No control has a help topic, so a click in this mode shows nothing.
    if (p.key == Qt::Key_F1 && p.mods == Qt::ShiftModifier && p.form.borderIcons().help)
        return taken(p.perform, [] { QWhatsThis::enterWhatsThisMode(); });
    return Decision::NotMine;
}

// In the menu bar's keyboard mode the bar takes the keys; Escape ends the
// mode, and Tab does nothing there.
Decision menuBarKey(const Press& p)
{
    if (!menubar::inKeyboardMode(p.form))
        return Decision::NotMine;
    if (p.key == Qt::Key_Escape && p.mods == Qt::NoModifier)
        return taken(p.perform, [&] { menubar::leave(p.form); });
    if (p.key == Qt::Key_Tab || p.key == Qt::Key_Backtab)
        return Decision::Taken;
    return Decision::ToControl;
}

// Tab and Shift+Tab move among the Tab stops, Ctrl+Tab switches pages, Alt+Tab does nothing.
Decision tabKey(const Press& p)
{
    if (p.key != Qt::Key_Tab && p.key != Qt::Key_Backtab)
        return Decision::NotMine;
    const bool forward = p.key != Qt::Key_Backtab && !(p.mods & Qt::ShiftModifier);
    if (p.mods & Qt::AltModifier)
        return Decision::Taken;
    if (p.mods & Qt::ControlModifier)
        return taken(p.perform, [&] {
            if (Control* pageControl = pageControlFor(p))
                pageControl->switchPage(forward);
        });
    return taken(p.perform, [&] { focus::moveTab(p.form, forward); });
}

// Enter clicks a focused button, else the window's default button; Escape its cancel button.
Decision enterOrEscape(const Press& p)
{
    if (p.key == Qt::Key_Return || p.key == Qt::Key_Enter)
        return taken(p.perform && !(p.mods & Qt::AltModifier), [&] {
            if (p.focused && p.focused->isButton())
                p.focused->performClick();
            else if (Control* button = focus::defaultButton(p.form))
                button->performClick();
        });
    if (p.key == Qt::Key_Escape)
        return taken(p.perform, [&] {
            if (Control* button = focus::cancelButton(p.form))
                button->performClick();
        });
    return Decision::NotMine;
}

// The arrow keys move among the focused control's siblings unless it uses
// them itself; with Shift or Ctrl they act as alone there. With Alt they do
// nothing, but open a combo box's list.
Decision arrowKey(const Press& p)
{
    const bool arrow = p.key == Qt::Key_Left || p.key == Qt::Key_Right || p.key == Qt::Key_Up || p.key == Qt::Key_Down;
    if (!arrow || (p.mods & Qt::MetaModifier))
        return Decision::NotMine;
    if (p.mods & Qt::AltModifier) {
        const bool vertical = p.key == Qt::Key_Up || p.key == Qt::Key_Down;
        return p.focused && p.focused->hasDropDownList() && vertical ? Decision::ToControl : Decision::Taken;
    }
    if (!p.focused || p.focused->usesArrowKeys())
        return Decision::ToControl;
    return taken(p.perform, [&] {
        if (Control* c = focus::nextSibling(*p.focused, p.key == Qt::Key_Right || p.key == Qt::Key_Down)) {
            c->takeFocus(Qt::OtherFocusReason);
            // Decided here: a radio button that the arrow keys reach also
            // becomes checked, as the classic desktop does.
            if (c->checksWhenArrowedTo())
                c->performClick();
        }
    });
}

// A typed character fires a mnemonic, with Alt from anywhere in the window,
// alone unless the focused control takes it.
Decision mnemonicOrTypedCharacter(const Press& p)
{
    const QChar typed = typedCharacter(p.event);
    if (typed.isNull())
        return Decision::ToControl;
    // Letters match regardless of case: Alt+Shift is Alt.
    if (p.mods == Qt::AltModifier || p.mods == (Qt::AltModifier | Qt::ShiftModifier)) {
        if (typed == u' ')
            return Decision::Taken; // Alt+Space belongs to the window manager's window menu, never to a control
        // A menu title's mnemonic with Alt is left to the menu bar, which
        // opens that menu in keyboard mode with its first entry selected;
        // with Alt+Shift, which the bar does not match, it is handed over.
        if (menuTitleMatches(p.form, typed)) {
            if (p.mods == Qt::AltModifier)
                return Decision::ToControl;
            return taken(p.perform, [&] { menubar::openByMnemonic(p.form, p.key, typed); });
        }
        return taken(p.perform, [&] {
            if (Control* c = mnemonicTarget(p.form, typed))
                c->fireMnemonic();
        });
    }
    if (p.mods != Qt::NoModifier && p.mods != Qt::ShiftModifier)
        return Decision::ToControl;
    // Typed characters go to a field that takes them; Space acts on a
    // focused button, check box or radio button before any Space mnemonic.
    if (p.focused && (p.focused->takesTypedCharacters() || (typed == u' ' && p.focused->actsOnSpace())))
        return Decision::ToControl;
    Control* target = mnemonicTarget(p.form, typed);
    if (!target)
        return Decision::ToControl;
    return taken(p.perform, [target] { target->fireMnemonic(); });
}

// The combo box whose list `widget` lies in, while the list is open.
Control* openListOwner(const QWidget& widget)
{
    const QWidget* popup = widget.window();
    if (popup->windowType() != Qt::Popup || !popup->parentWidget())
        return nullptr;
    Control* owner = controlOf(popup->parentWidget());
    return owner && owner->hasDropDownList() && owner->form() ? owner : nullptr;
}

// Keys in a combo box's open list: Tab and Shift+Tab close it and move the
// focus, typed characters go into the field, Alt+F4 closes the window. The
// list keeps the others (the arrows, Enter, Escape).
bool openListKey(Control& combo, const QKeyEvent& key)
{
    TForm& form = *combo.form();
    const Qt::KeyboardModifiers mods = key.modifiers() & kModifiers;
    const int k = key.key();
    if ((k == Qt::Key_Tab || k == Qt::Key_Backtab) && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        combo.closeDropDownList();
        focus::moveTab(form, k == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
        return true;
    }
    if (k == Qt::Key_F4 && mods == Qt::AltModifier) {
        combo.closeDropDownList();
        form.Close();
        return true;
    }
    const QString text = key.text();
    if (text.size() == 1 && text[0].isPrint() && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
        combo.closeDropDownList();
        // Typed again in the window, where the key router gives it to the field.
        QKeyEvent typed(QEvent::KeyPress, k, key.modifiers(), text);
        if (QWidget* field = QApplication::focusWidget(); field && field->window() == &form)
            QCoreApplication::sendEvent(field, &typed);
        return true;
    }
    return false;
}

} // namespace

bool KeyRouter::route(TForm& form, const QKeyEvent& key, bool perform)
{
    const Press press{form, key, key.key(), key.modifiers() & kModifiers, focus::focusedControl(form), perform};
    for (Decision (*decide)(const Press&) :
         {menuShortcut, windowKey, menuBarKey, tabKey, enterOrEscape, arrowKey, mnemonicOrTypedCharacter})
        if (const Decision d = decide(press); d != Decision::NotMine)
            return d == Decision::Taken;
    return false;
}

bool KeyRouter::staleAltPress(const QKeyEvent& key)
{
    // Alt held with another key (a menu's mnemonic, which opens the menu as
    // a shortcut at once) until Alt is let go.
    if (key.key() == Qt::Key_Alt) {
        if (key.type() == QEvent::KeyRelease)
            altCombined_ = false;
        // Qt's assistive bridge holds each key press back until the reader has
        // seen it, but not the shortcut: the press of the Alt that is still
        // held reaches the menu after the mnemonic opened it, and would close
        // it again. A new press of Alt comes only after a release.
        return key.type() == QEvent::KeyPress && altCombined_ &&
               qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    if (key.type() != QEvent::KeyRelease && (key.modifiers() & Qt::AltModifier))
        altCombined_ = true;
    return false;
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride && type != QEvent::KeyRelease)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (staleAltPress(*key))
        return true;
    // Menus and message boxes keep their own keys, lists that drop down most of theirs.
    auto* form = dynamic_cast<TForm*>(widget->window());
    if (!form) {
        Control* combo = type == QEvent::KeyPress ? openListOwner(*widget) : nullptr;
        bool taken = false;
        if (combo)
            guarded(onFailure_, [&] { taken = openListKey(*combo, *key); });
        return taken;
    }
    if (!form->isEnabled() || !takesInput(*form))
        return true;
    // A mode that Qt ended (by a second tap of Alt, or a menu closed) must
    // not leave the bar the focus: the key goes where the focus was before.
    if (menubar::holdsFocusOutsideMode(*form))
        menubar::leave(*form);
    if (type == QEvent::KeyRelease)
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Keys the router takes never fire a Qt shortcut.
        if (route(*form, *key, false)) {
            key->accept();
            return true;
        }
        return false;
    }
    bool taken = false;
    guarded(onFailure_, [&] { taken = route(*form, *key, true); });
    return taken;
}

} // namespace quelt
