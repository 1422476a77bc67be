// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

namespace quelt {

// Makes the windows readable by assistive technology: windows and dialogs
// report their roles, and drawn labels, which are not widgets, appear as
// static texts among their container's children; menu entries give their
// caption and their shortcut apart; radio buttons, combo boxes and page tabs
// report their roles and states.
void installAccessibility();

} // namespace quelt
