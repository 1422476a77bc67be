// SPDX-License-Identifier: LGPL-2.1-or-later
// Naming the controls of a window for assistive technology, a step of its
// build: fields by the innermost frame around them on their own page, then
// the controls the window names by their purpose.
#include "probe/ProbeForm.h"
#include "support/Helpers.h"

#include "kit/accessibility/AccessibleNames.h"
#include "kit/model/FormBuilder.h"
#include "kit/model/TForm.h"

#include <QAccessible>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <utility>

using namespace quelt;
using namespace quelt::test;
using namespace quelt::probe;

namespace {

// Frames nested as parent and child (Outer, Inner) and as siblings lying
// over each other (Small over Big, listed first), and a frame on the first
// of two pages whose second page holds a field at the same place.
const std::string kText = formHeader("Probe", "TProbe", "  ClientWidth = 600\n  ClientHeight = 420\n") + R"(
  object Outer: TGroupBox
    Left = 8
    Top = 8
    Width = 300
    Height = 200
    Caption = '&Outer'
    object Inner: TGroupBox
      Left = 10
      Top = 20
      Width = 200
      Height = 80
      Caption = 'Inner'
      object NestedEdit: TEdit
        Left = 8
        Top = 20
        Width = 100
      end
    end
    object OuterCombo: TComboBox
      Left = 8
      Top = 120
      Width = 150
    end
    object FramedButton: TButton
      Left = 220
      Top = 150
      Caption = 'Button'
    end
  end
  object Small: TGroupBox
    Left = 330
    Top = 30
    Width = 200
    Height = 100
    Caption = 'Small'
  end
  object Big: TGroupBox
    Left = 320
    Top = 8
    Width = 260
    Height = 200
    Caption = 'Big'
  end
  object LyingGrid: TStringGrid
    Left = 340
    Top = 50
    Width = 150
    Height = 60
  end
  object Pages: TPageControl
    Left = 8
    Top = 220
    Width = 400
    Height = 180
    ActivePage = Page1
    object Page1: TTabSheet
      Caption = 'One'
      object PageFrame: TGroupBox
        Left = 8
        Top = 8
        Width = 200
        Height = 80
        Caption = 'On page one'
      end
      object PageEdit: TEdit
        Left = 16
        Top = 24
        Width = 100
      end
    end
    object Page2: TTabSheet
      Caption = 'Two'
      object OtherPageEdit: TEdit
        Left = 16
        Top = 24
        Width = 100
      end
    end
  end
end
)";

const char* const kObjects[] = {"Outer",     "Inner",    "NestedEdit", "OuterCombo",   "FramedButton",
                                "Small",     "Big",      "LyingGrid",  "Pages",        "Page1",
                                "PageFrame", "PageEdit", "Page2",      "OtherPageEdit"};

// The window built by the form builder, given purpose names as (object, purpose).
class NamedProbe {
public:
    explicit NamedProbe(const std::vector<std::pair<std::string, QString>>& purposeNames = {})
    {
        Descriptions d(app(), {{"TProbe", kText}});
        std::vector<MemberBinding> members;
        members.reserve(std::size(kObjects));
        for (const char* name : kObjects)
            members.push_back(MemberBinding::of(name, objects_[name]));
        std::vector<PurposeName> purposes;
        for (const auto& purpose : purposeNames)
            purposes.push_back({[this, object = purpose.first] { return find(object); }, purpose.second});
        FormBuilder(form_, app().failureHandler()).build(app().descriptions(), "TProbe", members, {}, purposes);
    }

    std::string nameOf(const std::string& object) const
    {
        return find(object)->widget()->accessibleName().toStdString();
    }

private:
    TForm form_{&app()};
    std::map<std::string, Control*> objects_;

    Control* find(const std::string& object) const
    {
        const auto it = objects_.find(object);
        return it == objects_.end() ? nullptr : it->second;
    }
};

