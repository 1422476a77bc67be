# SPDX-License-Identifier: LGPL-2.1-or-later
"""The main window's menus and the dialogs they show, as the end-to-end
tests reach them: by keyboard, by the mouse on the menu bar, by shortcut."""

import collections

from harness import WAIT_TIMEOUT, wait_until

# The bar's titles, left to right, each with its mnemonic and its rows ("-" a separator).
MENUS = (
    ("alt+f", ("Reset", "-", "Exit")),
    ("alt+m", ("Manager...",)),
    ("alt+s", ("Graphics...", "-", "Controllers...", "-", "Sound...", "-", "Motion Video...")),
    ("alt+h", ("Help Topics", "-", "About Quelt")),
)

Command = collections.namedtuple("Command", "menu entry keys shortcut")

# menu and entry: indices into MENUS; keys: typed once the menu is open.
RESET = Command(0, 0, ("r",), "ctrl+r")
EXIT = Command(0, 2, ("e",), "ctrl+F4")
MANAGER = Command(1, 0, ("Down", "Return"), None)  # no mnemonic: chosen with the cursor keys
GRAPHICS = Command(2, 0, ("g",), None)
CONTROLLERS = Command(2, 2, ("c",), None)
SOUND = Command(2, 4, ("s",), None)
MOTION_VIDEO = Command(2, 6, ("m",), None)
HELP_TOPICS = Command(3, 0, ("h",), "F1")
ABOUT = Command(3, 2, ("a",), "ctrl+F12")

Dialog = collections.namedtuple("Dialog", "title command origin client_size")

# Each dialog with the command that shows it, its frame's top-left corner at
# the first showing and its client size.
DIALOGS = (
    Dialog("CDROM ERROR", RESET, (415, 335), (187, 59)),
    Dialog("quelt MemoryCard Manager", MANAGER, (330, 153), (358, 493)),
    Dialog("quelt Graphics Settings", GRAPHICS, (308, 165), (406, 468)),
    Dialog("quelt Sound Settings", SOUND, (304, 172), (407, 401)),
    Dialog("quelt Motion Video Settings", MOTION_VIDEO, (305, 169), (405, 432)),
    Dialog("ERROR!", HELP_TOPICS, (347, 316), (344, 48)),
    Dialog("About Quelt", ABOUT, (367, 289), (286, 154)),
)


def by_keyboard(display, pid, command):
    """Chooses `command` through its menu, opened by the title's mnemonic."""
    display.open_menu(pid, MENUS[command.menu][0])
    display.key(*command.keys)


def title_points(display, program, main):
    """Points inside the menu bar's titles, read once a run, while the bar is
    enabled (a disabled bar greys its titles)."""
    if not hasattr(program, "menu_titles"):
        # A window manager may map the window before the program has painted it (mutter).
        def read():
            try:
                return display.menu_title_points(main, len(MENUS))
            except AssertionError:
                return None

        program.menu_titles = wait_until(read, WAIT_TIMEOUT, "the menu bar's titles to show")
    return program.menu_titles


def by_mouse(display, program, main, command):
    """Chooses `command` with two clicks: its title on the bar, then its entry.
    Where the entries lie is read from the open menu once a run."""
    display.click(*title_points(display, program, main)[command.menu])
    popup = wait_until(lambda: display.menus_of(program.pid), WAIT_TIMEOUT, "the menu to open by the mouse",
                       display.describe_windows)[0]
    entries = getattr(program, "menu_entries", {})
    program.menu_entries = entries
    if command.menu not in entries:
        entries[command.menu] = display.menu_entry_points(popup, MENUS[command.menu][1])
    display.click(*entries[command.menu][command.entry])
