// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QString>

class QLineEdit;

namespace quelt::look {

// Qt lists every installed font with all its properties the first time it
// needs one, while the program draws its own texts in its embedded faces:
// on a desktop of thousands of fonts that listing is most of the start-up.
// So Qt is handed none of them at first. Whatever needs more brings it in
// from fontconfig, once: text with a character outside the faces Qt has
// brings in the fallbacks fontconfig picks for the window font (those that
// add characters), and a font name Qt does not know brings in that family.

// Before Qt's first font; false when fontconfig would not take it.
bool handQtNoInstalledFonts();
// Every installed font handed to Qt after all (no embedded face could be registered).
void handQtAllInstalledFonts();

// Makes sure every character of the text has a face that draws it.
void coverText(const QString& text);
// What the user types into the field draws in any script: before an input
// method's text reaches it, and after any change of its text (typed,
// pasted, dropped), when the field is laid out again with the faces brought in.
void drawTypedText(QLineEdit& field);
// Whether Qt knows the family, brought in from the installed fonts if need be.
bool hasFamily(const QString& family);

// For tests: whether the installed fallbacks have been brought in.
bool installedFallbacksIn();

} // namespace quelt::look
