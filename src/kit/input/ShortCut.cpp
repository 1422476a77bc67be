// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/input/ShortCut.h"

#include <array>

namespace quelt {

namespace {

// Turns a stored integer code into a Qt key with modifiers, into menu text, or into a match
// against a key press. decodeKey() resolves the low byte for both the key and the text, and
// matchesShortCut() works from decodeShortCut(). Codes that are zero or negative, carry unknown
// bits or name an unknown key come out empty and match nothing.
constexpr int kShift = 0x2000, kCtrl = 0x4000, kAlt = 0x8000;

struct NamedKey {
    int vk;
    Qt::Key key;
    const char* name;
};

// Virtual-key codes other than letters, digits and function keys.
constexpr std::array<NamedKey, 15> kNamedKeys{{
    {0x08, Qt::Key_Backspace, "BkSp"},
    {0x09, Qt::Key_Tab, "Tab"},
    {0x0D, Qt::Key_Return, "Enter"},
    {0x1B, Qt::Key_Escape, "Esc"},
    {0x20, Qt::Key_Space, "Space"},
    {0x21, Qt::Key_PageUp, "PgUp"},
    {0x22, Qt::Key_PageDown, "PgDn"},
    {0x23, Qt::Key_End, "End"},
    {0x24, Qt::Key_Home, "Home"},
    {0x25, Qt::Key_Left, "Left"},
    {0x26, Qt::Key_Up, "Up"},
    {0x27, Qt::Key_Right, "Right"},
    {0x28, Qt::Key_Down, "Down"},
    {0x2D, Qt::Key_Insert, "Ins"},
    {0x2E, Qt::Key_Delete, "Del"},
}};

struct Decoded {
    Qt::Key key;
    QString name;
};

std::optional<Decoded> decodeKey(int vk)
{
    if (vk >= 'A' && vk <= 'Z')
        return Decoded{Qt::Key(Qt::Key_A + (vk - 'A')), QString(QChar(vk))};
    if (vk >= '0' && vk <= '9')
        return Decoded{Qt::Key(Qt::Key_0 + (vk - '0')), QString(QChar(vk))};
    // Function keys run from 0x70 for F1 to 0x87 for F24: 0x87 - 0x70 + 1 = 24.
    if (vk >= 0x70 && vk <= 0x87)
        return Decoded{Qt::Key(Qt::Key_F1 + (vk - 0x70)), QStringLiteral("F") + QString::number(vk - 0x70 + 1)};
    for (const auto& k : kNamedKeys)
        if (k.vk == vk)
            return Decoded{k.key, QString::fromLatin1(k.name)};
    return std::nullopt;
}

bool validModifierBits(int code) { return (code & ~(0xFF | kShift | kCtrl | kAlt)) == 0; }

} // namespace

std::optional<ShortCutKey> decodeShortCut(int code)
{
    if (code <= 0 || !validModifierBits(code))
        return std::nullopt;
    auto key = decodeKey(code & 0xFF);
    if (!key)
        return std::nullopt;
    Qt::KeyboardModifiers mods;
    // 0x6052 holds 0x2000, 0x4000 and 0x52, the letter R, so it gives Shift and Control here and
    // the text Shift+Ctrl+R in shortCutText().
    if (code & kShift)
        mods |= Qt::ShiftModifier;
    if (code & kCtrl)
        mods |= Qt::ControlModifier;
    if (code & kAlt)
        mods |= Qt::AltModifier;
    return ShortCutKey{key->key, mods};
}

QString shortCutText(int code)
{
    if (code <= 0 || !validModifierBits(code))
        return {};
    auto key = decodeKey(code & 0xFF);
    if (!key)
        return {};
    QString text;
    if (code & kShift)
        text += QStringLiteral("Shift+");
    if (code & kCtrl)
        text += QStringLiteral("Ctrl+");
    if (code & kAlt)
        text += QStringLiteral("Alt+");
    return text + key->name;
}

bool matchesShortCut(int code, const QKeyEvent& event)
{
    auto wanted = decodeShortCut(code);
    if (!wanted)
        return false;
    const Qt::KeyboardModifiers relevant = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // Flags outside these four, such as the keypad's, are ignored. decodeShortCut() never asks for
    // Meta, so a press with Meta held fails here.
    if ((event.modifiers() & relevant) != wanted->modifiers)
        return false;
    const int key = event.key();
    if (key == wanted->key)
        return true;
    // Keys that Qt reports under another name.
    if (wanted->key == Qt::Key_Return && key == Qt::Key_Enter)
        return true;
    // Qt reports Shift+Tab as Backtab; the modifiers have matched by now, so this accepts it for a
    // Tab code with Shift.
    if (wanted->key == Qt::Key_Tab && key == Qt::Key_Backtab)
        return true;
    return false;
}

} // namespace quelt
