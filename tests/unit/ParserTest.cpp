// SPDX-License-Identifier: LGPL-2.1-or-later
#include "description/Parser.h"
#include "description/DescriptionError.h"
#include "description/Validation.h"

#include <gtest/gtest.h>

using namespace quelt::desc;

namespace {

// Checks what parseDescription makes of single values, of a small object tree and of broken text.
// Value rows go through valueOf, which wraps the text as setting X of a form and hands back the
// parsed Value to compare; error rows check the position and message of the DescriptionError
// thrown. Both tables are gtest parameters, so each row runs as a test of its own. The remaining
// tests cover repeated settings, positions after multi-byte characters, the nesting limit and
// generated text.
Value valueOf(const std::string& text)
{
    // The text goes in as it stands, so a value may span lines; 'end' gets a line of its own and
    // closes the object whatever the value's last line holds.
    const DescriptionObject root = parseDescription("object A: TForm1\n  X = " + text + "\nend\n");
    // ASSERT_EQ cannot be used in a function that returns a value. After a failed EXPECT_EQ the
    // function goes on, and at(0) throws on an empty list instead of reading past it.
    EXPECT_EQ(root.settings.size(), 1u);
    return root.settings.at(0).value;
}

// Holds just a pointer to the text, which is enough because the rows pass string literals.
struct ValueCase {
    const char* text;
    Value expected;
};

// Adds nothing to TestWithParam; the class name is what ties the TEST_P body to its table of rows.
class ParserValues : public testing::TestWithParam<ValueCase> {};

TEST_P(ParserValues, ReadsEveryFormOfValue)
{
    EXPECT_EQ(valueOf(GetParam().text), GetParam().expected) << GetParam().text;
}

// "#55357#56832" is a surrogate pair: 0xD83D and 0xDE00 join to U+1F600, stored as the four bytes
// F0 9F 98 80. Binary digits pair up across spaces and line breaks, so "0 1F", "F" and "0aBc" give
// 01 FF 0A BC. The smallest integer has a magnitude one above INT64_MAX, so the sign must count in
// the range check. The literal "\xC3\xA9" ends before "cole" because 'c' is a hexadecimal digit
// and would be taken into the escape.
INSTANTIATE_TEST_SUITE_P(
    Forms, ParserValues,
    testing::Values(ValueCase{"8", Value::integer(8)}, ValueCase{"-11", Value::integer(-11)},
                    ValueCase{"- 11", Value::integer(-11)}, ValueCase{"$4052", Value::integer(0x4052)},
                    ValueCase{"-9223372036854775808", Value::integer(INT64_MIN)},
                    ValueCase{"bsDialog", Value::identifier("bsDialog")}, ValueCase{"True", Value::boolean(true)},
                    ValueCase{"false", Value::boolean(false)}, ValueCase{"'OK'", Value::string("OK")},
                    ValueCase{"''", Value::string("")}, ValueCase{"'Don''t resize'", Value::string("Don't resize")},
                    ValueCase{"'a'#13#10'b'", Value::string("a\r\nb")}, ValueCase{"#39'x'#39", Value::string("'x'")},
                    ValueCase{"'Black & White '", Value::string("Black & White ")},
                    ValueCase{"#233'cole'", Value::string("\xC3\xA9"
                                                          "cole")},
                    ValueCase{"#55357#56832", Value::string("\xF0\x9F\x98\x80")},
                    ValueCase{"'one ' +\n   'two'", Value::string("one two")}, ValueCase{"[]", Value::set({})},
                    ValueCase{"[biSystemMenu, biHelp]", Value::set({"biSystemMenu", "biHelp"})},
                    ValueCase{"(\n 'a'\n 'b c'\n '')", Value::stringList({"a", "b c", ""})},
                    ValueCase{"()", Value::stringList({})},
                    ValueCase{"{\n 0001FF\n 10 }", Value::binary({0x00, 0x01, 0xFF, 0x10})},
                    ValueCase{"{0 1F\n F 0aBc}", Value::binary({0x01, 0xFF, 0x0A, 0xBC})},
                    ValueCase{"{}", Value::binary({})},
                    // a real's type suffix also after a whole number's digits
                    ValueCase{"5s", Value::real(5, 's')}, ValueCase{"12c", Value::real(12, 'c')},
                    ValueCase{"45000d", Value::real(45000, 'd')}, ValueCase{"-7S", Value::real(-7, 's')},
                    ValueCase{"(1s 2)", Value::list({Value::real(1, 's'), Value::integer(2)})},
                    // a value may stand on the line after its '='
                    ValueCase{"\n    'x'", Value::string("x")}));

// The text uses CRLF line ends, which must count as one line break each for the positions below to
// hold.
TEST(Parser, ReadsObjectsSettingsAndChildrenInOrder)
{
    const DescriptionObject root = parseDescription("object Form1: TForm1\r\n"
                                                    "  Caption = 'quelt! 1.00'\r\n"
                                                    "  Font.Height = -11\r\n"
                                                    "  object Shape1: TShape\r\n"
                                                    "    Left = 1\r\n"
                                                    "  end\r\n"
                                                    "  object MainMenu1: TMainMenu\r\n"
                                                    "    object File: TMenuItem\r\n"
                                                    "      Caption = '&File'\r\n"
                                                    "    end\r\n"
                                                    "  end\r\n"
                                                    "end\r\n");
    EXPECT_EQ(root.name, "Form1");
    EXPECT_EQ(root.kind, "TForm1");
    // ASSERT rather than EXPECT, since the next lines index the list and must not run if it is
    // shorter.
    ASSERT_EQ(root.settings.size(), 2u);
    EXPECT_EQ(root.settings[1].name, "Font.Height");
    // The dotted name is one setting, placed where its first letter stands: third line, after two
    // spaces.
    EXPECT_EQ(root.settings[1].pos, (SourcePos{3, 3}));
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].name, "Shape1");
    // The at(0) throws if MainMenu1 has no child, so the plain [0] further down is reached just
    // when one exists.
    EXPECT_EQ(root.children[1].children.at(0).kind, "TMenuItem");
    ASSERT_EQ(root.children[1].children[0].settings.size(), 1u);
    EXPECT_EQ(root.children[1].children[0].settings[0].value, Value::string("&File"));
    // File is a grandchild of the root, so the search has to go below the direct children.
    // Comparing addresses shows that the result points into this tree and not to a copy.
    EXPECT_EQ(root.findDescendant("File"), &root.children[1].children[0]);
    EXPECT_EQ(root.findDescendant("Nothing"), nullptr);
}

