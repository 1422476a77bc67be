// SPDX-License-Identifier: LGPL-2.1-or-later
#include "description/CodePage.h"
#include "description/DescriptionError.h"
#include "description/Parser.h"

#include <gtest/gtest.h>

using namespace quelt::desc;

namespace {

// Checks that bytes in a single-byte code page turn into the right UTF-8, and that unfit pages and
// bytes are refused with a reason. The tests look a page up by name, convert text with it and, in
// one case, hand the result to the parser. The lookup here throws the reason when no page is
// found, so a wrong name fails the test with that text and the empty optional is not read.
CodePage page(const std::string& name)
{
    std::string why;
    const std::optional<CodePage> found = CodePage::find(name, why);
    if (!found)
        throw std::runtime_error(why);
    return *found;
}

struct Reading {
    const char* page;
    const char* bytes;
    const char* utf8;
};

class CodePages : public testing::TestWithParam<Reading> {};

TEST_P(CodePages, ReadEachByteAsItsCharacter)
{
    EXPECT_EQ(page(GetParam().page).toUtf8(GetParam().bytes), GetParam().utf8) << GetParam().page;
}

INSTANTIATE_TEST_SUITE_P(Single, CodePages,
                         testing::Values(Reading{"windows-1252", "caf\xE9 \x80 \x93x\x94",
                                                 "caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D"},
                                         Reading{"CP1252", "'\xA9'\r\n", "'\xC2\xA9'\r\n"},
                                         Reading{"ISO-8859-2", "\xB1", "\xC4\x85"},
                                         Reading{"KOI8-R", "\xC1", "\xD0\xB0"},
                                         Reading{"windows-1251", "\xC0", "\xD0\x90"}));

// Where a file in the code page reads as a description, its strings hold the characters.
TEST(CodePages, ADescriptionInTheCodePageParses)
{
    // The bytes are converted first and parsed after: 0xFC in the caption becomes the two bytes C3
    // BC, which the parsed string keeps.
    const DescriptionObject root =
        parseDescription(page("windows-1252").toUtf8("object A: B\n  Caption = 'Men\xFC'\nend\n"));
    EXPECT_EQ(root.settings.at(0).value, Value::string("Men\xC3\xBC"));
}

TEST(CodePages, AByteWithoutACharacterIsNamedWhereItStands)
{
    try {
        page("windows-1252").toUtf8("object A: B\n  X = '\xE9\x81'\nend");
        FAIL();
    } catch (const DescriptionError& e) {
        // The column counts one for each source byte here: the text up to the quote fills columns
        // 1 to 7, 0xE9 is 8 and 0x81 is 9. Counted in the UTF-8, where 0xE9 takes two bytes, it
        // would be 10.
        EXPECT_EQ(e.pos(), (SourcePos{2, 9}));
        EXPECT_NE(std::string(e.what()).find("the byte 0x81 has no character in windows-1252"), std::string::npos)
            << e.what();
    }
}

TEST(CodePages, OnlySingleByteCodePagesThatKeepAscii)
{
    // IBM037 is single-byte too, but as an EBCDIC page it has its letters at other bytes than
    // ASCII, hence a reason of its own.
    for (const auto& [name, why] : {std::pair{"NO-SUCH-PAGE", "iconv knows no code page NO-SUCH-PAGE"},
                                    std::pair{"UTF-16", "UTF-16 is not a single-byte code page"},
                                    std::pair{"UTF-8", "UTF-8 is not a single-byte code page"},
                                    std::pair{"SHIFT_JIS", "SHIFT_JIS is not a single-byte code page"},
                                    std::pair{"IBM037", "IBM037 is not a single-byte code page that keeps ASCII"}}) {
        std::string reason;
        EXPECT_FALSE(CodePage::find(name, reason).has_value()) << name;
        EXPECT_NE(reason.find(why), std::string::npos) << reason;
    }
}

} // namespace