TEST(AccessibleNames, FieldsTakeTheCaptionOfTheInnermostFrameAroundThemOnTheirOwnPage)
{
    const NamedProbe probe;
    struct Case {
        const char* object;
        const char* name;
    } cases[] = {
        {"NestedEdit", "Inner"},     // the inner of two nested frames
        {"OuterCombo", "Outer"},     // outside the inner frame; the mnemonic's "&" is not read
        {"LyingGrid", "Small"},      // lies over both sibling frames: the smaller one
        {"PageEdit", "On page one"}, // a sibling of the frame on its page
        {"OtherPageEdit", ""},       // at the same place on the other page
        {"FramedButton", ""},        // a button reads its own caption
    };
    for (const Case& c : cases)
        EXPECT_EQ(probe.nameOf(c.object), c.name) << c.object;
}

TEST(AccessibleNames, PurposeNamesComeOnceTheMembersAreBoundAndWinOverTheFrames)
{
    const NamedProbe probe({{"FramedButton", QStringLiteral("Emblem")}, {"NestedEdit", QStringLiteral("Card file")}});
    EXPECT_EQ(probe.nameOf("FramedButton"), "Emblem");
    EXPECT_EQ(probe.nameOf("NestedEdit"), "Card file") << "the inner frame would name it Inner";
    EXPECT_EQ(probe.nameOf("OuterCombo"), "Outer") << "the other fields are named by their frames still";
}

// Frames far apart and far out: one wide enough to cover the window many
// times over, two alike lying on each other, one left of and above the
// client area; and many small frames around one field each, so many that
// the frames are looked up by where they lie.
TEST(AccessibleNames, FramesAreFoundWhereverTheyLieAndOfEqualOnesTheFirstNames)
{
    std::string text = formHeader("Probe", "TProbe", "  ClientWidth = 600\n  ClientHeight = 420\n");
    std::vector<std::string> members;
    auto frame = [&](const std::string& name, int x, int y, int w, int h) {
        members.push_back(name);
        text += "object " + name + ": TGroupBox\nLeft = " + std::to_string(x) + "\nTop = " + std::to_string(y) +
                "\nWidth = " + std::to_string(w) + "\nHeight = " + std::to_string(h) + "\nCaption = '" + name +
                "'\nend\n";
    };
    auto edit = [&](const std::string& name, int x, int y) {
        members.push_back(name);
        text += "object " + name + ": TEdit\nLeft = " + std::to_string(x) + "\nTop = " + std::to_string(y) +
                "\nWidth = 40\nHeight = 21\nend\n";
    };
    frame("Huge", 0, 0, 16000, 16000);
    edit("FarEdit", 15000, 15000);
    frame("TwinA", 300, 300, 100, 60);
    frame("TwinB", 300, 300, 100, 60);
    edit("TwinEdit", 310, 320);
    frame("Above", -300, -300, 200, 200);
    edit("AboveEdit", -250, -250);
    for (int i = 0; i < 80; ++i) {
        const std::string n = std::to_string(i);
        frame("Box" + n, 1000 + i % 40 * 130, 1000 + i / 40 * 100, 120, 60);
        edit("BoxEdit" + n, 1010 + i % 40 * 130, 1020 + i / 40 * 100);
    }
    text += "end\n";
    Descriptions d(app(), {{"TProbe", text}});
    ProbeForm form(&app(), {"TProbe", members, {}});
    auto nameOf = [&](const char* name) { return form.get(name)->widget()->accessibleName().toStdString(); };
    EXPECT_EQ(nameOf("FarEdit"), "Huge");
    EXPECT_EQ(nameOf("TwinEdit"), "TwinA");
    EXPECT_EQ(nameOf("AboveEdit"), "Above");
    for (int i = 0; i < 80; ++i)
        EXPECT_EQ(form.get("BoxEdit" + std::to_string(i))->widget()->accessibleName().toStdString(),
                  "Box" + std::to_string(i));
}

