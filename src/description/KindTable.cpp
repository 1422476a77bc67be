// SPDX-License-Identifier: LGPL-2.1-or-later
#include "description/KindTable.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace quelt::desc {

namespace {

using S = SettingId;
using T = SettingType;

// The names descriptions write, one per key in the keys' order.
constexpr std::pair<SettingId, std::string_view> kSettingNames[] = {
    {S::Left, "Left"},
    {S::Top, "Top"},
    {S::Width, "Width"},
    {S::Height, "Height"},
    {S::ClientWidth, "ClientWidth"},
    {S::ClientHeight, "ClientHeight"},
    {S::Visible, "Visible"},
    {S::Enabled, "Enabled"},
    {S::ParentColor, "ParentColor"},
    {S::Color, "Color"},
    {S::ParentFont, "ParentFont"},
    {S::FontName, "Font.Name"},
    {S::FontHeight, "Font.Height"},
    {S::FontCharset, "Font.Charset"},
    {S::FontColor, "Font.Color"},
    {S::FontStyle, "Font.Style"},
    {S::Ctl3D, "Ctl3D"},
    {S::TabOrder, "TabOrder"},
    {S::TabStop, "TabStop"},
    {S::HelpContext, "HelpContext"},
    {S::Caption, "Caption"},
    {S::IconData, "Icon.Data"},
    {S::Menu, "Menu"},
    {S::BorderStyle, "BorderStyle"},
    {S::BorderIcons, "BorderIcons"},
    {S::KeyPreview, "KeyPreview"},
    {S::Position, "Position"},
    {S::WindowState, "WindowState"},
    {S::ActiveControl, "ActiveControl"},
    {S::AutoScroll, "AutoScroll"},
    {S::PixelsPerInch, "PixelsPerInch"},
    {S::TextHeight, "TextHeight"},
    {S::Scaled, "Scaled"},
    {S::ShortCut, "ShortCut"},
    {S::OnClick, "OnClick"},
    {S::Checked, "Checked"},
    {S::RadioItem, "RadioItem"},
    {S::GroupIndex, "GroupIndex"},
    {S::Shape, "Shape"},
    {S::BrushColor, "Brush.Color"},
    {S::BrushStyle, "Brush.Style"},
    {S::PenColor, "Pen.Color"},
    {S::PenWidth, "Pen.Width"},
    {S::PenStyle, "Pen.Style"},
    {S::Align, "Align"},
    {S::Style, "Style"},
    {S::AutoSize, "AutoSize"},
    {S::Alignment, "Alignment"},
    {S::WordWrap, "WordWrap"},
    {S::ShowAccelChar, "ShowAccelChar"},
    {S::Transparent, "Transparent"},
    {S::FocusControl, "FocusControl"},
    {S::ModalResult, "ModalResult"},
    {S::Default, "Default"},
    {S::Cancel, "Cancel"},
    {S::GlyphData, "Glyph.Data"},
    {S::NumGlyphs, "NumGlyphs"},
    {S::Kind, "Kind"},
    {S::Layout, "Layout"},
    {S::Margin, "Margin"},
    {S::Spacing, "Spacing"},
    {S::ItemsStrings, "Items.Strings"},
    {S::Columns, "Columns"},
    {S::ItemIndex, "ItemIndex"},
    {S::State, "State"},
    {S::AllowGrayed, "AllowGrayed"},
    {S::Text, "Text"},
    {S::Sorted, "Sorted"},
    {S::DropDownCount, "DropDownCount"},
    {S::MaxLength, "MaxLength"},
    {S::ItemHeight, "ItemHeight"},
    {S::ReadOnly, "ReadOnly"},
    {S::ActivePage, "ActivePage"},
    {S::MultiLine, "MultiLine"},
    {S::TabHeight, "TabHeight"},
    {S::TabWidth, "TabWidth"},
    {S::ColCount, "ColCount"},
    {S::RowCount, "RowCount"},
    {S::FixedCols, "FixedCols"},
    {S::FixedRows, "FixedRows"},
    {S::DefaultColWidth, "DefaultColWidth"},
    {S::DefaultRowHeight, "DefaultRowHeight"},
    {S::GridLineWidth, "GridLineWidth"},
    {S::ScrollBars, "ScrollBars"},
    {S::Options, "Options"},
    {S::DefaultDrawing, "DefaultDrawing"},
};

// Walks the rows with a running index and compares each row's key with it, so a missing, doubled
// or swapped row shows up at the first row out of step. Without the row for Top, for example,
// Width (key 2) would meet index 1 and the result would be false.
constexpr bool namesInKeyOrder()
{
    std::size_t i = 0;
    for (const auto& [id, name] : kSettingNames)
        if (std::size_t(id) != i++ || name.empty())
            return false;
    // Rows missing at the very end put no later row out of step; only this count catches them.
    return i == kSettingCount;
}
// settingName indexes kSettingNames by key and relies on this check. A new key needs its row at
// the same place in the array, or the build stops here.
static_assert(namesInKeyOrder(), "kSettingNames lists every setting key once, in the keys' order");

// Leaving out min and max allows the signed 32-bit range, although a Value holds 64 bits. The
// range is only recorded here; nothing compares def with it, so a new row must choose a default
// inside its own range.
SettingInfo integer(SettingId id, std::optional<std::int64_t> def, std::int64_t min = SettingInfo::kNoLimitLow,
                    std::int64_t max = SettingInfo::kNoLimitHigh)
{
    // The test asks whether a default was given, not whether it is nonzero: integer(S::Left, 0)
    // has the default 0, while integer(S::TabOrder, std::nullopt) has none.
    return {id, T::Integer, def ? std::optional<Value>(Value::integer(*def)) : std::nullopt, {}, {}, min, max};
}

// Coordinates and sizes stay well inside what the window system can place.
constexpr std::int64_t kCoordLimit = 16000;
SettingInfo boolean(SettingId id, bool def) { return {id, T::Boolean, Value::boolean(def), {}, {}}; }
// With def left out, the setting has a default, a string of no characters. Passing std::nullopt
// instead says there is no default, which addControlFont needs for Font.Name.
SettingInfo string(SettingId id, std::optional<std::string> def = std::string())
{
    return {id, T::String, def ? std::optional<Value>(Value::string(*def)) : std::nullopt, {}, {}};
}
// def must be one of members, spelled the same way: effectiveValue hands it out without looking at
// the list. The members are views, so they must point at text that lives as long as the table, as
// string literals do.
SettingInfo enumeration(SettingId id, std::string_view def, std::vector<std::string_view> members)
{
    return {id, T::Enum, Value::identifier(std::string(def)), std::move(members), {}};
}
// No default and an empty set as default are different things. A plain {} for def would make an
// empty optional, so a row that means "no members set" has to write std::vector<std::string>{}, as
// the form's Font.Style does.
SettingInfo set(SettingId id, std::optional<std::vector<std::string>> def, std::vector<std::string_view> members)
{
    return {id, T::Set, def ? std::optional<Value>(Value::set(std::move(*def))) : std::nullopt, std::move(members), {}};
}
// The default is a list of no items rather than no value, so effectiveValue gives a list for a
// combo box without Items.Strings.
SettingInfo stringList(SettingId id) { return {id, T::StringList, Value::stringList({}), {}, {}}; }
// Picture data has no default: effectiveValue is empty for an object that stores none, and its
// caller must cope with that.
SettingInfo binary(SettingId id) { return {id, T::Binary, std::nullopt, {}, {}}; }
// A default is given by name and kept as an identifier; it should be one of colourNames().
SettingInfo colour(SettingId id, std::optional<std::string_view> def)
{
    return {id, T::Colour, def ? std::optional<Value>(Value::identifier(std::string(*def))) : std::nullopt, {}, {}};
}
SettingInfo charset(SettingId id, std::optional<std::string_view> def)
{
    return {id, T::Charset, def ? std::optional<Value>(Value::identifier(std::string(*def))) : std::nullopt, {}, {}};
}
// The target's kind is limited by `kinds`. There is no default, so a reference that is not stored
// reads as empty.
SettingInfo reference(SettingId id, KindSet kinds) { return {id, T::Reference, std::nullopt, {}, kinds}; }
SettingInfo event(SettingId id) { return {id, T::Event, std::nullopt, {}, {}}; }

// Shared by the form's Font.Style and addControlFont, so both accept the same styles. Each entry
// that uses the list takes its own copy.
const std::vector<std::string_view> kFontStyles{"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
const std::vector<std::string_view> kAlignments{"taLeftJustify", "taRightJustify", "taCenter"};

// What a window, a group box and a page may hold: every control but a page.
constexpr KindSet kControls{KindId::Shape,     KindId::Label,    KindId::Bevel,      KindId::Button,
                            KindId::BitBtn,    KindId::GroupBox, KindId::RadioGroup, KindId::RadioButton,
                            KindId::CheckBox,  KindId::ComboBox, KindId::Edit,       KindId::PageControl,
                            KindId::StringGrid};

// Font settings of a control: absent means the parent's font.
void addControlFont(std::vector<SettingInfo>& s)
{
    // ParentFont defaults to true and the five font settings after it have no default.
    // effectiveValue therefore returns empty for a font setting that was not stored, which tells
    // the caller to look to the parent instead of taking a made-up value.
    s.push_back(boolean(S::ParentFont, true));
    s.push_back(string(S::FontName, std::nullopt));
    s.push_back(integer(S::FontHeight, std::nullopt, -200, 200));
    s.push_back(charset(S::FontCharset, std::nullopt));
    s.push_back(colour(S::FontColor, std::nullopt));
    s.push_back(set(S::FontStyle, std::nullopt, kFontStyles));
}

// Settings that every control has.
std::vector<SettingInfo> common(std::int64_t width, std::int64_t height, bool parentColor = true)
{
    // Position may be negative, down to -16000, but a size starts at 0. The width and height
    // passed in become the defaults of the kind being described, such as 75 by 25 for a button.
    std::vector<SettingInfo> s{
        integer(S::Left, 0, -kCoordLimit, kCoordLimit),
        integer(S::Top, 0, -kCoordLimit, kCoordLimit),
        integer(S::Width, width, 0, kCoordLimit),
        integer(S::Height, height, 0, kCoordLimit),
        boolean(S::Visible, true),
        boolean(S::Enabled, true),
        boolean(S::ParentColor, parentColor),
        colour(S::Color, "clWindow"),
        integer(S::HelpContext, 0),
    };
    addControlFont(s);
    return s;
}

// Settings of every windowed control on top of the common ones.
std::vector<SettingInfo> windowed(std::int64_t width, std::int64_t height, bool tabStop, bool parentColor = true)
{
    // Builds on common, so a change there reaches the drawn and the windowed kinds alike. Only the
    // form and the two menu kinds list their settings without it.
    auto s = common(width, height, parentColor);
    s.push_back(boolean(S::Ctl3D, true));
    // There is no default order: an object without TabOrder reads as empty, which differs from a
    // stored 0.
    s.push_back(integer(S::TabOrder, std::nullopt, 0, 65535));
    s.push_back(boolean(S::TabStop, tabStop));
    return s;
}

// Lays `more` over `base`: a setting whose key is already there is replaced where it stands,
// others go to the end. The result has each key at most once as long as base has, and kind()
// depends on that to give each key one slot.
std::vector<SettingInfo> with(std::vector<SettingInfo> base, std::vector<SettingInfo> more)
{
    for (auto& m : more) {
        // The search also sees what earlier rounds appended, so when `more` names one key twice
        // the later entry wins.
        auto same = std::find_if(base.begin(), base.end(), [&](const SettingInfo& b) { return b.id == m.id; });
        if (same != base.end())
            *same = std::move(m);
        else
            base.push_back(std::move(m));
    }
    return base;
}

// What TButton and TBitBtn have in common. The base list comes from the caller, and TBitBtn then
// lays its own settings over the result.
std::vector<SettingInfo> buttonSettings(std::vector<SettingInfo> base)
{
    return with(std::move(base), {
                                     string(S::Caption),
                                     integer(S::ModalResult, 0),
                                     boolean(S::Default, false),
                                     boolean(S::Cancel, false),
                                     event(S::OnClick),
                                 });
}

// Fills the index that KindInfo::setting() reads, so entries should be made here rather than by
// writing out a KindInfo. Slots hold positions and not pointers, which keeps them right when the
// entry is copied or moved, as happens when the vector of kinds grows.
KindInfo kind(KindId id, std::string_view name, Family family, KindSet holds, std::vector<SettingInfo> settings)
{
    KindInfo k{id, name, family, holds, std::move(settings)};
    // The array starts out as zeros, and zero is a real position, the first setting. Without the
    // -1, setting() would return that first setting for each key the kind lacks.
    k.slots_.fill(-1);
    // For TMenuItem, Caption lies at 0 and ShortCut at 1, so the slot of ShortCut becomes 1 while
    // the slot of Left stays -1 and reads as null. There are 86 keys, so with each listed once the
    // highest position is 85, which fits std::int8_t.
    for (std::size_t i = 0; i < k.settings.size(); ++i)
        k.slots_[std::size_t(k.settings[i].id)] = std::int8_t(i);
    return k;
}

// Entries must be pushed in the order of KindId, because kindInfo uses the id as the index. The
// loop at the end throws std::logic_error, naming the entry, when one stands in the wrong place.
std::vector<KindInfo> makeKinds()
{
    std::vector<KindInfo> kinds;

    // The form spells out its whole list instead of starting from common(): it has no ParentColor
    // or ParentFont to defer to a parent with, and its font settings have real defaults, where a
    // control's are empty. It is also the one kind that may hold a main menu. ClientWidth and
    // ClientHeight have no defaults, so a caller can tell whether the description gave them.
    kinds.push_back(kind(KindId::Form, "TForm", Family::Form, kControls | KindSet{KindId::MainMenu},
                         {
                             integer(S::Left, 0, -kCoordLimit, kCoordLimit),
                             integer(S::Top, 0, -kCoordLimit, kCoordLimit),
                             integer(S::Width, 320, 0, kCoordLimit),
                             integer(S::Height, 240, 0, kCoordLimit),
                             integer(S::ClientWidth, std::nullopt, 0, kCoordLimit),
                             integer(S::ClientHeight, std::nullopt, 0, kCoordLimit),
                             string(S::Caption),
                             binary(S::IconData),
                             reference(S::Menu, {KindId::MainMenu}),
                             enumeration(S::BorderStyle, "bsSizeable", {"bsSizeable", "bsSingle", "bsDialog"}),
                             set(S::BorderIcons, std::vector<std::string>{"biSystemMenu", "biMinimize", "biMaximize"},
                                 {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"}),
                             boolean(S::KeyPreview, false),
                             colour(S::Color, "clBtnFace"),
                             enumeration(S::Position, "poDesigned", {"poDesigned"}),
                             enumeration(S::WindowState, "wsNormal", {"wsNormal"}),
                             reference(S::ActiveControl, {}),
                             boolean(S::Visible, false),
                             boolean(S::Enabled, true),
                             boolean(S::AutoScroll, true),
                             integer(S::PixelsPerInch, 96, 1, 10000),
                             integer(S::TextHeight, 13, 1, 1000),
                             boolean(S::Scaled, true),
                             boolean(S::Ctl3D, true),
                             integer(S::HelpContext, 0),
                             string(S::FontName, "MS Sans Serif"),
                             integer(S::FontHeight, -11, -200, 200),
                             charset(S::FontCharset, "DEFAULT_CHARSET"),
                             colour(S::FontColor, "clWindowText"),
                             set(S::FontStyle, std::vector<std::string>{}, kFontStyles),
                         }));

    // With no settings of its own, each slot stays -1 and setting() returns null whatever the key.
    kinds.push_back(kind(KindId::MainMenu, "TMainMenu", Family::Menu, {KindId::MenuItem}, {}));

    // A menu item may hold menu items, which is how submenus nest. ShortCut is limited to 16 bits
    // and GroupIndex to one byte.
    kinds.push_back(kind(KindId::MenuItem, "TMenuItem", Family::Menu, {KindId::MenuItem},
                         {
                             string(S::Caption),
                             integer(S::ShortCut, 0, 0, 0xFFFF),
                             event(S::OnClick),
                             boolean(S::Enabled, true),
                             boolean(S::Visible, true),
                             boolean(S::Checked, false),
                             boolean(S::RadioItem, false),
                             integer(S::GroupIndex, 0, 0, 255),
                             integer(S::HelpContext, 0),
                         }));

    // A one-member list, as for Shape and Align here, means the setting is known but has a single
    // accepted value. Keys are shared between kinds and the lists are not: S::Shape takes
    // stRectangle here and bsBox for TBevel.
    kinds.push_back(kind(KindId::Shape, "TShape", Family::Drawn, {},
                         with(common(65, 65), {
                                                  enumeration(S::Shape, "stRectangle", {"stRectangle"}),
                                                  colour(S::BrushColor, "clWhite"),
                                                  enumeration(S::BrushStyle, "bsSolid", {"bsSolid", "bsClear"}),
                                                  colour(S::PenColor, "clBlack"),
                                                  integer(S::PenWidth, 1, 0, 100),
                                                  enumeration(S::PenStyle, "psSolid", {"psSolid", "psClear"}),
                                                  enumeration(S::Align, "alNone", {"alNone"}),
                                              })));

    // Drawn kinds start from common(), so a label has no TabOrder, TabStop or Ctl3D. FocusControl
    // names another object, and its empty kind set stands for any windowed control.
    kinds.push_back(kind(KindId::Label, "TLabel", Family::Drawn, {},
                         with(common(65, 17), {
                                                  string(S::Caption),
                                                  boolean(S::AutoSize, true),
                                                  enumeration(S::Alignment, "taLeftJustify", kAlignments),
                                                  boolean(S::WordWrap, false),
                                                  boolean(S::ShowAccelChar, true),
                                                  boolean(S::Transparent, false),
                                                  reference(S::FocusControl, {}),
                                              })));

    kinds.push_back(kind(KindId::Bevel, "TBevel", Family::Drawn, {},
                         with(common(50, 50), {
                                                  enumeration(S::Shape, "bsBox", {"bsBox"}),
                                                  enumeration(S::Style, "bsLowered", {"bsLowered", "bsRaised"}),
                                              })));

    kinds.push_back(kind(KindId::Button, "TButton", Family::Windowed, {}, buttonSettings(windowed(75, 25, true))));

    // Margin and Spacing go down to -1, one below the smallest distance, so a check that assumes
    // sizes start at 0 would wrongly refuse Margin's own default.
    kinds.push_back(kind(
        KindId::BitBtn, "TBitBtn", Family::Windowed, {},
        with(buttonSettings(windowed(75, 25, true)),
             {
                 binary(S::GlyphData),
                 integer(S::NumGlyphs, 1, 1, 4),
                 enumeration(S::Kind, "bkCustom", {"bkCustom"}),
                 enumeration(S::Layout, "blGlyphLeft", {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"}),
                 integer(S::Margin, -1, -1, kCoordLimit),
                 integer(S::Spacing, 4, -1, kCoordLimit),
                 enumeration(S::Style, "bsAutoDetect", {"bsAutoDetect", "bsWin31", "bsNew"}),
             })));

    // kControls includes the group box itself, so group boxes may stand inside one another.
    kinds.push_back(kind(KindId::GroupBox, "TGroupBox", Family::Windowed, kControls,
                         with(windowed(185, 105, false), {
                                                             string(S::Caption),
                                                         })));

    // Holds no child objects; its entries come from Items.Strings. The range of ItemIndex cannot
    // depend on another setting, so this row stops only at the 32-bit limit and says nothing about
    // how many items there are. The lower bound and default, -1, lies before the first item, 0.
    kinds.push_back(kind(KindId::RadioGroup, "TRadioGroup", Family::Windowed, {},
                         with(windowed(185, 105, false), {
                                                             string(S::Caption),
                                                             stringList(S::ItemsStrings),
                                                             integer(S::Columns, 1, 1, 16),
                                                             integer(S::ItemIndex, -1, -1, SettingInfo::kNoLimitHigh),
                                                         })));

    // Writes out its alignments because kAlignments also has taCenter, which this kind and
    // TCheckBox do not take. TabStop is off by default here but on for a check box.
    kinds.push_back(kind(KindId::RadioButton, "TRadioButton", Family::Windowed, {},
                         with(windowed(113, 17, false),
                              {
                                  string(S::Caption),
                                  boolean(S::Checked, false),
                                  enumeration(S::Alignment, "taRightJustify", {"taLeftJustify", "taRightJustify"}),
                              })));

    // State and Checked both describe the tick, and their defaults agree: cbUnchecked and false.
    // Change one default and the other must follow.
    kinds.push_back(kind(KindId::CheckBox, "TCheckBox", Family::Windowed, {},
                         with(windowed(97, 17, true),
                              {
                                  string(S::Caption),
                                  enumeration(S::State, "cbUnchecked", {"cbUnchecked", "cbChecked", "cbGrayed"}),
                                  boolean(S::Checked, false),
                                  boolean(S::AllowGrayed, false),
                                  enumeration(S::Alignment, "taRightJustify", {"taLeftJustify", "taRightJustify"}),
                              })));

    // The final false turns ParentColor off, so by default the box uses its own Color, clWindow,
    // rather than its parent's. TEdit and TStringGrid do the same.
    kinds.push_back(
        kind(KindId::ComboBox, "TComboBox", Family::Windowed, {},
             with(windowed(145, 25, true, false), {
                                                      enumeration(S::Style, "csDropDown", {"csDropDown"}),
                                                      stringList(S::ItemsStrings),
                                                      string(S::Text),
                                                      boolean(S::Sorted, false),
                                                      integer(S::DropDownCount, 8, 0, 1000),
                                                      integer(S::MaxLength, 0, 0, SettingInfo::kNoLimitHigh),
                                                      integer(S::ItemHeight, 16, 0, 1000),
                                                  })));

    kinds.push_back(
        kind(KindId::Edit, "TEdit", Family::Windowed, {},
             with(windowed(121, 25, true, false), {
                                                      string(S::Text),
                                                      boolean(S::ReadOnly, false),
                                                      integer(S::MaxLength, 0, 0, SettingInfo::kNoLimitHigh),
                                                      enumeration(S::BorderStyle, "bsSingle", {"bsSingle", "bsNone"}),
                                                      boolean(S::AutoSize, true),
                                                  })));

    // Holds pages and nothing else. As kControls leaves TabSheet out, a page can stand only
    // directly in a page control.
    kinds.push_back(kind(KindId::PageControl, "TPageControl", Family::Windowed, {KindId::TabSheet},
                         with(windowed(289, 193, true), {
                                                            reference(S::ActivePage, {KindId::TabSheet}),
                                                            boolean(S::MultiLine, false),
                                                            integer(S::TabHeight, 0, 0, kCoordLimit),
                                                            integer(S::TabWidth, 0, 0, kCoordLimit),
                                                        })));

    {
        // A page always fills its page control's page area: no bounds of its own.
        std::vector<SettingInfo> page;
        // Takes the windowed settings and drops the four bounds, so the zeros passed for width and
        // height never reach the table. For a page, setting(S::Left) is null, which is not the
        // same as a Left with the default 0.
        for (auto& s : windowed(0, 0, false))
            if (s.id != S::Left && s.id != S::Top && s.id != S::Width && s.id != S::Height)
                page.push_back(std::move(s));
        // Visible is already in the list with the default true; with() replaces it in place by
        // false instead of adding a second entry.
        kinds.push_back(kind(KindId::TabSheet, "TTabSheet", Family::Windowed, kControls,
                             with(std::move(page), {
                                                       string(S::Caption),
                                                       boolean(S::Visible, false),
                                                   })));
    }

    // Each count may reach 10000 by itself, but 10000 by 10000 is 100000000 cells, far over
    // Limits::kCells (1000000). These ranges therefore do not bound a grid's size, and the product
    // has to be checked separately.
    kinds.push_back(
        kind(KindId::StringGrid, "TStringGrid", Family::Windowed, {},
             with(windowed(320, 120, true, false),
                  {
                      integer(S::ColCount, 5, 1, 10000),
                      integer(S::RowCount, 5, 1, 10000),
                      integer(S::FixedCols, 1, 0, 10000),
                      integer(S::FixedRows, 1, 0, 10000),
                      integer(S::DefaultColWidth, 64, 0, kCoordLimit),
                      integer(S::DefaultRowHeight, 24, 0, kCoordLimit),
                      integer(S::GridLineWidth, 1, 0, 100),
                      enumeration(S::ScrollBars, "ssBoth", {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"}),
                      set(S::Options,
                          std::vector<std::string>{"goFixedVertLine", "goFixedHorzLine", "goVertLine", "goHorzLine",
                                                   "goRangeSelect"},
                          {"goFixedVertLine", "goFixedHorzLine", "goVertLine", "goHorzLine", "goRangeSelect",
                           "goDrawFocusSelected", "goRowSizing", "goColSizing", "goRowMoving", "goColMoving",
                           "goEditing", "goTabs", "goRowSelect", "goAlwaysShowEditor", "goThumbTracking"}),
                      enumeration(S::BorderStyle, "bsSingle", {"bsSingle", "bsNone"}),
                      boolean(S::DefaultDrawing, true),
                  })));

    // The table is indexed by key.
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (std::size_t(kinds[i].id) != i)
            throw std::logic_error("the kind table is out of order at " + std::string(kinds[i].name));
    // Reached only when each entry's id equals its position, which is what lets kindInfo index
    // without searching.
    return kinds;
}

} // namespace

// Works for real keys only, since the index is not range-checked. The view points at a string
// literal and stays valid for the whole run.
std::string_view settingName(SettingId id) { return kSettingNames[std::size_t(id)].second; }

// A hash table with linear probing. It works only while identifierHash gives the same hash to any
// two names that sameIdentifier calls equal; otherwise a name in another case would start at the
// wrong slot and could be missed.
std::optional<SettingId> findSetting(std::string_view name)
{
    // Every stored setting is looked up once per build: a table filled once,
    // at most half full, finds a name in about one probe.
    static constexpr std::size_t kSlots = [] {
        // Doubles up to the first power of two that is at least twice the key count: for 86 keys
        // that is 172, so 256. A power of two is needed because `& (kSlots - 1)` then does the
        // work of a remainder.
        std::size_t n = 1;
        while (n < 2 * kSettingCount)
            n *= 2;
        return n;
    }();
    // Built on the first call, and the language makes sure that happens once even when threads
    // arrive together. The slots point into kSettingNames, which outlives them.
    static const auto slots = [] {
        std::vector<const std::pair<SettingId, std::string_view>*> table(kSlots, nullptr);
        for (const auto& entry : kSettingNames) {
            std::size_t i = identifierHash(entry.second) & (kSlots - 1);
            // A taken slot sends the entry on to the next one, from 255 back round to 0. With more
            // slots than names a free one always turns up, so the loop ends.
            while (table[i])
                i = (i + 1) & (kSlots - 1);
            table[i] = &entry;
        }
        return table;
    }();
    // Follows the same path as the filling did. Entries are never removed, so an empty slot proves
    // the name is not in the table, and since there are always empty slots an unknown name ends
    // the search too.
    for (std::size_t i = identifierHash(name) & (kSlots - 1); slots[i]; i = (i + 1) & (kSlots - 1))
        if (sameIdentifier(slots[i]->second, name))
            return slots[i]->first;
    return std::nullopt;
}

const std::vector<KindInfo>& allKinds()
{
    // Made on first use and constant afterwards, so references and pointers to its entries stay
    // valid for the rest of the run. Should makeKinds throw, the table counts as not made and the
    // next call tries again.
    static const std::vector<KindInfo> kinds = makeKinds();
    return kinds;
}

// The id must be that of a kind in the table; it is used as an index without a range check.
const KindInfo& kindInfo(KindId id) { return allKinds()[std::size_t(id)]; }

// Compares exactly, unlike findSetting: "TButton" is found and "tbutton" gives null. A plain walk
// is enough for 17 entries.
const KindInfo* findKind(std::string_view kindName)
{
    for (const auto& k : allKinds())
        if (k.name == kindName)
            return &k;
    return nullptr;
}

// Returns a copy, so the caller may keep it after the object is gone. The object's kindId must be
// set beforehand: the parser fills in only the kind's name, and kindOf indexes by the id.
std::optional<Value> effectiveValue(const DescriptionObject& object, SettingId id)
{
    // What the description stores comes first. A TButton that stores Width 90 gives 90, one
    // without Width gives the default 75.
    if (const Setting* stored = object.find(id))
        return stored->value;
    // Empty can mean two things: the kind has no such setting, or it has one without a default,
    // such as TabOrder. A caller that needs to tell them apart must ask setting() itself.
    if (const SettingInfo* info = kindOf(object).setting(id))
        return info->defaultValue;
    return std::nullopt;
}

// The colour defaults in the kind table are names from this list, so removing one from here means
// changing those rows as well. A colour setting may also be a number, which this list does not
// cover.
const std::vector<std::string_view>& colourNames()
{
    static const std::vector<std::string_view> names{
        // system colours, following the colour scheme
        "clBtnFace",
        "clWindow",
        "clWindowText",
        "clHighlight",
        "clHighlightText",
        "clGrayText",
        "clBtnShadow",
        "clBtnHighlight",
        "clBtnText",
        // fixed colours
        "clBlack",
        "clMaroon",
        "clGreen",
        "clOlive",
        "clNavy",
        "clPurple",
        "clTeal",
        "clGray",
        "clSilver",
        "clRed",
        "clLime",
        "clYellow",
        "clBlue",
        "clFuchsia",
        "clAqua",
        "clWhite",
    };
    return names;
}

// DEFAULT_CHARSET has to stay in the list, as it is the form's default for Font.Charset.
const std::vector<std::string_view>& charsetNames()
{
    static const std::vector<std::string_view> names{"DEFAULT_CHARSET", "ANSI_CHARSET", "SYMBOL_CHARSET",
                                                     "OEM_CHARSET"};
    return names;
}

} // namespace quelt::desc
