#include "ui/KeyRouter.h"

#include "ui/Application.h"
#include "ui/Mnemonic.h"
#include "ui/ShortCut.h"
#include "ui/TForm.h"
#include "ui/kinds/TMainMenu.h"
#include "ui/kinds/TMenuItem.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWhatsThis>

#include <algorithm>

namespace quelt {

namespace {

constexpr Qt::KeyboardModifiers kModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

void appendSequence(const Control& parent, std::vector<Control*>& out)
{
    for (Control* c : parent.tabOrderedChildren()) {
        out.push_back(c);
        appendSequence(*c, out);
    }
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

} // namespace

Control* KeyRouter::findButton(const TForm& form, bool (Control::*role)() const)
{
    for (Control* c : tabSequence(form))
        if ((c->*role)() && c->canTakeFocus())
            return c;
    return nullptr;
}

std::vector<Control*> KeyRouter::tabSequence(const Control& root)
{
    std::vector<Control*> out;
    appendSequence(root, out);
    return out;
}

Control* KeyRouter::firstTabStopIn(const Control& container)
{
    for (Control* c : tabSequence(container))
        if (c->tabStop() && c->canTakeFocus())
            return c;
    return nullptr;
}

Control* KeyRouter::firstFocusableIn(const Control& container)
{
    for (Control* c : tabSequence(container))
        if (c->canTakeFocus())
            return c;
    return nullptr;
}

Control* KeyRouter::focusedControl(const TForm& form)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != &form)
        return nullptr;
    Control* c = controlOf(focus);
    return c == &form ? nullptr : c;
}

