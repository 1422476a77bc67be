// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/input/Mnemonic.h"

namespace quelt {

// Reads the ampersand marks in captions: finds the mnemonic, strips the marks for display and
// compares a typed character with the mnemonic found.
std::optional<QChar> mnemonicOf(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1].toUpper();
    }
    return std::nullopt;
}

QString shownCaption(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            // Steps onto the character after the mark, which is added below whatever it is, so the
            // && in "Save && E&xit" leaves one &.
            ++i;
        } else if (caption[i] == u'&') {
            continue;
        }
        out += caption[i];
    }
    return out;
}

bool mnemonicMatches(QChar mnemonic, QChar typed)
{
    return mnemonic == typed.toUpper() || mnemonic.toCaseFolded() == typed.toCaseFolded();
}

} // namespace quelt
