// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <vector>

class QWidget;

namespace quelt {
class Control;
class TForm;
} // namespace quelt

// Which control has or gets the keyboard focus. The key router, the builder
// and the kinds that move the focus into their children all ask here.
namespace quelt::focus {

// The Tab sequence under `root` (TabSequence): of a built window, read from
// the window's own; before, walked afresh.
std::vector<Control*> tabSequence(const Control& root);

// The Tab stop that Tab (forward) or Shift+Tab reaches from `from`, wrapping;
// from no control the search starts just outside the sequence. Null when the
// window has no Tab stop that can take the focus.
Control* nextTabStop(const TForm& form, const Control* from, bool forward);

// The first Tab stop under `container` that can take the focus; null if none.
Control* firstTabStopIn(const Control& container);

// Where the focus goes when it moves into a container: its first Tab stop,
// else its first control that can take the focus; null when it holds none.
Control* focusEntryIn(const Control& container);

// The next (previous) sibling of `from` in Tab order that can take the focus,
// wrapping, Tab stop or not: where an arrow key moves the focus. Null if none.
Control* nextSibling(const Control& from, bool forward);

// The widget that takes the focus when the window becomes active: the one
// that had it last, else the ActiveControl setting, else the first Tab stop.
QWidget* focusOnActivation(const TForm& form);

// The focused control of the window; null when the focus is elsewhere.
Control* focusedControl(const TForm& form);

// The window's default and cancel buttons, if one can take the focus.
Control* defaultButton(const TForm& form);
Control* cancelButton(const TForm& form);

// Tab and Shift+Tab: the next (previous) Tab stop that can take the focus, wrapping.
void moveTab(TForm& form, bool forward);
// A window that becomes active gives the focus back to the control that
// had it last, or the first time to its first Tab stop.
void windowActivated(TForm& form);

} // namespace quelt::focus
