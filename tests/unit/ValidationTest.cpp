// SPDX-License-Identifier: LGPL-2.1-or-later
#include "description/Validation.h"
#include "description/DescriptionError.h"
#include "description/Parser.h"

#include <gtest/gtest.h>

using namespace quelt::desc;

namespace {

// Parsing and validating run as one step, so a DescriptionError thrown by either reaches the
// caller alike. The expected class is fixed at TForm9, so a text passed in here has to declare its
// root with that class.
void validate(const std::string& text)
{
    DescriptionObject root = parseDescription(text);
    validateDescription(root, "TForm9");
}

// Menu names MainMenu1 and ActivePage names TabSheet2 before either object is declared, so names
// can only be looked up once the whole tree is known. FocusControl points the other way, to a
// button declared earlier on a different page.
TEST(Validation, AcceptsAWellFormedDescriptionWithForwardReferences)
{
    EXPECT_NO_THROW(validate(R"(object Form9: TForm9
  Caption = 'x'
  Menu = MainMenu1
  BorderIcons = [biSystemMenu, biHelp]
  Color = $00FF00
  object PageControl1: TPageControl
    ActivePage = TabSheet2
    object TabSheet1: TTabSheet
      object Button1: TButton
        OnClick = Button1Click
      end
    end
    object TabSheet2: TTabSheet
      object Label1: TLabel
        FocusControl = Button1
      end
    end
  end
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      object Exit1: TMenuItem
        ShortCut = 16499
      end
    end
  end
end)"));
}

struct FaultCase {
    const char* body; // the objects and settings inside "object Form9: TForm9 ... end"
    int line;         // line of the fault, counting "object Form9: TForm9" as line 1
    // Looked for as a substring of what(), so an entry may give only the telling part of a
    // message.
    const char* message;
};

class ValidationFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(ValidationFaults, FailWithAClearMessage)
{
    const FaultCase& c = GetParam();
    // The closing "end" is appended directly, so each body has to finish with its own newline.
    const std::string text = std::string("object Form9: TForm9\n") + c.body + "end\n";
    try {
        validate(text);
        // Reached only when nothing was thrown. An exception of another type passes the handler
        // below and GoogleTest reports it as a failure.
        FAIL() << "accepted: " << c.body;
    } catch (const DescriptionError& e) {
        EXPECT_EQ(e.pos().line, c.line) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ValidationFaults,
    testing::Values(
        FaultCase{"object B: TMemo\nend\n", 2, "unknown kind TMemo of object B"},
        FaultCase{"object B: TButton\n Colour = clRed\nend\n", 3, "B: unknown setting Colour of kind TButton"},
        FaultCase{" Foo = 1\n", 2, "Form9: unknown setting Foo of kind TForm"},
        FaultCase{"object B: TButton\n Left = 'x'\nend\n", 3, "B.Left must be a whole number, not 'x'"},
        FaultCase{"object B: TButton\n Default = 1\nend\n", 3, "B.Default must be True or False"},
        FaultCase{"object B: TButton\n Caption = OK\nend\n", 3, "B.Caption must be a string"},
        FaultCase{" BorderStyle = bsNone\n", 2, "must be one of bsSizeable, bsSingle, bsDialog"},
        FaultCase{" BorderIcons = [biSystemMenu, biClose]\n", 2, "biClose is not one of"},
        FaultCase{" Color = clPink\n", 2, "must be a colour name or an RGB number"},
        FaultCase{" Color = 16777216\n", 2, "must be a colour name or an RGB number"},
        FaultCase{" Font.Charset = KLINGON_CHARSET\n", 2, "character-set name"},
        FaultCase{"object B: TButton\n Width = -1\nend\n", 3, "B.Width = -1 lies outside 0 to 16000"},
        FaultCase{"object B: TButton\nend\nobject b: TButton\nend\n", 4, "the name b is used twice"},
        FaultCase{"object Form9: TButton\nend\n", 2, "the name Form9 is used twice"},
        FaultCase{"object L: TLabel\n object M: TLabel\n end\nend\n", 3, "L (TLabel) cannot hold M (TLabel)"},
        FaultCase{"object P: TPageControl\n object B: TButton\n end\nend\n", 3, "cannot hold B (TButton)"},
        FaultCase{"object T: TTabSheet\nend\n", 2, "Form9 (TForm) cannot hold T (TTabSheet)"},
        FaultCase{"object M: TMenuItem\nend\n", 2, "cannot hold M (TMenuItem)"},
        FaultCase{"object G: TRadioGroup\n object B: TButton\n end\nend\n", 3, "G (TRadioGroup) cannot hold B"},
        FaultCase{"object G: TGroupBox\n object F: TForm\n end\nend\n", 3, "G (TGroupBox) cannot hold F (TForm)"},
        FaultCase{"object P: TPageControl\n object T: TTabSheet\n  Left = 3\n end\nend\n", 4,
                  "unknown setting Left of kind TTabSheet"},
        FaultCase{" Menu = MainMenu9\n", 2, "Form9.Menu names MainMenu9, which the description does not hold"},
        FaultCase{" Menu = S\nobject S: TShape\nend\n", 2, "Form9.Menu must name a TMainMenu, not S"},
        FaultCase{" ActiveControl = S\nobject S: TShape\nend\n", 2, "must name a windowed control, not S"},
        FaultCase{"object P: TPageControl\n ActivePage = T2\n object T1: TTabSheet\n end\nend\n"
                  "object Q: TPageControl\n object T2: TTabSheet\n end\nend\n",
                  3, "P.ActivePage names T2, which is not one of its pages"},
        FaultCase{"object B: TButton\n OnClick = 'Click'\nend\n", 3, "B.OnClick must be the name of a handler"},
        FaultCase{"object M: TMainMenu\n object I: TMenuItem\n  ShortCut = 70000\n end\nend\n", 4,
                  "lies outside 0 to 65535"}));

TEST(Validation, TheRootMustBeOfTheWindowsClass)
{
    try {
        DescriptionObject root = parseDescription("object Form4: TForm4\nend");
        validateDescription(root, "TForm5");
        FAIL();
    } catch (const DescriptionError& e) {
        EXPECT_NE(std::string(e.what()).find("the description is of class TForm4, expected TForm5"), std::string::npos);
        EXPECT_EQ(e.pos(), (SourcePos{1, 1}));
    }
}

} // namespace

TEST(Validation, ResolvesSettingNamesToTheirKeysRegardlessOfCase)
{
    DescriptionObject root = parseDescription("object Form9: TForm9\n caption = 'x'\n FONT.HEIGHT = -11\n"
                                              " object B: TButton\n  modalresult = 1\n  onclick = Go\n end\nend");
    // The ids below are read from this same object, so they have to be filled in by the time the
    // call returns.
    validateDescription(root, "TForm9");
    // Settings keep the order of the text, so index 0 is the caption and index 1 the font height.
    // A missing entry makes at() throw instead of reading past the end.
    EXPECT_EQ(root.settings.at(0).id, SettingId::Caption);
    // A dotted name is one setting with a key of its own, not a setting nested in another.
    EXPECT_EQ(root.settings.at(1).id, SettingId::FontHeight);
    EXPECT_EQ(root.children.at(0).kindId, KindId::Button);
    EXPECT_EQ(root.children.at(0).settings.at(0).id, SettingId::ModalResult);
    EXPECT_EQ(root.children.at(0).settings.at(1).id, SettingId::OnClick);
    // The root's class is TForm9, yet its kind is the general Form, the same kind the fault
    // messages call TForm.
    EXPECT_EQ(root.kindId, KindId::Form);
}
