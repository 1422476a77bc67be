// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/input/FocusChain.h"

#include "kit/model/TForm.h"

#include <QApplication>

#include <algorithm>
#include <optional>

namespace quelt::focus {

namespace {

// Answers where the keyboard focus is and where it goes next, and moves it for Tab and for window
// activation. The searches walk a sequence of controls and take the first that passes a test:
// being a Tab stop that can take the focus, or just being able to take it. Nothing is stored here;
// the order and the last focus come from the window, and null means there is no such control.
bool isTabStop(const Control& c) { return c.tabStop() && c.canTakeFocus(); }

Control* firstFocusableIn(const Control& container)
{
    for (Control* c : tabSequence(container))
        if (c->canTakeFocus())
            return c;
    return nullptr;
}

// `role` is the test that marks the button. Where several carry the mark, the first in Tab order
// that can take the focus wins.
Control* buttonOf(const TForm& form, bool (Control::*role)() const)
{
    for (Control* c : form.tabSequence())
        if ((c->*role)() && c->canTakeFocus())
            return c;
    return nullptr;
}

} // namespace

std::vector<Control*> tabSequence(const Control& root)
{
    // A built window's sequence is fixed: read, not walked again over every
    // control of the window.
    if (const TForm* form = root.form(); form && form->tabs().fixed())
        return form->tabs().under(root);
    return TabSequence::walk(root);
}

Control* nextTabStop(const TForm& form, const Control* from, bool forward)
{
    // The sequence is the window's own, fixed at its build: a press costs the
    // steps to the next Tab stop, not the whole window.
    const std::vector<Control*>& sequence = form.tabSequence();
    const std::size_t n = sequence.size();
    if (n == 0)
        return nullptr;
    const std::optional<std::size_t> at = form.tabPosition(from);
    // From no control, forward starts at the last place so that step 1 lands on 0, and backward
    // starts at 0 so that it lands on n - 1.
    const std::size_t start = at ? *at : (forward ? n - 1 : 0);
    // Step n comes back to the start, so a window's only Tab stop is found even from itself.
    for (std::size_t step = 1; step <= n; ++step) {
        Control* c = sequence[forward ? (start + step) % n : (start + n - step % n) % n];
        if (isTabStop(*c))
            return c;
    }
    return nullptr;
}

Control* firstTabStopIn(const Control& container)
{
    for (Control* c : tabSequence(container))
        if (isTabStop(*c))
            return c;
    return nullptr;
}

Control* focusEntryIn(const Control& container)
{
    Control* target = firstTabStopIn(container);
    return target ? target : firstFocusableIn(container);
}

Control* nextSibling(const Control& from, bool forward)
{
    const Control* parent = from.parentControl();
    if (!parent)
        return nullptr;
    const auto& siblings = parent->tabOrderedChildren();
    const auto at = std::find(siblings.begin(), siblings.end(), &from);
    if (at == siblings.end())
        return nullptr;
    const std::size_t n = siblings.size(), start = std::size_t(at - siblings.begin());
    // Ends before step n, so unlike nextTabStop it never returns `from` itself.
    for (std::size_t step = 1; step < n; ++step) {
        Control* c = siblings[forward ? (start + step) % n : (start + n - step) % n];
        if (c->canTakeFocus())
            return c;
    }
    return nullptr;
}

QWidget* focusOnActivation(const TForm& form)
{
    if (QWidget* last = form.focusWidget())
        if (Control* c = controlOf(last); c && c != &form && c->canTakeFocus())
            return last;
    Control* first = form.activeControlSetting();
    // An ActiveControl that cannot take the focus now, for instance a disabled one, gives way to
    // the first Tab stop.
    if (!first || !first->canTakeFocus())
        first = firstTabStopIn(form);
    return first ? first->widget() : nullptr;
}

Control* focusedControl(const TForm& form)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != &form)
        return nullptr;
    Control* c = controlOf(focus);
    // The focus on the window itself counts as no control.
    return c == &form ? nullptr : c;
}

Control* defaultButton(const TForm& form) { return buttonOf(form, &Control::isDefaultButton); }

Control* cancelButton(const TForm& form) { return buttonOf(form, &Control::isCancelButton); }

void moveTab(TForm& form, bool forward)
{
    Control* current = focusedControl(form);
    // With a single Tab stop the search returns the current control, which is then left alone.
    if (Control* next = nextTabStop(form, current, forward); next && next != current)
        next->takeFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void windowActivated(TForm& form)
{
    // Without a target the focus stays as it is.
    if (QWidget* target = focusOnActivation(form))
        target->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace quelt::focus
