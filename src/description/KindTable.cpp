#include "description/KindTable.h"

#include <stdexcept>

namespace quelt::desc {

namespace {

using T = SettingType;

SettingInfo integer(std::string_view name, std::optional<std::int64_t> def, std::int64_t min = SettingInfo::kNoLimitLow,
                    std::int64_t max = SettingInfo::kNoLimitHigh)
{
    return {name, T::Integer, def ? std::optional<Value>(Value::integer(*def)) : std::nullopt, {}, {}, min, max};
}

// Coordinates and sizes stay well inside what the window system can place.
constexpr std::int64_t kCoordLimit = 16000;
SettingInfo boolean(std::string_view name, bool def) { return {name, T::Boolean, Value::boolean(def), {}, {}}; }
SettingInfo string(std::string_view name, std::optional<std::string> def = std::string())
{
    return {name, T::String, def ? std::optional<Value>(Value::string(*def)) : std::nullopt, {}, {}};
}
SettingInfo enumeration(std::string_view name, std::string_view def, std::vector<std::string_view> members)
{
    return {name, T::Enum, Value::identifier(std::string(def)), std::move(members), {}};
}
SettingInfo set(std::string_view name, std::vector<std::string> def, std::vector<std::string_view> members)
{
    return {name, T::Set, Value::set(std::move(def)), std::move(members), {}};
}
SettingInfo stringList(std::string_view name) { return {name, T::StringList, Value::stringList({}), {}, {}}; }
SettingInfo binary(std::string_view name) { return {name, T::Binary, std::nullopt, {}, {}}; }
SettingInfo colour(std::string_view name, std::optional<std::string_view> def)
{
    return {name, T::Colour, def ? std::optional<Value>(Value::identifier(std::string(*def))) : std::nullopt, {}, {}};
}
SettingInfo charset(std::string_view name, std::optional<std::string_view> def)
{
    return {name, T::Charset, def ? std::optional<Value>(Value::identifier(std::string(*def))) : std::nullopt, {}, {}};
}
SettingInfo reference(std::string_view name, std::string_view kind)
{
    return {name, T::Reference, std::nullopt, {}, kind};
}
SettingInfo event(std::string_view name) { return {name, T::Event, std::nullopt, {}, {}}; }

const std::vector<std::string_view> kFontStyles{"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
const std::vector<std::string_view> kAlignments{"taLeftJustify", "taRightJustify", "taCenter"};

// Font settings of a control: absent means the parent's font.
void addControlFont(std::vector<SettingInfo>& s)
{
    s.push_back(boolean("ParentFont", true));
    s.push_back(string("Font.Name", std::nullopt));
    s.push_back(integer("Font.Height", std::nullopt, -200, 200));
    s.push_back(charset("Font.Charset", std::nullopt));
    s.push_back(colour("Font.Color", std::nullopt));
    s.push_back({"Font.Style", T::Set, std::nullopt, kFontStyles, {}});
}

// Settings that every control has.
std::vector<SettingInfo> common(std::int64_t width, std::int64_t height, bool parentColor = true)
{
    std::vector<SettingInfo> s{
        integer("Left", 0, -kCoordLimit, kCoordLimit),
        integer("Top", 0, -kCoordLimit, kCoordLimit),
        integer("Width", width, 0, kCoordLimit),
        integer("Height", height, 0, kCoordLimit),
        boolean("Visible", true),
        boolean("Enabled", true),
        boolean("ParentColor", parentColor),
        colour("Color", "clWindow"),
        integer("HelpContext", 0),
    };
    addControlFont(s);
    return s;
}

// Settings of every windowed control on top of the common ones.
std::vector<SettingInfo> windowed(std::int64_t width, std::int64_t height, bool tabStop, bool parentColor = true)
{
    auto s = common(width, height, parentColor);
    s.push_back(boolean("Ctl3D", true));
    s.push_back(integer("TabOrder", std::nullopt, 0, 65535));
    s.push_back(boolean("TabStop", tabStop));
    return s;
}

std::vector<SettingInfo> with(std::vector<SettingInfo> base, std::vector<SettingInfo> more)
{
    for (auto& m : more) {
        bool replaced = false;
        for (auto& b : base)
            if (b.name == m.name) {
                b = m;
                replaced = true;
            }
        if (!replaced)
            base.push_back(std::move(m));
    }
    return base;
}

std::vector<SettingInfo> buttonSettings(std::vector<SettingInfo> base)
{
    return with(std::move(base), {
                                     string("Caption"),
                                     integer("ModalResult", 0),
                                     boolean("Default", false),
                                     boolean("Cancel", false),
                                     event("OnClick"),
                                 });
}

std::vector<KindInfo> makeKinds()
{
    std::vector<KindInfo> kinds;

    kinds.push_back({"TForm",
                     Family::Form,
                     ChildRule::FormContent,
                     {
                         integer("Left", 0, -kCoordLimit, kCoordLimit),
                         integer("Top", 0, -kCoordLimit, kCoordLimit),
                         integer("Width", 320, 0, kCoordLimit),
                         integer("Height", 240, 0, kCoordLimit),
                         integer("ClientWidth", std::nullopt, 0, kCoordLimit),
                         integer("ClientHeight", std::nullopt, 0, kCoordLimit),
                         string("Caption"),
                         binary("Icon.Data"),
                         reference("Menu", "TMainMenu"),
                         enumeration("BorderStyle", "bsSizeable", {"bsSizeable", "bsSingle", "bsDialog"}),
                         set("BorderIcons", {"biSystemMenu", "biMinimize", "biMaximize"},
                             {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"}),
                         boolean("KeyPreview", false),
                         colour("Color", "clBtnFace"),
                         enumeration("Position", "poDesigned", {"poDesigned"}),
                         enumeration("WindowState", "wsNormal", {"wsNormal"}),
                         reference("ActiveControl", ""),
                         boolean("Visible", false),
                         boolean("Enabled", true),
                         boolean("AutoScroll", true),
                         integer("PixelsPerInch", 96, 1, 10000),
                         integer("TextHeight", 13, 1, 1000),
                         boolean("Scaled", true),
                         boolean("Ctl3D", true),
                         integer("HelpContext", 0),
                         string("Font.Name", "MS Sans Serif"),
                         integer("Font.Height", -11, -200, 200),
                         charset("Font.Charset", "DEFAULT_CHARSET"),
                         colour("Font.Color", "clWindowText"),
                         {"Font.Style", T::Set, Value::set({}), kFontStyles, {}},
                     }});

    kinds.push_back({"TMainMenu", Family::Menu, ChildRule::MenuItems, {}});

    kinds.push_back({"TMenuItem",
                     Family::Menu,
                     ChildRule::MenuItems,
                     {
                         string("Caption"),
                         integer("ShortCut", 0, 0, 0xFFFF),
                         event("OnClick"),
                         boolean("Enabled", true),
                         boolean("Visible", true),
                         boolean("Checked", false),
                         boolean("RadioItem", false),
                         integer("GroupIndex", 0, 0, 255),
                         integer("HelpContext", 0),
                     }});

    kinds.push_back({"TShape", Family::Drawn, ChildRule::None,
                     with(common(65, 65), {
                                              enumeration("Shape", "stRectangle", {"stRectangle"}),
                                              colour("Brush.Color", "clWhite"),
                                              enumeration("Brush.Style", "bsSolid", {"bsSolid", "bsClear"}),
                                              colour("Pen.Color", "clBlack"),
                                              integer("Pen.Width", 1, 0, 100),
                                              enumeration("Pen.Style", "psSolid", {"psSolid", "psClear"}),
                                              enumeration("Align", "alNone", {"alNone"}),
                                          })});

    kinds.push_back({"TLabel", Family::Drawn, ChildRule::None,
                     with(common(65, 17), {
                                              string("Caption"),
                                              boolean("AutoSize", true),
                                              enumeration("Alignment", "taLeftJustify", kAlignments),
                                              boolean("WordWrap", false),
                                              boolean("ShowAccelChar", true),
                                              boolean("Transparent", false),
                                              reference("FocusControl", ""),
                                          })});

    kinds.push_back({"TBevel", Family::Drawn, ChildRule::None,
                     with(common(50, 50), {
                                              enumeration("Shape", "bsBox", {"bsBox"}),
                                              enumeration("Style", "bsLowered", {"bsLowered", "bsRaised"}),
                                          })});

    kinds.push_back({"TButton", Family::Windowed, ChildRule::None, buttonSettings(windowed(75, 25, true))});

    kinds.push_back(
        {"TBitBtn", Family::Windowed, ChildRule::None,
         with(buttonSettings(windowed(75, 25, true)),
              {
                  binary("Glyph.Data"),
                  integer("NumGlyphs", 1, 1, 4),
                  enumeration("Kind", "bkCustom", {"bkCustom"}),
                  enumeration("Layout", "blGlyphLeft", {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"}),
                  integer("Margin", -1, -1, kCoordLimit),
                  integer("Spacing", 4, -1, kCoordLimit),
                  enumeration("Style", "bsAutoDetect", {"bsAutoDetect", "bsWin31", "bsNew"}),
              })});

    kinds.push_back({"TGroupBox", Family::Windowed, ChildRule::Controls,
                     with(windowed(185, 105, false), {
                                                         string("Caption"),
                                                     })});

    kinds.push_back({"TRadioGroup", Family::Windowed, ChildRule::None,
                     with(windowed(185, 105, false), {
                                                         string("Caption"),
                                                         stringList("Items.Strings"),
                                                         integer("Columns", 1, 1, 16),
                                                         integer("ItemIndex", -1, -1, SettingInfo::kNoLimitHigh),
                                                     })});

    kinds.push_back({"TRadioButton", Family::Windowed, ChildRule::None,
                     with(windowed(113, 17, false),
                          {
                              string("Caption"),
                              boolean("Checked", false),
                              enumeration("Alignment", "taRightJustify", {"taLeftJustify", "taRightJustify"}),
                          })});

    kinds.push_back({"TCheckBox", Family::Windowed, ChildRule::None,
                     with(windowed(97, 17, true),
                          {
                              string("Caption"),
                              enumeration("State", "cbUnchecked", {"cbUnchecked", "cbChecked", "cbGrayed"}),
                              boolean("Checked", false),
                              boolean("AllowGrayed", false),
                              enumeration("Alignment", "taRightJustify", {"taLeftJustify", "taRightJustify"}),
                          })});

    kinds.push_back({"TComboBox", Family::Windowed, ChildRule::None,
                     with(windowed(145, 25, true, false), {
                                                              enumeration("Style", "csDropDown", {"csDropDown"}),
                                                              stringList("Items.Strings"),
                                                              string("Text"),
                                                              boolean("Sorted", false),
                                                              integer("DropDownCount", 8, 0, 1000),
                                                              integer("MaxLength", 0, 0, SettingInfo::kNoLimitHigh),
                                                              integer("ItemHeight", 16, 0, 1000),
                                                          })});

    kinds.push_back(
        {"TEdit", Family::Windowed, ChildRule::None,
         with(windowed(121, 25, true, false), {
                                                  string("Text"),
                                                  boolean("ReadOnly", false),
                                                  integer("MaxLength", 0, 0, SettingInfo::kNoLimitHigh),
                                                  enumeration("BorderStyle", "bsSingle", {"bsSingle", "bsNone"}),
                                                  boolean("AutoSize", true),
                                              })});

    kinds.push_back({"TPageControl", Family::Windowed, ChildRule::Pages,
                     with(windowed(289, 193, true), {
                                                        reference("ActivePage", "TTabSheet"),
                                                        boolean("MultiLine", false),
                                                        integer("TabHeight", 0, 0, kCoordLimit),
                                                        integer("TabWidth", 0, 0, kCoordLimit),
                                                    })});

    {
        // A page always fills its page control's page area: no bounds of its own.
        std::vector<SettingInfo> page;
        for (auto& s : windowed(0, 0, false))
            if (s.name != "Left" && s.name != "Top" && s.name != "Width" && s.name != "Height")
                page.push_back(std::move(s));
        kinds.push_back({"TTabSheet", Family::Windowed, ChildRule::Controls,
                         with(std::move(page), {
                                                   string("Caption"),
                                                   boolean("Visible", false),
                                               })});
    }

    kinds.push_back(
        {"TStringGrid", Family::Windowed, ChildRule::None,
         with(windowed(320, 120, true, false),
              {
                  integer("ColCount", 5, 1, 10000),
                  integer("RowCount", 5, 1, 10000),
                  integer("FixedCols", 1, 0, 10000),
                  integer("FixedRows", 1, 0, 10000),
                  integer("DefaultColWidth", 64, 0, kCoordLimit),
                  integer("DefaultRowHeight", 24, 0, kCoordLimit),
                  integer("GridLineWidth", 1, 0, 100),
                  enumeration("ScrollBars", "ssBoth", {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"}),
                  set("Options", {"goFixedVertLine", "goFixedHorzLine", "goVertLine", "goHorzLine", "goRangeSelect"},
                      {"goFixedVertLine", "goFixedHorzLine", "goVertLine", "goHorzLine", "goRangeSelect",
                       "goDrawFocusSelected", "goRowSizing", "goColSizing", "goRowMoving", "goColMoving", "goEditing",
                       "goTabs", "goRowSelect", "goAlwaysShowEditor", "goThumbTracking"}),
                  enumeration("BorderStyle", "bsSingle", {"bsSingle", "bsNone"}),
                  boolean("DefaultDrawing", true),
              })});

    return kinds;
}

} // namespace

const SettingInfo* KindInfo::setting(std::string_view settingName) const
{
    for (const auto& s : settings)
        if (s.name == settingName)
            return &s;
    return nullptr;
}

const std::vector<KindInfo>& allKinds()
{
    static const std::vector<KindInfo> kinds = makeKinds();
    return kinds;
}

const KindInfo* findKind(std::string_view kindName)
{
    for (const auto& k : allKinds())
        if (k.name == kindName)
            return &k;
    return nullptr;
}

const KindInfo& kindOf(const DescriptionObject& object, bool isRoot)
{
    const KindInfo* kind = findKind(isRoot ? std::string_view("TForm") : std::string_view(object.kind));
    if (!kind)
        throw std::logic_error("object of an unknown kind: " + object.kind);
    return *kind;
}

std::optional<Value> effectiveValue(const DescriptionObject& object, const KindInfo& kind, std::string_view settingName)
{
    if (const Setting* stored = object.find(settingName))
        return stored->value;
    if (const SettingInfo* info = kind.setting(settingName))
        return info->defaultValue;
    return std::nullopt;
}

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

const std::vector<std::string_view>& charsetNames()
{
    static const std::vector<std::string_view> names{"DEFAULT_CHARSET", "ANSI_CHARSET", "SYMBOL_CHARSET",
                                                     "OEM_CHARSET"};
    return names;
}

} // namespace quelt::desc
