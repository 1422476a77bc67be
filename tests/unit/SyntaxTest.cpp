// SPDX-License-Identifier: LGPL-2.1-or-later
// The whole text syntax: every construct a form designer writes is read into
// the model with its minimal input; each malformed variant fails naming line
// and column; validation refuses what the program's windows do not have; the
// formatter's text reads back as the same tree.
#include "description/DescriptionError.h"
#include "description/Formatter.h"
#include "description/Limits.h"
#include "description/Parser.h"
#include "description/Validation.h"
#include "kit/model/DescriptionSource.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quelt::desc;

namespace {

// Runs parseDescription, validateDescription and formatDescription over tables of short texts and
// over texts built to meet a size limit exactly. The builders setting, item and object make the
// expected trees and leave positions at their defaults, so the comparisons hold only while they
// disregard positions. Expected faults go through expectError, which runs a given step and checks
// the DescriptionError it throws. The limit tests pair a text at the bound, which must pass, with
// one just beyond it; the round-trip tests feed the formatter's text back to the parser.
Setting setting(std::string name, Value value) { return Setting{std::move(name), std::move(value), {}, {}}; }

// An index of nullopt stands for an item written without brackets, which is not the same as "item
// [0]"; SameContentTellsTreesApart relies on that difference.
CollectionItem item(std::vector<Setting> settings, std::optional<std::int64_t> index = std::nullopt)
{
    return CollectionItem{index, std::move(settings), {}};
}

Value valueOf(const std::string& text)
{
    const DescriptionObject root = parseDescription("object A: TForm1\n  X = " + text + "\nend\n");
    EXPECT_EQ(root.settings.size(), 1u) << text;
    // A text that yields no setting has already recorded a failure; returning a default Value lets
    // the caller's comparison still run and print its row.
    return root.settings.empty() ? Value() : root.settings[0].value;
}

// The unnamed namespace keeps this type apart from the ValueCase of the parser tests, so both
// files can be linked into one program.
struct ValueCase {
    const char* text;
    Value expected;
};

// gtest registers suites by name for the whole program, hence a name that differs from the
// ParserValues suite.
class SyntaxValues : public testing::TestWithParam<ValueCase> {};

TEST_P(SyntaxValues, ReadIntoTheModel) { EXPECT_EQ(valueOf(GetParam().text), GetParam().expected) << GetParam().text; }

// The items decide which kind of list results: strings alone, or no items, give a stringList,
// anything else a list. So "((1) ())" is a list holding a list and an empty stringList. A '+'
// joins strings inside one item, which makes "('a' 'b' + 'c')" two items, "a" and "bc". A decimal
// point makes a number real even when the fraction is zero, as in the row for 100.
INSTANTIATE_TEST_SUITE_P(
    Constructs, SyntaxValues,
    testing::Values(
        // collections
        ValueCase{"<\n item\n  Width = 50\n end>", Value::collection({item({setting("Width", Value::integer(50))})})},
        ValueCase{"<>", Value::collection({})},
        ValueCase{"<item end item [3] A.B = 'x' C = (1 2) end>",
                  Value::collection({item({}), item({setting("A.B", Value::string("x")),
                                                     setting("C", Value::list({Value::integer(1), Value::integer(2)}))},
                                                    3)})},
        ValueCase{
            "<item Sub = <item N = 1 end> end>",
            Value::collection({item({setting("Sub", Value::collection({item({setting("N", Value::integer(1))})}))})})},
        ValueCase{"<ITEM END>", Value::collection({item({})})},
        // lists of anything
        ValueCase{"(400 300)", Value::list({Value::integer(400), Value::integer(300)})},
        ValueCase{"(1 0 0 'Title')",
                  Value::list({Value::integer(1), Value::integer(0), Value::integer(0), Value::string("Title")})},
        ValueCase{"('Title' 1)", Value::list({Value::string("Title"), Value::integer(1)})},
        ValueCase{"(True bsDialog -1.5 [a] {FF})",
                  Value::list({Value::boolean(true), Value::identifier("bsDialog"), Value::real(-1.5),
                               Value::set({"a"}), Value::binary({0xFF})})},
        ValueCase{"((1) ())", Value::list({Value::list({Value::integer(1)}), Value::stringList({})})},
        ValueCase{"('a' 'b' + 'c')", Value::stringList({"a", "bc"})},
        // real numbers
        ValueCase{"100.000000000000000000", Value::real(100)}, ValueCase{"1.5E3", Value::real(1500)},
        ValueCase{"1.5e+3", Value::real(1500)}, ValueCase{"2E-2", Value::real(0.02)},
        ValueCase{"-0.25", Value::real(-0.25)}, ValueCase{"- 0.25", Value::real(-0.25)},
        ValueCase{"2.5s", Value::real(2.5, 's')}, ValueCase{"12.5c", Value::real(12.5, 'c')},
        ValueCase{"45000.5d", Value::real(45000.5, 'd')},
        // strings: UTF-8 as it is written
        ValueCase{"'\xC2\xA9 2024 \xE2\x82\xAC \xF0\x9F\x98\x80'",
                  Value::string("\xC2\xA9 2024 \xE2\x82\xAC \xF0\x9F\x98\x80")}));

// The expected tree comes from a function, because a tree with children takes several statements
// to build; it is called inside the test, not while the table is being set up.
struct ObjectCase {
    const char* text;
    std::function<DescriptionObject()> expected;
};

// Settings and children start empty and are pushed by the caller. An object written without a name
// is given an empty string, and a missing index stays nullopt, apart from an index of 0.
DescriptionObject object(ObjectForm form, std::string name, std::string kind,
                         std::optional<std::int64_t> index = std::nullopt)
{
    DescriptionObject o;
    o.form = form;
    o.name = std::move(name);
    o.kind = std::move(kind);
    o.childIndex = index;
    return o;
}

class SyntaxObjects : public testing::TestWithParam<ObjectCase> {};

TEST_P(SyntaxObjects, ReadIntoTheModel)
{
    const DescriptionObject expected = GetParam().expected();
    const DescriptionObject parsed = parseDescription(GetParam().text);
    // gtest evaluates the streamed text only when the check fails, so the formatter runs here just
    // to show what was read.
    EXPECT_TRUE(sameContent(parsed, expected)) << GetParam().text << "\nread as:\n" << formatDescription(parsed);
}

// A byte-order mark before the first word leaves no trace in the tree, and keywords are accepted
// in upper case.
INSTANTIATE_TEST_SUITE_P(
    Constructs, SyntaxObjects,
    testing::Values(
        ObjectCase{"inherited Form1: TForm1\nend", [] { return object(ObjectForm::Inherited, "Form1", "TForm1"); }},
        ObjectCase{"inline Frame1: TFrame1\nend", [] { return object(ObjectForm::Inline, "Frame1", "TFrame1"); }},
        ObjectCase{"object F: TForm1\n  inherited Label1: TLabel [0]\n    Left = 1\n  end\n"
                   "  inline Frame2: TFrame [12]\n  end\nend",
                   [] {
                       auto root = object(ObjectForm::Object, "F", "TForm1");
                       auto label = object(ObjectForm::Inherited, "Label1", "TLabel", 0);
                       // The setting has to be added before the push_back below, which stores a
                       // copy of label.
                       label.settings.push_back(setting("Left", Value::integer(1)));
                       root.children.push_back(label);
                       root.children.push_back(object(ObjectForm::Inline, "Frame2", "TFrame", 12));
                       return root;
                   }},
        ObjectCase{"object F: TForm1\n  object TAdapterDefaultActions\n  end\nend",
                   [] {
                       auto root = object(ObjectForm::Object, "F", "TForm1");
                       // A single word after 'object', with no colon, is the kind; the name stays
                       // empty.
                       root.children.push_back(object(ObjectForm::Object, "", "TAdapterDefaultActions"));
                       return root;
                   }},
        ObjectCase{"object TDataModule [2]\nend", [] { return object(ObjectForm::Object, "", "TDataModule", 2); }},
        ObjectCase{"\xEF\xBB\xBFobject F: TForm1\nend", [] { return object(ObjectForm::Object, "F", "TForm1"); }},
        ObjectCase{"INHERITED F: TForm1\n  INLINE G: TFrame\n  END\nEND", [] {
                       auto root = object(ObjectForm::Inherited, "F", "TForm1");
                       root.children.push_back(object(ObjectForm::Inline, "G", "TFrame"));
                       return root;
                   }}));

// The text is the parser's input in the tables, but in the limit tests it is just a label for the
// failure message, as the real input there can run to megabytes.
struct ErrorCase {
    const char* text;
    int line;
    int column;
    const char* message;
};

// Takes the step to run as a function, so that parsing alone and parsing followed by validation
// are checked in the same way. It returns void because FAIL() needs that. An exception that is not
// a DescriptionError passes through and fails the test in gtest.
void expectError(const ErrorCase& c, const std::function<void()>& run)
{
    try {
        run();
        FAIL() << "no error for: " << c.text;
    } catch (const DescriptionError& e) {
        // EXPECT in both checks, so a wrong position does not hide a wrong message.
        EXPECT_EQ(e.pos(), (SourcePos{c.line, c.column})) << c.text << "\n" << e.what();
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

class SyntaxErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(SyntaxErrors, NameLineAndColumn)
{
    // GetParam() is a static member, which is why the lambda can call it without a capture.
    expectError(GetParam(), [] { parseDescription(GetParam().text); });
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, SyntaxErrors,
    testing::Values(
        // collections
        ErrorCase{"object A: B\n  X = <item A = 1>\nend", 2, 18, "expected a setting or 'end' in a collection item"},
        ErrorCase{"object A: B\n  X = <A = 1 end>\nend", 2, 8, "expected 'item' or '>' in a collection, found 'A'"},
        ErrorCase{"object A: B\n  X = <item\n    object C: D\n    end\n  end>\nend", 3, 5,
                  "an object cannot stand inside a collection item"},
        ErrorCase{"object A: B\n  X = <item", 2, 12, "missing 'end' of a collection item"},
        ErrorCase{"object A: B\n  X = <item [x] end>\nend", 2, 14, "expected a whole number in '[' ']', found 'x'"},
        ErrorCase{"object A: B\n  X = <item [1 end>\nend", 2, 16, "expected ']' after the index"},
        // objects: inherited, inline, index, no name
        ErrorCase{"object A: B\n  inherited C: D\n    X 1\n  end\nend", 3, 7, "expected '=' after the setting's name"},
        ErrorCase{"object A: B\n  inline C: D\nend", 3, 4, "missing 'end' of object 'A'"},
        ErrorCase{"object A: B\n  inherited\nend", 3, 1, "expected the object's name or kind, found the keyword 'end'"},
        ErrorCase{"object A: B [1.5]\nend", 1, 14, "expected a whole number in '[' ']'"},
        ErrorCase{"object A: B [1\nend", 2, 1, "expected ']' after the index"},
        ErrorCase{"object TActions\n  X 1\nend", 2, 5, "expected '=' after the setting's name"},
        ErrorCase{"object TActions\n", 2, 1, "missing 'end' of the TActions object"},
        ErrorCase{"object", 1, 7, "expected the object's name or kind, found the end of the text"},
        ErrorCase{"object : B\nend", 1, 8, "expected the object's name or kind, found ':'"},
        // lists
        ErrorCase{"object A: B\n  X = (1 2", 2, 11, "missing ')' of a list"},
        ErrorCase{"object A: B\n  X = (1 =)\nend", 2, 10, "expected a value, found '='"},
        // real numbers: the fault is reported where the number starts
        ErrorCase{"object A: B\n  X = 1.\nend", 2, 7, "expected digits after the decimal point"},
        ErrorCase{"object A: B\n  X = -1.5E\nend", 2, 7, "expected the digits of a number's exponent"},
        ErrorCase{"object A: B\n  X = (0 12.5e+)\nend", 2, 10, "expected the digits of a number's exponent"},
        ErrorCase{"object A: B\n  X = 1E999\nend", 2, 7, "number out of range"},
        ErrorCase{"object A: B\n  X = $1F.5\nend", 2, 7, "a hexadecimal number is a whole number"},
        // a byte-order mark, then a fault: columns count after the mark
        ErrorCase{"\xEF\xBB\xBFobjet A: B\nend", 1, 1, "expected 'object'"},
        ErrorCase{"\xEF\xBB\xBF object A B\nend", 2, 1, "expected '='"},
        // text that is not UTF-8 is refused where it starts
        ErrorCase{"object A: B\n  X = '\xA9 2024'\nend", 2, 8, "the byte 0xA9, which is not UTF-8"},
        ErrorCase{"object A: B\n  X = 'caf\xE9'\nend", 2, 11, "the byte 0xE9"},
        ErrorCase{"object A: B\n  X = 'ab\xC0\xAF'\nend", 2, 10, "the byte 0xC0"},          // overlong
        ErrorCase{"object A: B\n  X = '\xED\xA0\x80'\nend", 2, 8, "the byte 0xED"},         // a surrogate
        ErrorCase{"object A: B\n  X = '\xF4\x90\x80\x80'\nend", 2, 8, "the byte 0xF4"},     // beyond U+10FFFF
        ErrorCase{"object A: B\n  X = '\xE2\x82'\nend", 2, 8, "the byte 0xE2"},             // cut short
        ErrorCase{"object A: B\n  X = ('ok' '\xC3\xA9\x80')\nend", 2, 15, "the byte 0x80"}, // a lone continuation
        ErrorCase{"object A: B\n  X = '\xC3\xA9' + '\xFF'\nend", 2, 14, "the byte 0xFF"}));

// What the text syntax has and the program's windows do not: refused by
// validation, naming line and column.
class SyntaxRefused : public testing::TestWithParam<ErrorCase> {};

TEST_P(SyntaxRefused, ByValidationNamingLineAndColumn)
{
    // Parsing runs inside the checked step too. If the parser itself refused the text, the handler
    // would catch that as well, and the message check would tell the two apart.
    expectError(GetParam(), [] {
        DescriptionObject root = parseDescription(GetParam().text);
        validateDescription(root, "TForm9");
    });
}

// Rows place the same fault on the window, on its child and on a grandchild, so a check made at
// one level alone would be noticed. A wrong value is placed at its setting's name, not at the
// value: "Left = 8.5" is reported at column 5, where Left starts. The list "('a' 1)" parses, but
// its number keeps it from being a string list.
INSTANTIATE_TEST_SUITE_P(
    Constructs, SyntaxRefused,
    testing::Values(
        ErrorCase{"inherited Form9: TForm9\nend", 1, 1, "Form9 is an inherited object"},
        ErrorCase{"object Form9: TForm9\n  inherited B: TButton\n  end\nend", 2, 3, "B is an inherited object"},
        ErrorCase{"object Form9: TForm9\n  object G: TGroupBox\n    inline F: TFrame\n    end\n  end\nend", 3, 5,
                  "F is an inline object"},
        ErrorCase{"object Form9: TForm9\n  object B: TButton [0]\n  end\nend", 2, 3, "B has a child-order index [0]"},
        ErrorCase{"object Form9: TForm9 [1]\nend", 1, 1, "Form9 has a child-order index [1]"},
        ErrorCase{"object TForm9\nend", 1, 1, "an object of kind TForm9 without a name"},
        ErrorCase{"object Form9: TForm9\n  object TButton\n  end\nend", 2, 3,
                  "an object of kind TButton without a name"},
        ErrorCase{"object Form9: TForm9\n  object G: TGroupBox\n    object TButton\n    end\n  end\nend", 3, 5,
                  "an object of kind TButton without a name"},
        ErrorCase{"object Form9: TForm9\n  object B: TButton\n    Caption = <>\n  end\nend", 3, 5,
                  "B.Caption must be a string, not <0 items>"},
        ErrorCase{"object Form9: TForm9\n  Panels = <\n    item\n    end>\nend", 2, 3, "unknown setting Panels"},
        ErrorCase{"object Form9: TForm9\n  object B: TButton\n    Left = 8.5\n  end\nend", 3, 5,
                  "B.Left must be a whole number, not 8.5"},
        ErrorCase{"object Form9: TForm9\n  object C: TComboBox\n    Items.Strings = ('a' 1)\n  end\nend", 3, 5,
                  "C.Items.Strings must be a string list, not ('a' 1)"},
        ErrorCase{"object Form9: TForm9\n  object B: TButton\n    Width = (75)\n  end\nend", 3, 5,
                  "B.Width must be a whole number, not (75)"}));

// What a description may ask a window's build to hold.
TEST(SyntaxLimits, CellsOfAllGridsTogether)
{
    const auto grid = [](const std::string& name, const std::string& cols, const std::string& rows) {
        return "  object " + name + ": TStringGrid\n    ColCount = " + cols + "\n    RowCount = " + rows + "\n  end\n";
    };
    // 10,000 x 10,000 is within each count's range: their product is refused, at the count that passes it.
    expectError(
        {"10000 x 10000", 4, 5, "G holds 10000 x 10000 cells: the grids of a window hold at most 1000000 cells"}, [&] {
            DescriptionObject root = parseDescription("object Form9: TForm9\n" + grid("G", "10000", "10000") + "end");
            validateDescription(root, "TForm9");
        });
    // Each within the bound, the two together not: the second grid is named.
    expectError({"two grids", 8, 5, "H holds 1000 x 501 cells"}, [&] {
        DescriptionObject root = parseDescription("object Form9: TForm9\n" + grid("G", "1000", "500") +
                                                  grid("H", "1000", "501") + "  object I: TStringGrid\n  end\nend");
        validateDescription(root, "TForm9");
    });
    // The bound itself is allowed.
    DescriptionObject atBound = parseDescription("object Form9: TForm9\n" + grid("G", "1000", "1000") + "end");
    EXPECT_NO_THROW(validateDescription(atBound, "TForm9"));
}

TEST(SyntaxLimits, ObjectsOfOneDescription)
{
    // The window is an object too, so n buttons make n + 1 objects. That is why the passing case
    // asks for one button less than the bound.
    const auto withButtons = [](std::size_t n) {
        std::string t = "object Form9: TForm9\n";
        for (std::size_t i = 0; i < n; ++i)
            t += "object B" + std::to_string(i) + ": TButton\nend\n";
        return t + "end\n";
    };
    DescriptionObject atBound = parseDescription(withButtons(Limits::kObjects - 1));
    EXPECT_NO_THROW(validateDescription(atBound, "TForm9"));
    const int line = int(Limits::kObjects) * 2; // the window's line, then two for each button before it
    expectError({"too many", line, 1, "a window's description holds at most 20000 objects"}, [&] {
        // The button with number 19999 is the 20001st object, the first beyond the bound. Its line
        // is 2 + 2 * 19999 = 40000, the value computed above.
        DescriptionObject root = parseDescription(withButtons(Limits::kObjects));
        validateDescription(root, "TForm9");
    });
}

TEST(SyntaxLimits, PictureBytesOfOneWindow)
{
    // Binary data is written as two hexadecimal digits a byte, hence twice as many characters as
    // bytes.
    const auto picture = [](std::size_t bytes) { return std::string(bytes * 2, 'A'); };
    // Each picture stays well within the bound by itself, so the failing case shows that the bytes
    // are added up over the window and its children.
    const std::size_t half = Limits::kPictureBytes / 2;
    const auto text = [&](std::size_t second) {
        return "object Form9: TForm9\n  Icon.Data = {" + picture(half) + "}\n  object B: TBitBtn\n    Glyph.Data = {" +
               picture(second) + "}\n  end\nend";
    };
    DescriptionObject atBound = parseDescription(text(half));
    EXPECT_NO_THROW(validateDescription(atBound, "TForm9"));
    expectError({"one byte more", 4, 5, "B.Glyph.Data: the pictures of a window hold at most 4194304 bytes"}, [&] {
        DescriptionObject root = parseDescription(text(half + 1));
        validateDescription(root, "TForm9");
    });
}

TEST(SyntaxLimits, NestingOfObjectsListsAndCollections)
{
    const auto nested = [](const std::string& open, const std::string& close, int n) {
        std::string t = "object A: B\n  X = ";
        for (int i = 0; i < n; ++i)
            t += open;
        for (int i = 0; i < n; ++i)
            t += close;
        return t + "\nend";
    };
    // The object is the first level, its setting's value the second.
    EXPECT_NO_THROW(parseDescription(nested("(", ")", Limits::kDepth - 1)));
    // List number k opens at column 6 + k. The object being the first level, list number 64 would
    // be the 65th level, and it stands at column 70.
    expectError({"lists", 2, 7 + Limits::kDepth - 1, "lists are nested too deeply"},
                [&] { parseDescription(nested("(", ")", Limits::kDepth)); });
    // A collection takes two levels, its own and its item's: the item at level 64 is refused.
    expectError({"collections", 2, 8 + 31 * 10, "collection items are nested too deeply"},
                [&] { parseDescription(nested("<item Y = ", " end>", 100)); });
    // Lists under objects: the objects' levels count too.
    std::string deep;
    for (int i = 0; i < Limits::kDepth - 1; ++i)
        deep += "object A: B\n";
    expectError({"list under objects", Limits::kDepth, 6, "lists are nested too deeply"},
                [&] { parseDescription(deep + "X = ((1))\nend"); });
}

// The text itself is bounded, each bound allowed and one more refused where it is passed.
TEST(SyntaxLimits, StringsListsAndText)
{
    const std::string head = "object A: B\n  X = ";
    // Reserves the final size first, as the results are large: the collection row repeats nine
    // characters over a million times.
    const auto repeated = [](const std::string& part, std::size_t n) {
        std::string t;
        t.reserve(part.size() * n);
        for (std::size_t i = 0; i < n; ++i)
            t += part;
        return t;
    };
    // The value is a function of n, so that one row serves for both the text at the bound and the
    // text one beyond it.
    struct Bound {
        const char* what;
        std::function<std::string(std::size_t)> value; // the value of X holding n of the bounded things
        std::size_t bound;
        int column; // where one more is refused
        const char* message;
    };
    // Splits the joined string so that neither part passes the bound; just their sum does, which
    // shows that the limit applies to the joined result.
    const std::size_t half = Limits::kStringBytes / 2;
    // Items are refused where the first one too many starts. The first stands at column 8 and each
    // takes a fixed width, so with "1 " the item after 1048576 others is at 8 + 2 * 1048576 =
    // 2097160. Strings are reported at their start, column 7, also when the excess comes from a
    // later part. In the row "codes" the "#9" adds one byte to n - 1 letters, so the length is
    // again n.
    const Bound bounds[] = {
        {"string", [](std::size_t n) { return "'" + std::string(n, 'a') + "'"; }, Limits::kStringBytes, 7,
         "a string holds at most 4194304 bytes"},
        {"joined string",
         [&](std::size_t n) { return "'" + std::string(half, 'a') + "' + '" + std::string(n - half, 'b') + "'"; },
         Limits::kStringBytes, 7, "a string holds at most"},
        {"codes", [&](std::size_t n) { return "'" + std::string(n - 1, 'a') + "'#9"; }, Limits::kStringBytes, 7,
         "a string holds at most"},
        {"list", [&](std::size_t n) { return "(" + repeated("1 ", n) + ")"; }, Limits::kListItems,
         8 + 2 * int(Limits::kListItems), "a list holds at most 1048576 items"},
        {"string list", [&](std::size_t n) { return "(" + repeated("'' ", n) + ")"; }, Limits::kListItems,
         8 + 3 * int(Limits::kListItems), "a list holds at most"},
        {"set", [&](std::size_t n) { return "[a" + repeated(", a", n - 1) + "]"; }, Limits::kListItems,
         8 + 3 * int(Limits::kListItems), "a set holds at most"},
        {"collection", [&](std::size_t n) { return "<" + repeated("item end ", n) + ">"; }, Limits::kListItems,
         8 + 9 * int(Limits::kListItems), "a collection holds at most"},
    };
    // The text at the bound has to pass first; otherwise the error expected from the longer one
    // could come from a bound set too low.
    for (const Bound& b : bounds) {
        EXPECT_NO_THROW(parseDescription(head + b.value(b.bound) + "\nend")) << b.what;
        expectError({b.what, 2, b.column, b.message}, [&] { parseDescription(head + b.value(b.bound + 1) + "\nend"); });
    }
    // The whole text: binary data on one line, up to the last byte allowed.
    const std::string tail = "}\nend\n";
    // Builds a text of exactly the given number of bytes: the digits fill what the head, the brace
    // and the tail leave. Binary data refuses an odd number of digits, so one of them then becomes
    // a space, which keeps the length. For the bound this happens: 33554432 - 18 - 1 - 6 =
    // 33554407 is odd.
    const auto text = [&](std::size_t bytes) {
        std::string digits(bytes - head.size() - 1 - tail.size(), 'A');
        if (digits.size() % 2 != 0)
            digits[0] = ' ';
        return head + "{" + digits + tail;
    };
    EXPECT_NO_THROW(parseDescription(text(Limits::kTextBytes)));
    expectError({"text", 4, 1, "a description holds at most 33554432 bytes"},
                [&] { parseDescription(text(Limits::kTextBytes) + "\n"); });
}

// Reading the formatted text back gives the same tree, and formatting that again the same text.
class RoundTrip : public testing::TestWithParam<const char*> {};

TEST_P(RoundTrip, FormattedTextReadsAsTheSameTree)
{
    // The parameter is written in free layout, so it is compared as a tree; text is compared with
    // text only between two runs of the formatter.
    const DescriptionObject first = parseDescription(GetParam());
    // Both ways of writing characters beyond ASCII must read back to the same tree, so each row is
    // tried with the option off and on.
    for (const bool utf8 : {false, true}) {
        const std::string text = formatDescription(first, {utf8});
        const DescriptionObject second = parseDescription(text);
        EXPECT_TRUE(sameContent(first, second)) << GetParam() << "\nformatted:\n" << text;
        EXPECT_EQ(formatDescription(second, {utf8}), text);
    }
}

// Codes by default, as the classic tools write; with UTF-8 asked for, the characters
// themselves, but for controls and what would show as a line break or nothing.
TEST(RoundTrip, TextBeyondAsciiAsCodesOrAsUtf8)
{
    // The input mixes what the two styles treat differently, such as U+00E9 and the euro sign,
    // with a tab, U+0085, U+2028 and U+FEFF, which remain codes in either style.
    const DescriptionObject root =
        parseDescription("object A: TForm1\n  T = 'caf\xC3\xA9 '#9'x'#8232'\xF0\x9F\x98\x80'#133\n"
                         "  L = (\n    '\xE2\x82\xAC'#65279)\nend\n");
    // A character beyond U+FFFF is written as its two UTF-16 codes: U+1F600 becomes #55357#56832,
    // which the parser joins again. Characters up to U+FFFF take one code, such as #8364 for
    // U+20AC.
    EXPECT_EQ(formatDescription(root), "object A: TForm1\n  T = 'caf'#233' '#9'x'#8232#55357#56832#133\n"
                                       "  L = (\n    #8364#65279)\nend\n");
    EXPECT_EQ(formatDescription(root, {.utf8 = true}),
              "object A: TForm1\n  T = 'caf\xC3\xA9 '#9'x'#8232'\xF0\x9F\x98\x80'#133\n"
              "  L = (\n    '\xE2\x82\xAC'#65279)\nend\n");
}

// gtest puts "Constructs/" before the suite's name, so the plain TEST(RoundTrip, ...) cases form a
// suite of their own beside these rows.
INSTANTIATE_TEST_SUITE_P(
    Constructs, RoundTrip,
    testing::Values("object A: TForm1\n  Panels = <\n item\n Width = 50\n end\n item [2]\n end>\n  E = <>\nend",
                    "object A: TForm1\n  D = (400 300)\n  C = (1 0 0 'Title' (True x) ())\n  S = ('a'#13#10 '')\nend",
                    "object A: TForm1\n  R = 100.000000000000000000\n  Q = -1.5E-300\n  P = 2.5s\n  Z = -0.0\n"
                    "  W = 123456789012345678901234567890.0\nend",
                    "\xEF\xBB\xBFinherited A: TForm1\n  inline B: TFrame [0]\n  end\n  object TActions [3]\n  end\nend",
                    "object A: TForm1\n  T = 'caf\xC3\xA9 '#9'tab'#39' \xF0\x9F\x98\x80 '#0'end'\n  U = '' + ''\n"
                    "  V = #55357#56832\nend",
                    "object A: TForm1\n  B = {" /* 33 bytes: a line of 32 and one more */
                    "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F20}\n  C = {}\n"
                    "  Font.Style = []\n  I = [a, b]\n  N = -9223372036854775808\n  H = $FF\nend"));

// The program's descriptions are kept in the one layout: formatting one gives it back byte for byte.
TEST(RoundTrip, TheWindowsDescriptionsAreInTheOneLayout)
{
    const quelt::ResourceDescriptionSource source;
    for (int n = 1; n <= 8; ++n) {
        const auto text = source.find("TForm" + std::to_string(n));
        // ASSERT ends the test here if a description is not found, because the next line reads the
        // optional's value.
        ASSERT_TRUE(text.has_value());
        const std::string original(*text);
        // Stricter than the round trip above, as the stored text itself is the measure. The
        // formatter runs with its default options, so characters beyond ASCII have to be stored as
        // codes. A description edited by hand must keep to the formatter's layout, or this fails.
        EXPECT_EQ(formatDescription(parseDescription(original)), original) << "TForm" << n;
    }
}

// The formatter's text reads back as the same tree: broken, it differs.
TEST(RoundTrip, SameContentTellsTreesApart)
{
    const DescriptionObject a = parseDescription("object A: T\n  X = <item Y = 1 end>\n  object B: U [1]\n  end\nend");
    // Each variant departs from the first tree in one point: the item's value, an item index of 0
    // against none, a child index left out, another object form, a missing child. If sameContent
    // overlooked one of these, the round-trip tests could pass on a tree that had changed.
    for (const char* other : {"object A: T\n  X = <item Y = 2 end>\n  object B: U [1]\n  end\nend",
                              "object A: T\n  X = <item [0] Y = 1 end>\n  object B: U [1]\n  end\nend",
                              "object A: T\n  X = <item Y = 1 end>\n  object B: U\n  end\nend",
                              "object A: T\n  X = <item Y = 1 end>\n  inherited B: U [1]\n  end\nend",
                              "object A: T\n  X = <item Y = 1 end>\nend"})
        EXPECT_FALSE(sameContent(a, parseDescription(other))) << other;
    // The same tree with other line breaks and indentation: its nodes stand at other positions,
    // and that must not count as a difference.
    EXPECT_TRUE(sameContent(a, parseDescription("object A: T\n X = <item\n Y = 1\n end>\n object B: U [1] end end")));
}

} // namespace
