// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <string>

struct xcb_connection_t;

namespace quelt::workarounds {

// On an X screen of fewer than 24 bits Qt 6.4 draws one-bit glyphs (the
// window font's bitmap face, and any unsmoothed text) into its 16-bit backing
// store with the line stride of a 32-bit one: every odd row of a glyph lands
// half a line to the right, a faint second copy of each text. The windows use
// the server's 32-bit visual there; the server puts them on the screen.
//
// The visual to ask Qt for, as its "-visual" start parameter takes it, read
// from an open connection's setup; empty where screen `screenNumber` has 24
// bits or more or no such visual exists.
std::string deepVisualForShallowScreen(xcb_connection_t* connection, int screenNumber);

} // namespace quelt::workarounds
