# SPDX-License-Identifier: LGPL-2.1-or-later
"""What a screen reader finds in each window: one table per window, written
from the windows' descriptions. A node is (role, name, states, value, keys,
children):

  states  the states that matter to a reader, of: active, checked, disabled,
          focused, selected
  value   an edit field's text, a grid's size, a cell's row and column
  keys    a menu item's key binding: mnemonic;path;shortcut

Unnamed fillers, panels and layered panes are left out (their children stand
in their place), as a reader passes over them. Only what is showing counts,
but for the menus, which are read closed.
"""


def node(role, name="", *children, states="", value=None, keys=None):
    return (role, name, tuple(sorted(states.split())), value, keys, tuple(children))


def label(text):
    return node("label", text)


def paragraph(*lines):
    """The lines of a block of text, read as one label."""
    return label(" ".join(line.strip() for line in lines))


def button(name, states=""):
    return node("push button", name, states=states)


def check(name, states=""):
    return node("check box", name, states=states)


def radio(name, states=""):
    return node("radio button", name, states=states)


def frame(name, *children):
    return node("panel", name, *children)


def combo(name, text):
    # The list drops down only when opened; the edit field shows the text.
    return node("combo box", name, node("text", value=text))


def page(name, *children):
    # Its tab names it; a reader passes over it.
    return node("filler", name, *children)


def grid(name, rows, columns, selected=(), focused=None):
    """A grid and its cells row by row, empty; the `selected` (row, column)
    ones marked, and with the grid focused, its `focused` current one."""
    cells = [node("table cell", states=" ".join((["selected"] if (row, column) in selected else [])
                                                + (["focused"] if (row, column) == focused else [])),
                  value="row %d, column %d" % (row, column))
             for row in range(rows) for column in range(columns)]
    return node("table", name, *cells, states="focused" if focused else "",
                value="%d rows, %d columns" % (rows, columns))


def entry(name, keys=None, states=""):
    return node("menu item", name, keys=keys, states=states)


SEPARATOR = node("separator", states="disabled")


def menu(name, keys, *entries):
    return node("menu item", name, *entries, keys=keys)


class Window:
    """A window's table: its own node and, for a window with pages, the
    pages, of which the reader finds the open one before the row of tabs."""

    def __init__(self, role, title, *children, pages=(), first_page=None, tabs_focused=False, after=()):
        self.role, self.title = role, title
        self.children, self.pages, self.tabs_focused, self.after = children, pages, tabs_focused, after
        # The page open at the first showing.
        self.first_page = first_page if first_page is not None else (pages[0][1] if pages else None)

    def page_names(self):
        return [p[1] for p in self.pages]

    def expected(self, open_page=None):
        """The tree with the page named `open_page` open."""
        children = list(self.children)
        if self.pages:
            index = self.page_names().index(open_page)
            tabs = [node("page tab", name, states=" ".join(
                        (["selected"] + (["focused"] if self.tabs_focused else [])) if i == index else []))
                    for i, name in enumerate(self.page_names())]
            children += [self.pages[index],
                         node("page tab list", "", *tabs, states="focused" if self.tabs_focused else "")]
        children += list(self.after)
        return node(self.role, self.title, *children, states="active")


OK_CANCEL = (button("OK"), button("Cancel"))


def paged_dialog(title, *pages, first_page=None):
    """A dialog of pages above OK and Cancel, opening with its tabs focused."""
    return Window("dialog", title, pages=pages, first_page=first_page, tabs_focused=True, after=OK_CANCEL)

TIPS_WINDOWED = (
    "Performance Tips:",
    "For the best performance, use Full Screen mode instead of Windowed mode.",
    "Selecting \"Don't resize the window automatically\", forces quelt to adjust the",
    "display to your window size.  This is usually slower due to the extra work",
    "involved in resizing the graphics, unless you make your window small.",
)

TIPS_OPTIONS = (
    "Performance Tips:",
    "Each of these options can be enabled or disabled individually.",
    "All of these options affect the quality and appearance of the graphics in",
    "different ways, but they do not change the operation of the software in any",
    "other way.",
)

# The main window, read with no dialog shown: its display area is drawn and says nothing.
MAIN = Window(
    "frame", "quelt! 1.00",
    node("menu bar", "",
         menu("File", "Alt+F;;",
              entry("Reset", "R;;Ctrl+R"), SEPARATOR, entry("Exit", "E;;Ctrl+F4")),
         menu("MemCards", "Alt+M;;",
              entry("Manager...", "")),
         menu("Settings", "Alt+S;;",
              entry("Graphics...", "G;;"), SEPARATOR,
              entry("Controllers...", "C;;", states="disabled"), SEPARATOR,
              entry("Sound...", "S;;"), SEPARATOR,
              entry("Motion Video...", "M;;")),
         menu("Help", "Alt+H;;",
              entry("Help Topics", "H;;F1"), SEPARATOR, entry("About Quelt", "A;;Ctrl+F12"))))