// The two names differ in case as well as in value, so the lookup by SettingId must treat Left and
// left as one setting and give the later value, 2.
TEST(Parser, TheLastStoredValueOfASettingIsTheOneFound)
{
    DescriptionObject root = parseDescription("object A: TForm1\n Left = 1\n left = 2\nend");
    validateDescription(root, "TForm1");
    EXPECT_EQ(root.find(SettingId::Left)->value, Value::integer(2));
}

// Line and column count from 1. The message is a fragment looked for anywhere in what(), so a row
// may give just the telling part of it.
struct ErrorCase {
    const char* text;
    int line;
    int column;
    const char* message;
};

class ParserErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ParserErrors, NameLineAndColumn)
{
    const ErrorCase& c = GetParam();
    try {
        parseDescription(c.text);
        // FAIL() records the failure and returns from the test, so a text that parses does not
        // reach the checks in the handler.
        FAIL() << "no error for: " << c.text;
    } catch (const DescriptionError& e) {
        EXPECT_EQ(e.pos(), (SourcePos{c.line, c.column})) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).rfind(
                      "line " + std::to_string(c.line) + ", column " + std::to_string(c.column) + ": ", 0),
                  0u)
            << e.what();
    }
}

// Where a fault is placed depends on its kind. In "{0G}" the bad digit itself is named, column 9;
// in "{ABC}" the odd count shows at the closing brace, column 11; a bad number or character code
// is named where it starts, column 7. An open string is reported at the end of its line, column
// 12, and a missing value right behind the '=', column 6, even when spaces follow. Code 1114112 is
// one above U+10FFFF, and 56832 is the second half of a surrogate pair without its first.
INSTANTIATE_TEST_SUITE_P(
    Faults, ParserErrors,
    testing::Values(
        ErrorCase{"", 1, 1, "expected 'object'"}, ErrorCase{"objet A: B\nend", 1, 1, "expected 'object'"},
        ErrorCase{"object A B\nend", 2, 1, "expected '=' after the setting's name"},
        ErrorCase{"object A:\nend", 2, 1, "expected the object's kind, found the keyword 'end'"},
        ErrorCase{"object A: B\n  X 1\nend", 2, 5, "expected '='"},
        ErrorCase{"object A: B\n  X = 'open\nend", 2, 12, "unterminated string"},
        ErrorCase{"object A: B\n  X = [a b]\nend", 2, 10, "expected ',' or ']'"},
        ErrorCase{"object A: B\n  X = {0G}\nend", 2, 9, "hexadecimal digit"},
        ErrorCase{"object A: B\n  X = {ABC}\nend", 2, 11, "odd number"},
        ErrorCase{"object A: B\n  X = 1.\nend", 2, 7, "digits after the decimal point"},
        ErrorCase{"object A: B\n  X = 99999999999999999999\nend", 2, 7, "out of range"},
        ErrorCase{"object A: B\n  X = #1114112\nend", 2, 7, "character code out of range"},
        ErrorCase{"object A: B\n  X = #56832\nend", 2, 7, "surrogate"},
        ErrorCase{"object A: B\n  X = <item end\nend", 3, 1, "expected 'item' or '>'"},
        ErrorCase{"object A: B\n  X = 'a' +\nend", 3, 1, "expected a string after '+'"},
        ErrorCase{"object A: B\nend\nobject C: D\nend", 3, 1, "unexpected text"},
        ErrorCase{"inherited A: B\n", 2, 1, "missing 'end' of object 'A'"},
        ErrorCase{"object A: B\n  X = ('a' 1\nend", 3, 1, "missing ')' of a list, found the keyword 'end'"},
        // letters after a number are its fault, not the next setting's
        ErrorCase{"object A: B\n  X = 5q\n  Y = 1\nend", 2, 7, "'5q' is not a number"},
        ErrorCase{"object A: B\n  X = 2.5sx\nend", 2, 7, "'2.5sx' is not a number"},
        ErrorCase{"object A: B\n  X = $FFz\nend", 2, 7, "'$FFz' is not a number"},
        // names are ASCII, wherever the letter beyond it stands
        ErrorCase{"object A: B\n  Cap\xC3\xA7\xC3\xA3o = 'x'\nend", 2, 6,
                  "names are ASCII identifiers (letters A to Z, digits and '_'), found '\xC3\xA7'"},
        ErrorCase{"object A: B\n  \xC3\xA7 = 1\nend", 2, 3, "names are ASCII identifiers"},
        ErrorCase{"object \xC3\x81: B\nend", 1, 8, "names are ASCII identifiers"},
        ErrorCase{"object A: B\n  X = [a, \xC3\xA9]\nend", 2, 11, "names are ASCII identifiers"},
        ErrorCase{"object A: B\n  X = <item \xC3\xA9 = 1 end>\nend", 2, 13, "names are ASCII identifiers"},
        ErrorCase{"object A: B\n  \xE9 = 1\nend", 2, 3, "found the byte 0xE9, which is not UTF-8"},
        // a keyword is named whole
        ErrorCase{"object A: B\n  X = <item end\nend", 3, 1,
                  "expected 'item' or '>' in a collection, found the keyword 'end'"},
        ErrorCase{"object A: B\n  X = [a, end\nend", 2, 11, "found the keyword 'end'"},
        // binary data left open: the next line's "end" is not read as digits
        ErrorCase{"object A: B\n  X = {0011\nend", 3, 1, "missing '}' of binary data, found the keyword 'end'"},
        ErrorCase{"object A: B\n  X = {0011\n  object C: D\n  end\nend", 3, 3,
                  "missing '}' of binary data, found the keyword 'object'"},
        ErrorCase{"object A: B\n  X = {0011\n  Y = 1\nend", 3, 3, "expected a hexadecimal digit"},
        // a setting without its value is reported on its own line
        ErrorCase{"object A: B\n  A =\n  B = 1\nend", 2, 6, "expected a value after '='"},
        ErrorCase{"object A: B\n  A =\nend", 2, 6, "expected a value after '='"},
        ErrorCase{"object A: B\n  A =  \n", 2, 6, "expected a value after '='"},
        ErrorCase{"object A: B\n  A = end\nend", 2, 7, "expected a value, found the keyword 'end'"},
        // columns count characters: after 'ção' the '1' is the 15th
        ErrorCase{"object A: B\n  X = '\xC3\xA7\xC3\xA3o' + 1\nend", 2, 15, "expected a string after '+', found '1'"}));

