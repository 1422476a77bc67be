#pragma once

#include <string>

namespace quelt {

// On an X screen of fewer than 24 bits Qt 6.4 draws one-bit glyphs (the
// window font's bitmap face, and any unsmoothed text) into its 16-bit backing
// store with the line stride of a 32-bit one: every odd row of a glyph lands
// half a line to the right, a faint second copy of each text. The windows use
// the server's 32-bit visual there; the server puts them on the screen.
//
// The visual to ask Qt for, as its "-visual" start parameter takes it; empty
// where the screen has 24 bits or more, where no such visual exists, or off X.
std::string deepVisualForShallowScreen();

} // namespace quelt
