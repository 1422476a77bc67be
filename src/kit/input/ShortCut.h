// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QKeyEvent>
#include <QString>

#include <optional>

namespace quelt {

// A menu entry's stored ShortCut: the low byte a Windows virtual-key code,
// plus 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt.
struct ShortCutKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Empty for 0 and for codes that name no key this program knows.
std::optional<ShortCutKey> decodeShortCut(int code);

// The text a menu shows for it: "Ctrl+R", "F1", "Shift+Ctrl+Del"; empty for none.
QString shortCutText(int code);

// True when the key press is exactly this shortcut, modifiers included.
bool matchesShortCut(int code, const QKeyEvent& event);

} // namespace quelt
