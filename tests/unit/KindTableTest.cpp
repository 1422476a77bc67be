#include "description/KindTable.h"
#include "description/Parser.h"

#include <gtest/gtest.h>

using namespace quelt::desc;

namespace {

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
    EXPECT_EQ(allKinds().size(), expected.size());
    for (const auto& [name, family] : expected) {
        const KindInfo* kind = findKind(name);
        ASSERT_NE(kind, nullptr) << name;
        EXPECT_EQ(kind->family, family) << name;
    }
    EXPECT_EQ(findKind("TForm1"), nullptr);
    EXPECT_EQ(findKind("TMemo"), nullptr);
}

struct DefaultCase {
    const char* kind;
    const char* setting;
    std::optional<Value> expected; // empty: no default (none, or computed at build)
};

Value I(std::int64_t v) { return Value::integer(v); }
Value B(bool v) { return Value::boolean(v); }
Value Id(const char* v) { return Value::identifier(v); }
Value S(const char* v) { return Value::string(v); }
Value Set(std::vector<std::string> v) { return Value::set(std::move(v)); }

class KindDefaults : public testing::TestWithParam<DefaultCase> {};

TEST_P(KindDefaults, AreTheModelsDefaults)
{
    const DefaultCase& c = GetParam();
    const KindInfo* kind = findKind(c.kind);
    ASSERT_NE(kind, nullptr);
    const SettingInfo* setting = kind->setting(c.setting);
    ASSERT_NE(setting, nullptr) << c.kind << "." << c.setting << " is not a setting";
    EXPECT_EQ(setting->defaultValue, c.expected) << c.kind << "." << c.setting;
}

const std::vector<std::string> kGridOptions{"goFixedVertLine", "goFixedHorzLine", "goVertLine", "goHorzLine",
                                            "goRangeSelect"};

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

TEST(KindTable, EveryControlHasTheCommonSettings)
{
    for (const KindInfo& kind : allKinds()) {
        if (kind.family != Family::Windowed && kind.family != Family::Drawn)
            continue;
        SCOPED_TRACE(std::string(kind.name));
        EXPECT_EQ(kind.setting("Visible")->defaultValue, kind.name == "TTabSheet" ? B(false) : B(true));
        EXPECT_EQ(kind.setting("Enabled")->defaultValue, B(true));
        EXPECT_EQ(kind.setting("HelpContext")->defaultValue, I(0));
        EXPECT_EQ(kind.setting("ParentFont")->defaultValue, B(true));
        EXPECT_EQ(kind.setting("Font.Name")->defaultValue, std::nullopt) << "a control takes its parent's font";
        EXPECT_NE(kind.setting("ParentColor"), nullptr);
        if (kind.family == Family::Windowed) {
            EXPECT_EQ(kind.setting("Ctl3D")->defaultValue, B(true));
            EXPECT_EQ(kind.setting("TabOrder")->defaultValue, std::nullopt) << "the next free position";
            EXPECT_NE(kind.setting("TabStop"), nullptr);
        } else {
            EXPECT_EQ(kind.setting("TabStop"), nullptr) << "drawn controls never take the focus";
        }
        EXPECT_EQ(kind.setting("Left") == nullptr, kind.name == "TTabSheet") << "a page's bounds are never stored";
    }
}

TEST(KindTable, EffectiveValueIsTheStoredOneElseTheDefault)
{
    const DescriptionObject root = parseDescription("object F: TForm1\n object B: TButton\n  Width = 80\n end\nend");
    const DescriptionObject& button = root.children.at(0);
    const KindInfo& kind = kindOf(button, false);
    EXPECT_EQ(effectiveValue(button, kind, "Width"), I(80));
    EXPECT_EQ(effectiveValue(button, kind, "Height"), I(25));
    EXPECT_EQ(effectiveValue(button, kind, "TabOrder"), std::nullopt);
    EXPECT_EQ(kindOf(root, true).name, "TForm");
}

} // namespace
