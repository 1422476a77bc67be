// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/app/Application.h"
#include "kit/input/Mnemonic.h"
#include "kit/input/ShortCut.h"

#include <gtest/gtest.h>

using namespace quelt;

namespace {

// Checks how numbers and texts are read: shortcut codes as a key, modifiers and display text,
// captions as a mnemonic and a shown form, and executable paths as a title. Each of the three has
// a table of cases that a parameterised test runs row by row, and the first two add plain tests
// for matching what is typed. In the shortcut table, Qt::Key_unknown marks a code that must not
// decode.
struct ShortCutCase {
    int code;
    const char* text;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class ShortCuts : public testing::TestWithParam<ShortCutCase> {};

TEST_P(ShortCuts, DecodeToKeyAndText)
{
    const ShortCutCase& c = GetParam();
    EXPECT_EQ(shortCutText(c.code), QString::fromLatin1(c.text)) << c.code;
    const auto decoded = decodeShortCut(c.code);
    // A code without a key has an empty text, compared above, and decodes to nothing. Returning
    // here keeps the checks below from reading an empty optional.
    if (c.key == Qt::Key_unknown) {
        EXPECT_FALSE(decoded) << c.code;
        return;
    }
    ASSERT_TRUE(decoded) << c.code;
    EXPECT_EQ(decoded->key, c.key);
    EXPECT_EQ(decoded->modifiers, c.modifiers);
    // An event made from the expected key and modifiers must match the same code, which ties
    // matching to decoding.
    EXPECT_TRUE(matchesShortCut(c.code, QKeyEvent(QEvent::KeyPress, c.key, c.modifiers)));
}

// The low byte is the key and the high bits are the modifiers: 0x2000 Shift, 0x4000 Ctrl, 0x8000
// Alt. 16466 is 0x4000 + 82, and 82 is 'R'; 16499 is 0x4000 + 115, three past F1's 112, so F4. The
// last three rows must be refused: no key at all, a low byte that names no key, and the bit
// 0x1000, which is none of the three modifiers.
INSTANTIATE_TEST_SUITE_P(Codes, ShortCuts,
                         testing::Values(ShortCutCase{16466, "Ctrl+R", Qt::Key_R, Qt::ControlModifier},
                                         ShortCutCase{16499, "Ctrl+F4", Qt::Key_F4, Qt::ControlModifier},
                                         ShortCutCase{112, "F1", Qt::Key_F1, Qt::NoModifier},
                                         ShortCutCase{16507, "Ctrl+F12", Qt::Key_F12, Qt::ControlModifier},
                                         ShortCutCase{0x7000 + 0x87 - 0x7000, "F24", Qt::Key_F24, Qt::NoModifier},
                                         ShortCutCase{0x2000 | 0x4000 | 0x8000 | 'A', "Shift+Ctrl+Alt+A", Qt::Key_A,
                                                      Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier},
                                         ShortCutCase{0x4000 | '5', "Ctrl+5", Qt::Key_5, Qt::ControlModifier},
                                         ShortCutCase{0x2E, "Del", Qt::Key_Delete, Qt::NoModifier},
                                         ShortCutCase{0x8000 | 0x0D, "Alt+Enter", Qt::Key_Return, Qt::AltModifier},
                                         ShortCutCase{0, "", Qt::Key_unknown, Qt::NoModifier},
                                         ShortCutCase{0x4000 | 0xFF, "", Qt::Key_unknown, Qt::NoModifier},
                                         ShortCutCase{0x1000 | 'A', "", Qt::Key_unknown, Qt::NoModifier}));

TEST(ShortCuts, MatchModifiersExactly)
{
    // One modifier too many fails just as one too few does. Meta has no bit among the three above,
    // yet holding it still prevents the match.
    EXPECT_FALSE(
        matchesShortCut(16466, QKeyEvent(QEvent::KeyPress, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier)));
    EXPECT_FALSE(matchesShortCut(16466, QKeyEvent(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier)));
    EXPECT_FALSE(matchesShortCut(112, QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::ShiftModifier)));
    EXPECT_FALSE(
        matchesShortCut(16507, QKeyEvent(QEvent::KeyPress, Qt::Key_F12, Qt::ControlModifier | Qt::MetaModifier)));
    // The keypad is the exception: its Enter is another Qt key than Return and carries
    // KeypadModifier, and both differences are overlooked for 0x0D.
    EXPECT_TRUE(matchesShortCut(0x0D, QKeyEvent(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier)));
}

struct MnemonicCase {
    const char* caption;
    std::optional<char16_t> mnemonic;
    const char* shown;
};

class Mnemonics : public testing::TestWithParam<MnemonicCase> {};

TEST_P(Mnemonics, FollowTheAmpersandRules)
{
    const MnemonicCase& c = GetParam();
    const auto m = mnemonicOf(QString::fromUtf8(c.caption));
    // Presence is compared first, so a mnemonic on one side only fails here; the characters are
    // compared only when both sides have one.
    EXPECT_EQ(m.has_value(), c.mnemonic.has_value()) << c.caption;
    if (m && c.mnemonic) {
        EXPECT_EQ(*m, QChar(*c.mnemonic)) << c.caption;
    }
    EXPECT_EQ(shownCaption(QString::fromUtf8(c.caption)), QString::fromUtf8(c.shown));
}

// An ampersand marks the character after it, a doubled one stands for itself, and one at the end
// marks nothing but is still dropped. In "Black & White Only" it marks the space, and its removal
// leaves two spaces side by side. The mnemonic is given in upper case whatever the caption holds,
// as x gives X.
INSTANTIATE_TEST_SUITE_P(
    Captions, Mnemonics,
    testing::Values(MnemonicCase{"&File", u'F', "File"}, MnemonicCase{"Manager...", std::nullopt, "Manager..."},
                    MnemonicCase{"&About Quelt", u'A', "About Quelt"}, MnemonicCase{"e&xit", u'X', "exit"},
                    MnemonicCase{"&&", std::nullopt, "&"}, MnemonicCase{"Fish && &Chips", u'C', "Fish & Chips"},
                    MnemonicCase{"Black & White Only", u' ', "Black  White Only"},
                    MnemonicCase{"trailing &", std::nullopt, "trailing "}, MnemonicCase{"", std::nullopt, ""},
                    MnemonicCase{"&\xC3\xA9t\xC3\xA9", u'\u00C9', "\xC3\xA9t\xC3\xA9"}));

TEST(Mnemonics, LettersMatchRegardlessOfCase)
{
    EXPECT_TRUE(mnemonicMatches(u'F', u'f'));
    EXPECT_TRUE(mnemonicMatches(u'F', u'F'));
    EXPECT_FALSE(mnemonicMatches(u'F', u'G'));
    EXPECT_TRUE(mnemonicMatches(u' ', u' '));
    // Ignoring case reaches beyond ASCII: É and é match.
    EXPECT_TRUE(mnemonicMatches(u'\u00C9', u'\u00E9'));
}

struct TitleCase {
    const char* path;
    const char* title;
};

class Titles : public testing::TestWithParam<TitleCase> {};

TEST_P(Titles, ComeFromTheExecutablesFileName)
{
    EXPECT_EQ(Application::titleFromExecutable(QString::fromUtf8(GetParam().path)),
              QString::fromUtf8(GetParam().title));
}

// The title is the file name up to its first dot, its first character kept and the rest put in
// lower case: MY.GAME.EXE gives My, while runner stays runner. The bold 𝐀 takes two UTF-16 units,
// which must stay together as one first character. In .hidden the dot comes first, so nothing is
// left.
INSTANTIATE_TEST_SUITE_P(Names, Titles,
                         testing::Values(TitleCase{"MY.GAME.EXE", "My"}, TitleCase{"/opt/games/MY.GAME.EXE", "My"},
                                         TitleCase{"runner.exe", "runner"}, TitleCase{"/usr/bin/quelt", "quelt"},
                                         TitleCase{"/usr/bin/QUELT", "Quelt"},
                                         TitleCase{"/usr/local/bin/SuperRunner", "Superrunner"},
                                         TitleCase{"/home/user/ÉCOLE.BIN", "École"}, TitleCase{"/tmp/ÄÖÜ", "Äöü"},
                                         TitleCase{"/tmp/𝐀BC.x", "𝐀bc"}, TitleCase{"/tmp/.hidden", ""},
                                         TitleCase{"", ""}));

} // namespace
