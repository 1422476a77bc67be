// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QPushButton>

namespace quelt::workarounds {

// Qt's Windows style frames a push button in black as the default button
// only when it is default and auto-default, and insets the bevel of every
// auto-default button to leave room for that frame, also when it is not
// drawn; outside a QDialog Qt sets neither. The classic look frames the
// focused button alone and lets every other button's bevel reach its edges,
// so both go on and off together.
inline void showAsDefault(QPushButton& button, bool on)
{
    button.setAutoDefault(on);
    button.setDefault(on);
}

} // namespace quelt::workarounds