ABOUT = Window(
    "dialog", "About Quelt",
    # The frame has no caption; the picture button is named for what it shows.
    button("OK", "focused"),
    # The lines of one block of text read as one.
    label("Version 1.00 April 19, 1999 Copyright \u00a9 2026 The quelt developers"
          " quelt is a trademark of the quelt project All rights reserved worldwide. http://www.quelt.example/"),
    button("Emblem"))

HELP_NOTICE = Window(
    "dialog", "ERROR!",
    button("OK", "focused"),
    label("Cannot Find c:\\progra~1\\quelt\\quelt.hlp"))

CD_PROMPT = Window(
    "dialog", "CDROM ERROR",
    button("OK", "focused"),
    label("ENTER CD IN CDROM DRIVE"))

GRAPHICS = paged_dialog(
    "quelt Graphics Settings",
        page("Full Screen",
             radio("Always display in full screen"),
             radio("Only use full screen when I've switched to it by pressing ALT-ENTER", "checked"),
             frame("Display mode",
                   radio("Choose the best diaplay mode automatically", "checked"),
                   radio("If a perfect match exists, use it.  Otherwise, use this display mode"),
                   combo("Display mode", ""),
                   radio("Always use this display mode")),
             # Listed bottom-up by the description, read top-down.
             paragraph(*TIPS_OPTIONS)),
        page("Windowed Mode",
             # A frame without a caption that the arrows reach, named by the boxes over it.
             frame("Don't resize the window automatically, "
                   "Remember the size and position of the window when restarting"),
             check("Don't resize the window automatically"),
             check("Remember the size and position of the window when restarting"),
             paragraph(*TIPS_WINDOWED)),
        page("3D Hardware",
             frame("Display Adapter Selection"),
             # Lies over the frame, a sibling of it, and takes its caption as its name.
             combo("Display Adapter Selection", "Primary Direct3D Adapter"),
             paragraph(*TIPS_WINDOWED)),
        page("Advanced",
             # Covered by the frame and the check box over it, but a control of its own.
             check("Don't resize the window automatically"),
             frame("Don't resize the window automatically, Limit Maximum Speed (no effect on slow machines), "
                   "Enable Gouraud Textured Polygons (slower, better quality)"),
             check("Limit Maximum Speed (no effect on slow machines)"),
             check("Enable Gouraud Textured Polygons (slower, better quality)"),
             paragraph(*TIPS_OPTIONS)),
)


def card_slot(name):
    return page(name,
                button("Load Existing Card..."),
                button("Create New Card...", "disabled"),
                # The frame has no caption: the fields are named for what they hold.
                node("text", "Memory card file", states="disabled", value=""),
                # Every cell shows, the third column in part; the first is current, not focused.
                grid("Saves on the memory card", 5, 3, selected={(0, 0)}),
                button("Erase Save", "disabled"),
                button("Erase All Saves", "disabled"),
                button("Copy to Other Slot", "disabled"))


MEMORY_CARDS = paged_dialog("quelt MemoryCard Manager", card_slot("Card Slot 1"), card_slot("Card Slot 2"),
                            first_page="Card Slot 2")

SOUND = paged_dialog(
    "quelt Sound Settings",
        page("General",
             check("Enable Sound effects and music", "checked"),
             check("Enable CD music (redbook audio)", "checked"),
             frame("Quality"),
             frame("Mono, Stereo"),
             radio("Mono"),
             radio("Stereo", "checked"),
             frame("Rate"),
             combo("Rate", "11025 Hz"),
             radio("8-Bit Samples", "checked"),
             radio("16-Bit Samples"),
             paragraph("Performance Tips:",
                     "A high quality sound card and speakers is required to hear significant",
                     "improvement in audio quality with higher frequencies and 16-Bit Samples.",
                     "Selecting a lower frequency and using 8-bit samples greatly improves the",
                     "overall speed of emulation, and usually has little or no perceived difference",
                     "in audio quality.")),
)

MOTION_VIDEO = paged_dialog(
    "quelt Motion Video Settings",
        page("General",
             radio("Mono"),
             radio("Stereo", "checked"),
             radio("8-Bit Samples", "checked"),
             radio("16-Bit Samples"),
             # "&" before the blank: the name reads as the caption shows, two blanks.
             frame("Video Settings", check("Black  White Only (videos display without color)")),
             check("Enable full motion Audio effects and music", "checked"),
             paragraph("Performance Tips:",
                     "Full motion video requires the most processing power out of all the emulation",
                     "functions that quelt performs",
                     "If your full motion video stutters, appears sluggish or is out of sync with the ",
                     "audio, try changing the Video Setting above, one at a time to improve the ",
                     "performance.",
                     "Using 8-Bit Samples and choosing Mono can improve performance greatly.")),
)

# How each dialog is opened from the main window, and its table.
DIALOGS = (
    ("ctrl+F12", ABOUT),
    ("F1", HELP_NOTICE),
    ("ctrl+r", CD_PROMPT),
    (("alt+s", "g"), GRAPHICS),
    (("alt+m", "Down", "Return"), MEMORY_CARDS),
    (("alt+s", "s"), SOUND),
    (("alt+s", "m"), MOTION_VIDEO),
)
