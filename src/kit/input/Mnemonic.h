// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace quelt {

// The mnemonic of a caption: the character after the first "&" that is not
// part of "&&", upper-cased; a blank when "&" is followed by one. Empty when
// the caption has none.
std::optional<QChar> mnemonicOf(const QString& caption);

// The caption as shown: every "&" that marks a mnemonic removed, "&&" shown as "&".
QString shownCaption(const QString& caption);

// Whether a typed character fires a mnemonic; letters match regardless of case.
bool mnemonicMatches(QChar mnemonic, QChar typed);

} // namespace quelt
