// SPDX-License-Identifier: LGPL-2.1-or-later
#include "description/KindTable.h"
#include "description/Parser.h"
#include "description/Validation.h"

#include <gtest/gtest.h>

using namespace quelt::desc;

namespace {

// Checks the table that says which kinds of object a description may use, which settings each has,
// their defaults, and which kinds may stand inside which. A kind or setting is found by name or by
// id, and the kind's record then answers for its settings and children. Most tests read this table
// directly; one parses and validates a small description first, to see stored values and defaults
// work together. The first test lists the kinds by name, so a new kind needs a row here.
TEST(KindTable, EveryKindHasItsFamily)
{
    const std::vector<std::pair<const char*, Family>> expected{
        {"TForm", Family::Form},           {"TMainMenu", Family::Menu},        {"TMenuItem", Family::Menu},
        {"TShape", Family::Drawn},         {"TLabel", Family::Drawn},          {"TBevel", Family::Drawn},
        {"TButton", Family::Windowed},     {"TBitBtn", Family::Windowed},      {"TGroupBox", Family::Windowed},
        {"TRadioGroup", Family::Windowed}, {"TRadioButton", Family::Windowed}, {"TCheckBox", Family::Windowed},
        {"TComboBox", Family::Windowed},   {"TEdit", Family::Windowed},        {"TPageControl", Family::Windowed},
        {"TTabSheet", Family::Windowed},   {"TStringGrid", Family::Windowed},
    };
    // The loop below only visits the names listed here, so the equal count is what catches a kind
    // in the table that the list lacks.
    EXPECT_EQ(allKinds().size(), expected.size());
    for (const auto& [name, family] : expected) {
        const KindInfo* kind = findKind(name);
        ASSERT_NE(kind, nullptr) << name;
        EXPECT_EQ(kind->family, family) << name;
    }
    // The name must match as a whole: TForm1 begins with a known kind's name but is none itself.
    EXPECT_EQ(findKind("TForm1"), nullptr);
    EXPECT_EQ(findKind("TMemo"), nullptr);
}

// One row of the defaults: a kind, a setting by its full name, dotted where it belongs to a group
// such as Font.Height, and the value expected.
struct DefaultCase {
    const char* kind;
    const char* setting;
    std::optional<Value> expected; // empty: no default (none, or computed at build)
};

// These short makers keep the rows of the table below readable; each wraps a plain C++ value in a
// Value of one type.
Value I(std::int64_t v) { return Value::integer(v); }
Value B(bool v) { return Value::boolean(v); }
Value Id(const char* v) { return Value::identifier(v); }
Value S(const char* v) { return Value::string(v); }
// The vector is taken by value and moved on, so a named constant passed in is copied and stays
// whole.
Value Set(std::vector<std::string> v) { return Value::set(std::move(v)); }

class KindDefaults : public testing::TestWithParam<DefaultCase> {};

TEST_P(KindDefaults, AreTheModelsDefaults)
{
    const DefaultCase& c = GetParam();
    const KindInfo* kind = findKind(c.kind);
    ASSERT_NE(kind, nullptr);
    // The lookup goes in three steps, kind, setting name, then the kind's own record of that
    // setting, and each is asserted apart. A misspelt row thus fails by itself and is not mistaken
    // for a setting without a default.
    const std::optional<SettingId> id = findSetting(c.setting);
    ASSERT_TRUE(id) << c.setting << " is no setting's name";
    // A setting's name may be known and still not belong to this kind, in which case the record is
    // null.
    const SettingInfo* setting = kind->setting(*id);
    ASSERT_NE(setting, nullptr) << c.kind << "." << c.setting << " is not a setting";
    // Both sides are optionals, so a row with nullopt passes only if the setting exists and has no
    // default.
    EXPECT_EQ(setting->defaultValue, c.expected) << c.kind << "." << c.setting;
}

const std::vector<std::string> kGridOptions{"goFixedVertLine", "goFixedHorzLine", "goVertLine", "goHorzLine",
                                            "goRangeSelect"};

// A default belongs to the pair of kind and setting, not to the setting alone. Height is 25 for a
// TButton but 17 for a TLabel, TabStop is true for a TButton but false for a TGroupBox, and Style
// takes its identifier from a different set in TBitBtn, TBevel and TComboBox. A change to one
// kind's default therefore needs its own row changed, and the others left.
INSTANTIATE_TEST_SUITE_P(
    Table, KindDefaults,
    testing::Values(
        DefaultCase{"TForm", "Left", I(0)}, DefaultCase{"TForm", "Top", I(0)}, DefaultCase{"TForm", "Width", I(320)},
        DefaultCase{"TForm", "Height", I(240)}, DefaultCase{"TForm", "ClientWidth", std::nullopt},
        DefaultCase{"TForm", "BorderStyle", Id("bsSizeable")},
        DefaultCase{"TForm", "BorderIcons", Set({"biSystemMenu", "biMinimize", "biMaximize"})},
        DefaultCase{"TForm", "Color", Id("clBtnFace")}, DefaultCase{"TForm", "Visible", B(false)},
        DefaultCase{"TForm", "AutoScroll", B(true)}, DefaultCase{"TForm", "KeyPreview", B(false)},
        DefaultCase{"TForm", "Position", Id("poDesigned")}, DefaultCase{"TForm", "Caption", S("")},
        DefaultCase{"TForm", "Menu", std::nullopt}, DefaultCase{"TForm", "ActiveControl", std::nullopt},
        DefaultCase{"TForm", "Scaled", B(true)}, DefaultCase{"TForm", "PixelsPerInch", I(96)},
        DefaultCase{"TForm", "TextHeight", I(13)}, DefaultCase{"TForm", "Font.Name", S("MS Sans Serif")},
        DefaultCase{"TForm", "Font.Height", I(-11)}, DefaultCase{"TForm", "Font.Color", Id("clWindowText")},
        DefaultCase{"TMenuItem", "Caption", S("")}, DefaultCase{"TMenuItem", "ShortCut", I(0)},
        DefaultCase{"TMenuItem", "Enabled", B(true)}, DefaultCase{"TMenuItem", "Checked", B(false)},
        DefaultCase{"TMenuItem", "RadioItem", B(false)}, DefaultCase{"TMenuItem", "GroupIndex", I(0)},
        DefaultCase{"TMenuItem", "OnClick", std::nullopt}, DefaultCase{"TShape", "Shape", Id("stRectangle")},
        DefaultCase{"TShape", "Width", I(65)}, DefaultCase{"TShape", "Height", I(65)},
        DefaultCase{"TShape", "Brush.Color", Id("clWhite")}, DefaultCase{"TShape", "Brush.Style", Id("bsSolid")},
        DefaultCase{"TShape", "Pen.Color", Id("clBlack")}, DefaultCase{"TShape", "Pen.Width", I(1)},
        DefaultCase{"TShape", "Pen.Style", Id("psSolid")}, DefaultCase{"TLabel", "Caption", S("")},
        DefaultCase{"TLabel", "AutoSize", B(true)}, DefaultCase{"TLabel", "Alignment", Id("taLeftJustify")},
        DefaultCase{"TLabel", "WordWrap", B(false)}, DefaultCase{"TLabel", "ShowAccelChar", B(true)},
        DefaultCase{"TLabel", "Transparent", B(false)}, DefaultCase{"TLabel", "FocusControl", std::nullopt},
        DefaultCase{"TLabel", "Width", I(65)}, DefaultCase{"TLabel", "Height", I(17)},
        DefaultCase{"TButton", "ModalResult", I(0)}, DefaultCase{"TButton", "Default", B(false)},
        DefaultCase{"TButton", "Cancel", B(false)}, DefaultCase{"TButton", "TabStop", B(true)},
        DefaultCase{"TButton", "Width", I(75)}, DefaultCase{"TButton", "Height", I(25)},
        DefaultCase{"TBitBtn", "Glyph.Data", std::nullopt}, DefaultCase{"TBitBtn", "NumGlyphs", I(1)},
        DefaultCase{"TBitBtn", "Kind", Id("bkCustom")}, DefaultCase{"TBitBtn", "Layout", Id("blGlyphLeft")},
        DefaultCase{"TBitBtn", "Margin", I(-1)}, DefaultCase{"TBitBtn", "Spacing", I(4)},
        DefaultCase{"TBitBtn", "Style", Id("bsAutoDetect")}, DefaultCase{"TBitBtn", "ModalResult", I(0)},
        DefaultCase{"TBevel", "Shape", Id("bsBox")}, DefaultCase{"TBevel", "Style", Id("bsLowered")},
        DefaultCase{"TBevel", "Width", I(50)}, DefaultCase{"TBevel", "Height", I(50)},
        DefaultCase{"TGroupBox", "Caption", S("")}, DefaultCase{"TGroupBox", "TabStop", B(false)},
        DefaultCase{"TGroupBox", "Width", I(185)}, DefaultCase{"TGroupBox", "Height", I(105)},
        DefaultCase{"TRadioGroup", "Items.Strings", Value::stringList({})}, DefaultCase{"TRadioGroup", "Columns", I(1)},
        DefaultCase{"TRadioGroup", "ItemIndex", I(-1)}, DefaultCase{"TRadioGroup", "TabStop", B(false)},
        DefaultCase{"TRadioButton", "Checked", B(false)}, DefaultCase{"TRadioButton", "TabStop", B(false)},
        DefaultCase{"TRadioButton", "Alignment", Id("taRightJustify")}, DefaultCase{"TRadioButton", "Width", I(113)},
        DefaultCase{"TRadioButton", "Height", I(17)}, DefaultCase{"TCheckBox", "State", Id("cbUnchecked")},
        DefaultCase{"TCheckBox", "AllowGrayed", B(false)}, DefaultCase{"TCheckBox", "TabStop", B(true)},
        DefaultCase{"TCheckBox", "Width", I(97)}, DefaultCase{"TCheckBox", "Height", I(17)},
        DefaultCase{"TComboBox", "Style", Id("csDropDown")}, DefaultCase{"TComboBox", "Text", S("")},
        DefaultCase{"TComboBox", "Sorted", B(false)}, DefaultCase{"TComboBox", "DropDownCount", I(8)},
        DefaultCase{"TComboBox", "MaxLength", I(0)}, DefaultCase{"TComboBox", "ItemHeight", I(16)},
        DefaultCase{"TComboBox", "ParentColor", B(false)}, DefaultCase{"TComboBox", "Color", Id("clWindow")},
        DefaultCase{"TComboBox", "Width", I(145)}, DefaultCase{"TComboBox", "Height", I(25)},
        DefaultCase{"TEdit", "Text", S("")}, DefaultCase{"TEdit", "ReadOnly", B(false)},
        DefaultCase{"TEdit", "MaxLength", I(0)}, DefaultCase{"TEdit", "BorderStyle", Id("bsSingle")},
        DefaultCase{"TEdit", "AutoSize", B(true)}, DefaultCase{"TEdit", "ParentColor", B(false)},
        DefaultCase{"TEdit", "Width", I(121)}, DefaultCase{"TEdit", "Height", I(25)},
        DefaultCase{"TPageControl", "ActivePage", std::nullopt}, DefaultCase{"TPageControl", "MultiLine", B(false)},
        DefaultCase{"TPageControl", "TabHeight", I(0)}, DefaultCase{"TPageControl", "TabWidth", I(0)},
        DefaultCase{"TPageControl", "TabStop", B(true)}, DefaultCase{"TPageControl", "Width", I(289)},
        DefaultCase{"TPageControl", "Height", I(193)}, DefaultCase{"TTabSheet", "Caption", S("")},
        DefaultCase{"TTabSheet", "Visible", B(false)}, DefaultCase{"TStringGrid", "ColCount", I(5)},
        DefaultCase{"TStringGrid", "RowCount", I(5)}, DefaultCase{"TStringGrid", "FixedCols", I(1)},
        DefaultCase{"TStringGrid", "FixedRows", I(1)}, DefaultCase{"TStringGrid", "DefaultColWidth", I(64)},
        DefaultCase{"TStringGrid", "DefaultRowHeight", I(24)}, DefaultCase{"TStringGrid", "GridLineWidth", I(1)},
        DefaultCase{"TStringGrid", "ScrollBars", Id("ssBoth")},
        DefaultCase{"TStringGrid", "Options", Set(kGridOptions)},
        DefaultCase{"TStringGrid", "BorderStyle", Id("bsSingle")}, DefaultCase{"TStringGrid", "Color", Id("clWindow")},
        DefaultCase{"TStringGrid", "ParentColor", B(false)}, DefaultCase{"TStringGrid", "TabStop", B(true)}));

// Walks the whole table, so a newly added control kind is held to these rules without a row of its
// own. Inside this test S names the setting ids and hides the string maker above.
TEST(KindTable, EveryControlHasTheCommonSettings)
{
    using S = SettingId;
    for (const KindInfo& kind : allKinds()) {
        // Forms and menus are not controls and follow other rules.
        if (kind.family != Family::Windowed && kind.family != Family::Drawn)
            continue;
        SCOPED_TRACE(std::string(kind.name));
        // The tab sheet is the one exception among the controls, in two respects: it starts
        // invisible, and it has no Left setting.
        const bool page = kind.id == KindId::TabSheet;
        EXPECT_EQ(kind.setting(S::Visible)->defaultValue, page ? B(false) : B(true));
        EXPECT_EQ(kind.setting(S::Enabled)->defaultValue, B(true));
        EXPECT_EQ(kind.setting(S::HelpContext)->defaultValue, I(0));
        EXPECT_EQ(kind.setting(S::ParentFont)->defaultValue, B(true));
        // The setting is there but its default is empty, which differs from a kind that lacks the
        // setting and returns a null record.
        EXPECT_EQ(kind.setting(S::FontName)->defaultValue, std::nullopt) << "a control takes its parent's font";
        EXPECT_NE(kind.setting(S::ParentColor), nullptr);
        if (kind.family == Family::Windowed) {
            EXPECT_EQ(kind.setting(S::Ctl3D)->defaultValue, B(true));
            EXPECT_EQ(kind.setting(S::TabOrder)->defaultValue, std::nullopt) << "the next free position";
            EXPECT_NE(kind.setting(S::TabStop), nullptr);
        } else {
            EXPECT_EQ(kind.setting(S::TabStop), nullptr) << "drawn controls never take the focus";
        }
        // This holds both ways: a page must lack Left, and every other control must have it.
        EXPECT_EQ(kind.setting(S::Left) == nullptr, page) << "a page's bounds are never stored";
    }
}

TEST(KindTable, EffectiveValueIsTheStoredOneElseTheDefault)
{
    // The button stores only Width, so one object shows both a stored value and defaults. The text
    // is parsed and then validated against the root's class name before a value is read.
    DescriptionObject root = parseDescription("object F: TForm1\n object B: TButton\n  Width = 80\n end\nend");
    validateDescription(root, "TForm1");
    const DescriptionObject& button = root.children.at(0);
    EXPECT_EQ(kindOf(button).id, KindId::Button);
    // 80 differs from TButton's default of 75, so an answer taken from the defaults would fail
    // here.
    EXPECT_EQ(effectiveValue(button, SettingId::Width), I(80));
    EXPECT_EQ(effectiveValue(button, SettingId::Height), I(25));
    // Neither stored nor given a default, the value stays empty; no number is made up for it.
    EXPECT_EQ(effectiveValue(button, SettingId::TabOrder), std::nullopt);
    // findKind knows no TForm1, as the first test shows, so the root's kind cannot come from a
    // plain lookup of its class name.
    EXPECT_EQ(kindOf(root).name, "TForm") << "the window's class is realised as a TForm";
}

// Setting ids run from 0 to kSettingCount - 1 without gaps, which lets the loop make each from its
// number.
TEST(KindTable, EveryKeyHasOneNameThatFindsItRegardlessOfCase)
{
    for (std::size_t i = 0; i < kSettingCount; ++i) {
        const auto id = SettingId(i);
        const std::string_view name = settingName(id);
        SCOPED_TRACE(std::string(name));
        // Going from id to name and back also proves the names distinct: if two ids shared one,
        // the lookup could return only one of them, and the other would fail.
        EXPECT_EQ(findSetting(name), id);
        std::string upper(name), lower(name);
        // Only ASCII letters are shifted, by the 32 between the cases ('a' is 97, 'A' is 65). The
        // dot in a grouped name stays, so Font.Name becomes FONT.NAME.
        for (char& c : upper)
            c = char(c >= 'a' && c <= 'z' ? c - 32 : c);
        for (char& c : lower)
            c = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
        EXPECT_EQ(findSetting(upper), id);
        EXPECT_EQ(findSetting(lower), id);
    }
    // Near misses must find nothing: an empty name, a group without its member, a name one letter
    // too long or too short, and either half of Items.Strings.
    for (const char* unknown : {"", "Font", "Font.", "Captions", "Captio", "Items", "Strings", "OnDblClick"})
        EXPECT_EQ(findSetting(unknown), std::nullopt) << unknown;
}

// Checks that the ways into the table agree: by id, by name, and from a kind to its settings.
TEST(KindTable, EveryKindIsFoundUnderItsKeyAndItsName)
{
    for (std::size_t i = 0; i < kKindCount; ++i) {
        const KindInfo& kind = kindInfo(KindId(i));
        EXPECT_EQ(kind.id, KindId(i));
        // Addresses are compared, not contents, so both lookups must lead to the same record and
        // not to an equal copy.
        EXPECT_EQ(findKind(kind.name), &kind);
        // The loop takes references, so the address compared is that of the entry in the kind's
        // own list. An id listed twice in a kind would fail for one of its two entries.
        for (const SettingInfo& s : kind.settings)
            EXPECT_EQ(kind.setting(s.id), &s) << kind.name << "." << s.name();
    }
}

// The rule is asked of the parent and runs one way: a form may hold a main menu, while a group box
// may not.
TEST(KindTable, TheChildRulesNameTheKindsTheyAdmit)
{
    using K = KindId;
    EXPECT_TRUE(kindInfo(K::Form).mayHold(K::MainMenu));
    EXPECT_TRUE(kindInfo(K::Form).mayHold(K::Button));
    EXPECT_FALSE(kindInfo(K::Form).mayHold(K::TabSheet)) << "a page belongs to a page control";
    EXPECT_FALSE(kindInfo(K::Form).mayHold(K::MenuItem));
    EXPECT_FALSE(kindInfo(K::GroupBox).mayHold(K::MainMenu));
    // With the next line this allows nesting: a page control holds pages, and a page may hold
    // another page control.
    EXPECT_TRUE(kindInfo(K::TabSheet).mayHold(K::PageControl));
    EXPECT_TRUE(kindInfo(K::PageControl).mayHold(K::TabSheet));
    EXPECT_FALSE(kindInfo(K::PageControl).mayHold(K::Button));
    // An item inside an item is what makes a submenu.
    EXPECT_TRUE(kindInfo(K::MenuItem).mayHold(K::MenuItem));
    EXPECT_FALSE(kindInfo(K::RadioGroup).mayHold(K::RadioButton)) << "its buttons come from its items";
    // Each drawn kind is tried against every kind in the table, itself included, so a kind added
    // later is covered as a child at once.
    for (K drawn : {K::Label, K::Shape, K::Bevel})
        for (std::size_t i = 0; i < kKindCount; ++i)
            EXPECT_FALSE(kindInfo(drawn).mayHold(K(i))) << "a drawn control is never a parent";
}

} // namespace
