// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QChar>

class QMenuBar;

namespace quelt {
class TForm;
} // namespace quelt

// The menu bar's keyboard mode: entered by a tap of Alt or by Escape from an
// open menu, it shows a title highlighted and gives the bar the keys. Qt keeps
// the mode; here it is asked about and ended, so that the bar never keeps the
// focus outside it (where a plain letter would open a menu).
namespace quelt::menubar {

// The window's menu bar while it is shown; null otherwise.
QMenuBar* of(const TForm& form);

// The bar has the focus and a title highlighted, no menu open.
bool inKeyboardMode(const TForm& form);

// The bar holds the focus with no title highlighted: the mode is over, but
// Qt leaves the focus on the bar when no control had it before.
bool holdsFocusOutsideMode(const TForm& form);

// Ends the mode: no title stays highlighted and the focus goes back to the
// control that had it, or to no control.
void leave(TForm& form);

// Opens the menu of the title whose mnemonic is `typed`, its first entry
// selected, as Alt with the letter does.
void openByMnemonic(TForm& form, int key, QChar typed);

} // namespace quelt::menubar