// Radio buttons of the window placed over frames (Mono, Stereo over Plain,
// within Quality), inside a frame without a caption within Quality (Eight),
// and in a frame without a caption alone (Loose); frames without captions
// beside controls (Plain, Holder) and among frames only (Nested).
const char* const kGroupObjects[] = {"Quality", "Plain",   "Mono",   "Stereo", "Holder",
                                     "Eight",   "Outside", "Nested", "Loose"};

const std::string kGroups = formHeader("Probe", "TProbe", "  ClientWidth = 600\n  ClientHeight = 420\n") + R"(
  object Quality: TGroupBox
    Left = 8
    Top = 8
    Width = 300
    Height = 120
    Caption = 'Quality'
  end
  object Plain: TRadioGroup
    Left = 16
    Top = 24
    Width = 100
    Height = 60
  end
  object Mono: TRadioButton
    Left = 24
    Top = 32
    Width = 80
    Height = 17
    Caption = '&Mono'
  end
  object Stereo: TRadioButton
    Left = 24
    Top = 56
    Width = 80
    Height = 17
    Caption = 'Stereo'
  end
  object Holder: TGroupBox
    Left = 130
    Top = 24
    Width = 150
    Height = 60
    object Eight: TRadioButton
      Left = 8
      Top = 16
      Width = 100
      Height = 17
      Caption = '8-Bit'
    end
  end
  object Outside: TGroupBox
    Left = 8
    Top = 200
    Width = 300
    Height = 120
    object Nested: TGroupBox
      Left = 8
      Top = 16
      Width = 200
      Height = 80
      object Loose: TRadioButton
        Left = 8
        Top = 16
        Width = 100
        Height = 17
        Caption = 'Loose'
      end
    end
  end
end
)";

TEST(AccessibleNames, RadioButtonsAreLabelledByTheCaptionedFrameTheyLieIn)
{
    Descriptions d(app(), {{"TProbe", kGroups}});
    ProbeForm form(&app(), {"TProbe", {std::begin(kGroupObjects), std::end(kGroupObjects)}, {}});
    const auto labels = [&](const char* name) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(form.get(name)->widget());
        std::vector<std::string> out;
        for (const auto& [target, relation] : iface->relations(QAccessible::Label))
            out.push_back(target->text(QAccessible::Name).toStdString());
        return out;
    };
    const std::vector<std::string> quality{"Quality"};
    EXPECT_EQ(labels("Mono"), quality) << "over a frame without a caption, within Quality";
    EXPECT_EQ(labels("Stereo"), quality);
    EXPECT_EQ(labels("Eight"), quality) << "in a frame without a caption, within Quality";
    EXPECT_TRUE(labels("Loose").empty()) << "no frame around it has a caption";
    EXPECT_TRUE(
        QAccessible::queryAccessibleInterface(form.get("Quality")->widget())->relations(QAccessible::Label).isEmpty());
}

TEST(AccessibleNames, FramesWithoutACaptionBesideControlsAreNamedByWhatLiesInThem)
{
    Descriptions d(app(), {{"TProbe", kGroups}});
    ProbeForm form(&app(), {"TProbe", {std::begin(kGroupObjects), std::end(kGroupObjects)}, {}});
    const auto name = [&](const char* object) {
        return QAccessible::queryAccessibleInterface(form.get(object)->widget())->text(QAccessible::Name).toStdString();
    };
    struct Case {
        const char* frame;
        const char* name;
    } cases[] = {
        {"Plain", "Mono, Stereo"}, // what lies over it, in order, without the mnemonic's "&"
        {"Quality", "Quality"},    // its caption
        {"Holder", ""},            // its own buttons are read as the focus enters them
        {"Outside", ""},           // the arrow keys never reach it: no control beside it
        {"Nested", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(name(c.frame), c.name) << c.frame;
    EXPECT_TRUE(form.get("Plain")->mnemonicCaption().isEmpty()) << "the caption stays empty";
}

} // namespace
