// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "probe/ProbeForm.h"

#include <string>
#include <vector>

namespace quelt::bench {

// A window of `count` controls of one kind side by side in the window itself,
// none over another; radio buttons that a Tab cycle walks each sit in a
// group box of their own, as a group is one Tab stop (the group and its
// button count as two controls).
struct KindRows {
    std::string text;
    probe::ProbeForm::Declares declares;
};

// A grid whose cells do not fit it, so that both its scroll bars show.
inline constexpr const char* kBarredGrid = "TStringGrid+bars";

// Every kind the kit has, by the name the kind table gives it, and the grid
// with its scroll bars; menu items go into one menu of the window's main
// menu, tab sheets into one page control.
const std::vector<std::string>& everyKind();
// The kinds that take the focus, in the shape a Tab cycle walks.
const std::vector<std::string>& focusKinds();

KindRows kindRows(const std::string& kind, int count, bool radiosInGroups = false);

} // namespace quelt::bench