void KeyRouter::moveTab(TForm& form, bool forward)
{
    // The sequence is the window's own, fixed at its build: a press costs the
    // steps to the next Tab stop, not the whole window.
    const std::vector<Control*>& sequence = form.tabSequence();
    if (sequence.empty())
        return;
    Control* current = focusedControl(form);
    const std::optional<std::size_t> at = form.tabPosition(current);
    const std::size_t n = sequence.size();
    // Without a focused control, the search starts just outside the sequence.
    std::size_t start = at ? *at : (forward ? n - 1 : 0);
    for (std::size_t step = 1; step <= n; ++step) {
        const std::size_t i = forward ? (start + step) % n : (start + n - step % n) % n;
        Control* c = sequence[i];
        if (c->tabStop() && c->canTakeFocus()) {
            if (c != current)
                c->takeFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void KeyRouter::windowActivated(TForm& form)
{
    if (QWidget* last = form.focusWidget()) {
        if (Control* c = controlOf(last); c && c != &form && c->canTakeFocus()) {
            last->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
    Control* first = form.activeControlSetting();
    if (!first || !first->canTakeFocus())
        first = firstTabStopIn(form);
    if (first)
        first->takeFocus(Qt::ActiveWindowFocusReason);
}

void KeyRouter::moveAmongSiblings(Control& focused, bool forward)
{
    // Among the focused control's siblings in Tab order that can take the
    // focus, wrapping; being a Tab stop does not matter here.
    const Control* parent = focused.parentControl();
    if (!parent)
        return;
    const auto& siblings = parent->tabOrderedChildren();
    const auto at = std::find(siblings.begin(), siblings.end(), &focused);
    if (at == siblings.end())
        return;
    const std::size_t n = siblings.size(), start = std::size_t(at - siblings.begin());
    for (std::size_t step = 1; step < n; ++step) {
        Control* c = siblings[forward ? (start + step) % n : (start + n - step) % n];
        if (!c->canTakeFocus())
            continue;
        c->takeFocus(Qt::OtherFocusReason);
        // Decided here: a radio button that the arrow keys reach also becomes
        // checked, as the classic desktop does.
        if (c->checksWhenArrowedTo())
            c->performClick();
        return;
    }
}

bool KeyRouter::menuTitleMatches(const TForm& form, QChar typed)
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

bool KeyRouter::routeMnemonic(TForm& form, QChar typed, bool perform)
{
    std::vector<Control*> candidates = tabSequence(form);
    appendDrawn(form, candidates);
    for (Control* c : candidates) {
        const QString caption = c->mnemonicCaption();
        if (caption.isEmpty())
            continue;
        const auto m = mnemonicOf(caption);
        if (!m || !mnemonicMatches(*m, typed))
            continue;
        if (!(c->isDrawn() ? true : c->canTakeFocus()))
            continue;
        if (perform)
            c->fireMnemonic();
        return true;
    }
    return false;
}

bool KeyRouter::route(TForm& form, const QKeyEvent& key, bool perform)
{
    const int k = key.key();
    const Qt::KeyboardModifiers mods = key.modifiers() & kModifiers;
    Control* focused = focusedControl(form);

    // Menu shortcuts of the main window come first, matched exactly.
    if (form.isMainWindow() && form.mainMenu()) {
        for (TMenuItem* item : form.mainMenu()->items())
            if (item->shortCut() && item->enabled() && matchesShortCut(item->shortCut(), key)) {
                if (perform)
                    item->choose();
                return true;
            }
    }

    if (k == Qt::Key_F4 && mods == Qt::AltModifier) {
        if (perform)
            form.Close();
        return true;
    }
    if (k == Qt::Key_F1 && mods == Qt::ShiftModifier && form.borderIcons().help) {
        // No control has a help topic, so a click in this mode shows nothing.
        if (perform)
            QWhatsThis::enterWhatsThisMode();
        return true;
    }

    if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
        const bool backwards = k == Qt::Key_Backtab || (mods & Qt::ShiftModifier);
        if (mods & Qt::AltModifier)
            return true; // does nothing in the window
        if (mods & Qt::ControlModifier) {
            if (perform) {
                // Page switching: the page control holding the focus, else the window's first.
                Control* pageControl = nullptr;
                for (Control* c = focused; c && !pageControl; c = c->parentControl())
                    if (c->kindId() == desc::KindId::PageControl)
                        pageControl = c;
                if (!pageControl)
                    for (Control* c : tabSequence(form))
                        if (c->kindId() == desc::KindId::PageControl && c->canTakeFocus()) {
                            pageControl = c;
                            break;
                        }
                if (pageControl)
                    pageControl->switchPage(!backwards);
            }
            return true;
        }
        if (perform)
            moveTab(form, !backwards);
        return true;
    }

    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        // A focused button answers, else the window's default button.
        if (perform && !(mods & Qt::AltModifier)) {
            if (focused && focused->isButton())
                focused->performClick();
            else if (Control* button = findButton(form, &Control::isDefaultButton))
                button->performClick();
        }
        return true;
    }
    if (k == Qt::Key_Escape) {
        if (perform)
            if (Control* button = findButton(form, &Control::isCancelButton))
                button->performClick();
        return true;
    }

    if ((k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down) && mods == Qt::NoModifier) {
        if (!focused || focused->usesArrowKeys())
            return false;
        if (perform)
            moveAmongSiblings(*focused, k == Qt::Key_Right || k == Qt::Key_Down);
        return true;
    }

    const QChar typed = typedCharacter(key);
    if (typed.isNull())
        return false;
    if (mods == Qt::AltModifier) {
        if (typed == u' ')
            return true; // Alt+Space belongs to the window manager's window menu, never to a control
        // A menu title's mnemonic is left to the menu bar, which opens that
        // menu in keyboard mode with its first entry selected.
        if (menuTitleMatches(form, typed))
            return false;
        routeMnemonic(form, typed, perform);
        return true;
    }
    if (mods == Qt::NoModifier || mods == Qt::ShiftModifier) {
        // Typed characters go to a field that takes them; Space acts on a
        // focused button, check box or radio button before any Space mnemonic.
        if (focused && focused->takesTypedCharacters())
            return false;
        if (typed == u' ' && focused && focused->actsOnSpace())
            return false;
        return routeMnemonic(form, typed, perform);
    }
    return false;
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    // Menus, lists that drop down and message boxes keep their own keys.
    auto* form = dynamic_cast<TForm*>(widget->window());
    if (!form)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!form->isEnabled())
        return true;
    if (type == QEvent::ShortcutOverride) {
        // Keys the router takes never fire a Qt shortcut.
        if (route(*form, *key, false)) {
            key->accept();
            return true;
        }
        return false;
    }
    bool taken = false;
    app_.guard([&] { taken = route(*form, *key, true); });
    return taken;
}

} // namespace quelt
