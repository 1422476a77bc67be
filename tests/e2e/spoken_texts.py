# SPDX-License-Identifier: LGPL-2.1-or-later
"""What the Orca screen reader says, window by window: one table per window
of the steps a blind user takes and what each step makes Orca say.

A step is (keys, says, never):

  keys   what the user does: xdotool key combinations, OPEN (the window's
         own way of being opened) or CLOSE (its close box)
  says   pieces of speech that must be heard, in this order, each no more
         often than listed: a piece said twice is noise
  never  pieces that must not be heard

Orca's words are its own ("push button", "page tab"); runs of blanks are
read as one.
"""

import collections

OPEN, CLOSE = "open", "close"

# Said by no step of any window.
NEVER = (
    # A page is a pane of its own only to the toolkit.
    "layered pane",
    # Leaving a combo box's edit field.
    "Text unselected",
)

Step = collections.namedtuple("Step", "keys says never")
Spoken = collections.namedtuple("Spoken", "title opened_by steps")


def step(keys, *says, never=()):
    return Step(keys, says, tuple(never))


def tab(*says, never=()):
    return step(("Tab",), *says, never=never)


MAIN_FRAME = "quelt! 1.00 frame"
TIPS = "Performance Tips"
CLOSED = step(CLOSE, MAIN_FRAME)
OK_CANCEL = (tab("OK push button"), tab("Cancel push button"))

ABOUT = Spoken("About Quelt", "ctrl+F12", (
    # The whole notice, the version and the web address with the rest.
    step(OPEN, "About Quelt dialog", "Version 1.00", "April 19, 1999", "Copyright \u00a9 2026 The quelt developers",
         "All rights reserved worldwide.", "http://www.quelt.example/", "OK push button"),
    tab("Emblem push button"),
    tab("OK push button"),
    CLOSED,
))

HELP_NOTICE = Spoken("ERROR!", "F1", (
    step(OPEN, "ERROR! dialog", "Cannot Find c:\\progra~1\\quelt\\quelt.hlp", "OK push button"),
    CLOSED,
))

CD_PROMPT_READ = ("CDROM ERROR dialog", "ENTER CD IN CDROM DRIVE", "OK push button")
CD_PROMPT = Spoken("CDROM ERROR", "ctrl+r", (
    step(OPEN, *CD_PROMPT_READ),
    # OK hides the prompt and shows it again: read once, not twice, though
    # the window manager hands the activation to the disabled main window
    # and back; and not the main window in between.
    step(("Return",), *CD_PROMPT_READ, never=(MAIN_FRAME,)),
    step(("space",), *CD_PROMPT_READ, never=(MAIN_FRAME,)),
    CLOSED,
))

GRAPHICS = Spoken("quelt Graphics Settings", ("alt+s", "g"), (
    # The whole tip, its heading and its last line too, and the open page.
    step(OPEN, "quelt Graphics Settings dialog", "Performance Tips:", "Each of these options",
         "operation of the software in any other way.", "Full Screen page tab"),
    # Left and Right on the tabs say the new tab.
    step(("Right",), "Windowed Mode page tab"),
    step(("Left",), "Full Screen page tab"),
    tab("Only use full screen when I've switched to it by pressing ALT-ENTER", "selected radio button"),
    tab("Display mode panel", "Choose the best diaplay mode automatically", "selected radio button"),
    tab("Display mode editable combo box"),
    *OK_CANCEL,
    # Back on the tabs: the row with its open page.
    tab("Full Screen page tab"),
    step(("ctrl+Tab",), "Windowed Mode page tab"),
    CLOSED,
))


def card_tabs(name):
    # The grid is not where the focus is.
    return (name + " page tab",)


MEMORY_CARDS = Spoken("quelt MemoryCard Manager", ("alt+m", "Down", "Return"), (
    step(OPEN, "quelt MemoryCard Manager dialog", "Card Slot 2 page tab"),
    step(("ctrl+Tab",), "Card Slot 1 page tab", never=("table",)),
    tab("Load Existing Card... push button", never=("table",)),
    # The grid with its current cell, then each cell the cursor moves to.
    tab("Saves on the memory card", "table with 5 rows 3 columns", "row 1, column 1"),
    step(("Down",), "row 2, column 1"),
    step(("Right",), "row 2, column 2"),
    # A block, as the cursor extends it.
    step(("shift+Down",), "row 3, column 2, 2 cells selected"),
    tab("OK push button", never=("row",)),
    tab("Cancel push button"),
    tab("Card Slot 1 page tab"),
    CLOSED,
))

SOUND = Spoken("quelt Sound Settings", ("alt+s", "s"), (
    step(OPEN, "quelt Sound Settings dialog", "Performance Tips:", "in audio quality.", "General page tab"),
    tab("Enable Sound effects and music check box checked"),
    tab("Enable CD music (redbook audio) check box checked"),
    # With the frame they lie in, though they are the page's own.
    tab("Quality", "Stereo", "selected radio button"),
    # The box's name first, its value once.
    tab("Rate editable combo box", "11025 Hz", never=("selected",)),
    tab("Quality", "8-Bit Samples", "selected radio button"),
    *OK_CANCEL,
    tab("General page tab"),
    # The tip was read with the window: not again on entering its page.
    tab("Enable Sound effects and music check box checked", never=(TIPS,)),
    tab("Enable CD music (redbook audio) check box checked"),
    tab("Stereo", "selected radio button"),
    step(("Up",), "Mono", "selected radio button"),
    # The frame without a caption that the arrows reach, by what lies in it.
    step(("Up",), "Mono, Stereo panel"),
    CLOSED,
))

MOTION_VIDEO = Spoken("quelt Motion Video Settings", ("alt+s", "m"), (
    step(OPEN, "quelt Motion Video Settings dialog", "Performance Tips:", "functions that quelt performs",
         "to improve the performance.", "Using 8-Bit Samples and choosing Mono", "General page tab"),
    tab("Video Settings panel", "Black White Only (videos display without color) check box not checked"),
    tab("Enable full motion Audio effects and music check box checked"),
    tab("Stereo", "selected radio button"),
    tab("8-Bit Samples", "selected radio button"),
    *OK_CANCEL,
    tab("General page tab"),
    tab("Video Settings panel", "Black White Only", never=(TIPS,)),
    CLOSED,
))

WINDOWS = (ABOUT, HELP_NOTICE, CD_PROMPT, GRAPHICS, MEMORY_CARDS, SOUND, MOTION_VIDEO)