// Columns go on from one position to the next of a line, over characters of any length.
TEST(Parser, PositionsCountCharactersAlongALine)
{
    const DescriptionObject root =
        parseDescription("object A: B X = '\xC3\xA9\xF0\x9F\x98\x80' Y = 'a'\n  +\n 'b' Z = 1\nend");
    ASSERT_EQ(root.settings.size(), 3u);
    EXPECT_EQ(root.settings[0].pos, (SourcePos{1, 13}));
    // Between the quotes stand two characters in six bytes. Counting characters puts Y at column
    // 22; counting bytes would give 26.
    EXPECT_EQ(root.settings[1].pos, (SourcePos{1, 22}));
    // The joined string runs over three lines, so the position must follow it to the third, where
    // Z is the sixth character.
    EXPECT_EQ(root.settings[2].pos, (SourcePos{3, 6}));
}

TEST(Parser, RefusesNestingDeeperThanAnyWindowNeeds)
{
    std::string text;
    // One object opens on each line, so the line number of the error equals the level that was
    // refused.
    for (int i = 0; i < 100; ++i)
        text += "object A" + std::to_string(i) + ": TGroupBox\n";
    // With the objects closed again, depth is the one fault left in the text.
    for (int i = 0; i < 100; ++i)
        text += "end\n";
    try {
        parseDescription(text);
        FAIL();
    } catch (const DescriptionError& e) {
        EXPECT_NE(std::string(e.what()).find("nested too deeply"), std::string::npos);
        // 64 levels are accepted and the 65th is refused, at the line that opens it.
        EXPECT_EQ(e.pos().line, 65);
    }
}

// Any text, however broken, ends in a description or a DescriptionError.
TEST(Parser, SurvivesArbitraryText)
{
    const std::string alphabet = "object end A: TForm1 = ' # $ [ ] ( ) { } , + - 0 9 F \n\t";
    // A fixed seed gives the same texts in each run, so a failing round can be repeated.
    std::uint32_t state = 12345;
    // A linear congruential generator: unsigned arithmetic wraps at 2^32, which serves as its
    // modulus.
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    for (int round = 0; round < 3000; ++round) {
        // A valid first line takes the random characters into the object's body; without it, most
        // rounds would already end at the missing 'object'.
        std::string text = "object A: TForm1\n";
        const int length = int(next() % 60);
        for (int i = 0; i < length; ++i)
            text += alphabet[next() % alphabet.size()];
        // Either outcome passes. An exception of another type is not caught here and gtest reports
        // it as a failure.
        try {
            parseDescription(text);
        } catch (const DescriptionError&) {
        }
    }
}

} // namespace
