// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <cstddef>
#include <cstdint>

namespace quelt::desc {

// Every kind of object a description may hold. The kind table gives each its
// name, family, the kinds it may hold and its settings.
enum class KindId : std::uint8_t {
    Form,
    MainMenu,
    MenuItem,
    Shape,
    Label,
    Bevel,
    Button,
    BitBtn,
    GroupBox,
    RadioGroup,
    RadioButton,
    CheckBox,
    ComboBox,
    Edit,
    PageControl,
    TabSheet,
    StringGrid,
};
inline constexpr std::size_t kKindCount = std::size_t(KindId::StringGrid) + 1;

// Every setting any kind has, under one key whatever kinds share it
// (BorderStyle of a window, an edit field and a grid). Validation resolves
// each stored setting's name to its key once; the kit decides by the key.
enum class SettingId : std::uint8_t {
    // bounds
    Left,
    Top,
    Width,
    Height,
    ClientWidth,
    ClientHeight,
    // common to controls
    Visible,
    Enabled,
    ParentColor,
    Color,
    ParentFont,
    FontName,
    FontHeight,
    FontCharset,
    FontColor,
    FontStyle,
    Ctl3D,
    TabOrder,
    TabStop,
    HelpContext,
    // the window
    Caption,
    IconData,
    Menu,
    BorderStyle,
    BorderIcons,
    KeyPreview,
    Position,
    WindowState,
    ActiveControl,
    AutoScroll,
    PixelsPerInch,
    TextHeight,
    Scaled,
    // menu items
    ShortCut,
    OnClick,
    Checked,
    RadioItem,
    GroupIndex,
    // shapes and bevels
    Shape,
    BrushColor,
    BrushStyle,
    PenColor,
    PenWidth,
    PenStyle,
    Align,
    Style,
    // labels
    AutoSize,
    Alignment,
    WordWrap,
    ShowAccelChar,
    Transparent,
    FocusControl,
    // buttons
    ModalResult,
    Default,
    Cancel,
    GlyphData,
    NumGlyphs,
    Kind,
    Layout,
    Margin,
    Spacing,
    // radio groups and check boxes
    ItemsStrings,
    Columns,
    ItemIndex,
    State,
    AllowGrayed,
    // combo boxes and edit fields
    Text,
    Sorted,
    DropDownCount,
    MaxLength,
    ItemHeight,
    ReadOnly,
    // page controls
    ActivePage,
    MultiLine,
    TabHeight,
    TabWidth,
    // string grids
    ColCount,
    RowCount,
    FixedCols,
    FixedRows,
    DefaultColWidth,
    DefaultRowHeight,
    GridLineWidth,
    ScrollBars,
    Options,
    DefaultDrawing,
};
inline constexpr std::size_t kSettingCount = std::size_t(SettingId::DefaultDrawing) + 1;

} // namespace quelt::desc
