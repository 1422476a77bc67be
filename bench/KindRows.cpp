// SPDX-License-Identifier: LGPL-2.1-or-later
#include "KindRows.h"

namespace quelt::bench {

// Generates the description text of a test window holding a requested number of controls of one
// kind, and records the name of every object it writes as a declared member. The kind decides the
// shape: entries in one menu, sheets in one page control, or separate controls placed in a grid of
// up to 100 columns. The lists of kinds are built on first use and returned by reference, and
// their names are the strings the generator compares against.
const std::vector<std::string>& everyKind()
{
    static const std::vector<std::string> kinds{
        "TLabel",      "TButton", "TBitBtn", "TCheckBox",    "TRadioButton", "TEdit",       "TComboBox", "TGroupBox",
        "TRadioGroup", "TBevel",  "TShape",  "TPageControl", "TTabSheet",    "TStringGrid", kBarredGrid, "TMenuItem"};
    return kinds;
}

const std::vector<std::string>& focusKinds()
{
    static const std::vector<std::string> kinds{"TComboBox", "TEdit", "TCheckBox", "TButton", "TRadioButton"};
    return kinds;
}

namespace {

// Returns the settings lines only, without the closing end. No size exceeds 90 by 30, which keeps
// each control inside its 98 by 36 grid cell.
std::string settingsOf(const std::string& kind)
{
    if (kind == "TLabel")
        return "Width = 90\nHeight = 13\nCaption = 'Label'\n";
    if (kind == "TButton" || kind == "TBitBtn")
        return "Width = 90\nHeight = 25\nCaption = 'Go'\n";
    if (kind == "TCheckBox")
        return "Width = 90\nHeight = 17\nCaption = 'Check'\n";
    if (kind == "TRadioButton")
        return "Width = 90\nHeight = 17\nCaption = 'Radio'\n";
    if (kind == "TGroupBox")
        return "Width = 90\nHeight = 30\nCaption = 'Frame'\n";
    if (kind == "TRadioGroup")
        return "Width = 90\nHeight = 30\nCaption = 'Group'\nItems.Strings = (\n'A')\n";
    if (kind == "TStringGrid")
        return "Width = 90\nHeight = 30\nColCount = 2\nRowCount = 2\n";
    if (kind == kBarredGrid)
        return "Width = 90\nHeight = 30\nColCount = 9\nRowCount = 9\n";
    return "Width = 90\nHeight = 21\n"; // edit, combo box, bevel, shape, page control
}

} // namespace

KindRows kindRows(const std::string& kind, int count, bool radiosInGroups)
{
    KindRows rows;
    rows.declares.className = "TGrowth";
    auto& names = rows.declares.members;
    std::string& t = rows.text;
    const bool menu = kind == "TMenuItem";
    // The menu is the window's own, so that its bar shows with it.
    t = probe::formHeader("Growth", "TGrowth",
                          std::string("  Left = 0\n  Top = 0\n  ClientWidth = 800\n  ClientHeight = 600\n") +
                              (menu ? "  Menu = Menu\n" : ""));
    // Fills rows of 100 cells from the left. For i = 205 the column is 5 and the row 2, giving
    // Left = 498 and Top = 80.
    auto place = [](int i) {
        return "Left = " + std::to_string(8 + (i % 100) * 98) + "\nTop = " + std::to_string(8 + (i / 100) * 36) + "\n";
    };
    // Opens an object and leaves it open, so that others can be nested in it. Whoever calls it
    // must add the matching end, in the settings or afterwards.
    auto object = [&](const std::string& name, const std::string& of, const std::string& settings) {
        names.push_back(name);
        t += "object " + name + ": " + of + "\n" + settings;
    };
    if (menu) {
        object("Menu", "TMainMenu", "");
        object("Top", "TMenuItem", "Caption = '&File'\n");
        for (int i = 0; i < count; ++i)
            object("Item" + std::to_string(i), "TMenuItem", "Caption = 'Entry'\nend\n");
        // Closes Top, Menu and the window, in that order; the entries have closed themselves.
        t += "end\nend\nend\n";
        return rows;
    }
    if (kind == "TTabSheet") {
        object("Pages", "TPageControl", "Left = 0\nTop = 0\nWidth = 800\nHeight = 600\n");
        for (int i = 0; i < count; ++i)
            object("Sheet" + std::to_string(i), "TTabSheet", "Caption = 'Page'\nend\n");
        t += "end\nend\n";
        return rows;
    }
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        // Each even step writes two controls, so odd steps are skipped to keep the total near
        // count. An odd count gives one more: 5 runs steps 0, 2 and 4 and writes six controls. The
        // skipped cells stay blank.
        if (i % 2 && (kind == "TPageControl" || (kind == "TRadioButton" && radiosInGroups)))
            continue; // a page control and its page, or a group and its radio button, are two controls
        if (kind == "TRadioButton" && radiosInGroups) {
            // The group leaves a gap of 2 pixels to the next cell. The button inside, 90 by 17 at
            // 4, 14, ends at 94, 31 and so fits within it.
            object("Group" + n, "TGroupBox", place(i) + "Width = 96\nHeight = 34\nCaption = 'Group'\n");
            object("Radio" + n, "TRadioButton",
                   "Left = 4\nTop = 14\n" + settingsOf(kind) + "Checked = True\nend\nend\n");
            continue;
        }
        // The barred grid is no class of its own: it is written as a TStringGrid, and only its 9
        // by 9 settings differ.
        object("Control" + n, kind == kBarredGrid ? "TStringGrid" : kind, place(i) + settingsOf(kind));
        if (kind == "TPageControl")
            object("Sheet" + n, "TTabSheet", "Caption = 'Page'\nend\n");
        t += "end\n";
    }
    t += "end\n";
    return rows;
}

} // namespace quelt::bench
