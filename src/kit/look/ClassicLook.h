// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QApplication;

namespace quelt::desc {
class Value;
}

namespace quelt::look {

// Installs the classic look on the whole program: the Windows style with
// mnemonics always underlined, the classic colour scheme and the window font.
void install(QApplication& app);

// The window font: "MS Sans Serif" at 11 pixels, or the desktop's sans-serif
// when the font did not come with the program.
QFont windowFont();
bool windowFontIsEmbedded();
// On screens of more than 96 pixels per inch a vector face draws the window
// font: its bitmap glyphs have one size only.
bool windowFontDrawnByStandIn();
// For tests: the windows as on a machine without the embedded fonts. Takes
// effect only before the first font is asked for.
void leaveOutEmbeddedFonts();

// A font for a stored Font.Name and pixel height; unknown names fall back
// to the window font's face.
QFont fontFor(const QString& name, int pixelHeight);

// Height of one line of text in the font; descriptions are laid out for 13.
int lineHeight(const QFont& font);

// A colour setting's value: a system colour through the palette, a fixed
// colour name, or an RGB number stored as $00BBGGRR.
QColor colour(const desc::Value& value);

} // namespace quelt::look
