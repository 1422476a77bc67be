"""A modal showing as window managers see it: the dialog is modal, transient
for the main window and off the taskbar; the disabled main window's frame
offers nothing; reaching for the main window in any way brings the dialog
back, active; iconifying the dialog iconifies the program; the CD-ROM
prompt's hide and show activate no other window. The same checks run under
each window manager; where one cannot be made to follow a rule, its class
names the rule and why, and the test checks that the user is still left
with a window that answers."""

import os
import re
import signal
import subprocess
import time
import unittest

import menus
from harness import (GRACE_PERIOD, MAIN_TITLE, POLL_INTERVAL, STARTUP_TIMEOUT, DisplayTestCase, holds,
                     require_tools, required_path, wait_until)
from window_managers import ICEWM, OPENBOX, XFWM4, ManagedDisplay

ABOUT = next(d for d in menus.DIALOGS if d.title == "About Quelt")
CD_PROMPT = next(d for d in menus.DIALOGS if d.title == "CDROM ERROR")

# How long the dialog may be iconified alone before the main window follows.
FOLLOWS_WITHIN = 0.5

# What a frame offers, as the window manager lists it.
FRAME_ACTIONS = ("_NET_WM_ACTION_MOVE", "_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MINIMIZE",
                 "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_CLOSE")


class ModalShowingChecks:
    """The checks; each subclass below names its window manager."""

    WM = None
    # Frame actions the window manager keeps offering on the disabled main
    # window whatever it is told, each with the reason.
    KEEPS = {}
    # Why the window manager's list of a window's actions cannot be read
    # for what it offers (None: it can).
    STALE_ACTIONS = None
    # Whether it iconifies a dialog that asks for no minimize box.
    ICONIFIES_DIALOGS = False
    # The program's shortcuts that the window manager binds for itself, each with what it does.
    TAKES = {}

    @classmethod
    def setUpClass(cls):
        unittest.TestCase.setUpClass()
        require_tools()
        cls.binary = required_path("QUELT_BINARY")
        display = ManagedDisplay(cls.WM)
        cls.addClassCleanup(display.stop)
        display.start()
        cls.display = display

    # -- steps --------------------------------------------------------------

    def show(self, program, dialog):
        """Shows `dialog` through its menu (shortcuts with Ctrl and a function
        key belong to some window managers) and returns it once it is active."""
        d = self.display
        menus.by_keyboard(d, program.pid, dialog.command)
        window = d.wait_for_window(dialog.title)
        d.wait_active(window)
        return window

    def allowed_actions(self, window):
        value = self.display.prop(window, "_NET_WM_ALLOWED_ACTIONS") or ""
        return set(a.strip() for a in value.split(","))

    def motif_hints(self, window):
        """_MOTIF_WM_HINTS: flags, functions, decorations, input mode, status."""
        value = self.display.prop(window, "_MOTIF_WM_HINTS")
        return None if value is None else [int(v, 0) for v in re.findall(r"0x[0-9a-fA-F]+|\d+", value)]

    def iconic(self, window):
        return "Iconic" in (self.display.prop(window, "WM_STATE") or "")

    def assert_answers(self, program, main, about):
        """The About box is the active window and takes the keys: Enter on its
        focused OK ends the showing, and the main window is active again."""
        d = self.display
        d.wait_active(about)
        d.key("Return")
        d.wait_window_gone(ABOUT.title)
        d.wait_active(main)
        self.assertTrue(program.running(), self.describe(program))

    # -- the dialog as the window manager sees it ----------------------------

    def test_a_dialog_is_modal_transient_for_the_main_window_and_off_the_taskbar(self):
        d = self.display
        with self.program_run() as program:
            main = self.show_main(program)
            for dialog in (CD_PROMPT, ABOUT, next(x for x in menus.DIALOGS if x.title == "quelt Sound Settings")):
                with self.subTest(dialog.title):
                    window = self.show(program, dialog)
                    try:
                        states = d.prop(window, "_NET_WM_STATE") or ""
                        self.assertIn("_NET_WM_STATE_MODAL", states)
                        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", states)
                        self.assertEqual(d.prop_window(window, "WM_TRANSIENT_FOR"), main)
                        # A taskbar that lists windows by their state shows the program once.
                        self.assertEqual(d.taskbar_entries(program.pid), [main])
                    finally:
                        d.close_window(window)
                        d.wait_window_gone(dialog.title)
                        d.wait_active(main)

    # -- reaching for the disabled main window ------------------------------

    def test_reaching_for_the_main_window_activates_the_dialog_with_its_focused_control(self):
        d = self.display
        with self.program_run() as program:
            main = self.show_main(program)
            # Read while the bar is enabled: a disabled bar greys its titles.
            title = menus.title_points(d, program, main)[0]
            ways = (
                ("a click on its menu bar", lambda: d.click(*title)),
                ("a taskbar's request to activate it", lambda: d.run("wmctrl", "-i", "-a", "0x%x" % main)),
                ("Alt+Tab", lambda: d.key("alt+Tab")),
            )
            for name, reach in ways:
                with self.subTest(name):
                    about = self.show(program, ABOUT)
                    reach()
                    # Without the rule the main window stays active and Enter is lost.
                    time.sleep(GRACE_PERIOD / 2)
                    self.assert_answers(program, main, about)

    # -- the disabled main window's frame -------------------------------------

    def test_the_disabled_main_windows_frame_offers_nothing_until_the_showing_ends(self):
        d = self.display
        with self.program_run() as program:
            main = self.show_main(program)
            motif = self.motif_hints(main)
            before = self.allowed_actions(main)
            self.assertTrue(set(FRAME_ACTIONS) <= before, "offered before the showing: %s" % sorted(before))
            origin = d.client_origin(main)
            about = self.show(program, ABOUT)
            # Told to the window manager: Motif functions, none at all.
            locked = self.motif_hints(main)
            self.assertTrue(locked and locked[0] & 1 and locked[1] == 0, locked)
            if self.STALE_ACTIONS is None:
                offered = set(FRAME_ACTIONS) - set(self.KEEPS)
                wait_until(lambda: not self.allowed_actions(main) & offered, message="the frame to offer nothing",
                           describe=lambda: "offered: %s" % sorted(self.allowed_actions(main)))
            # Its title bar does not move it.
            d.drag_by_title(main, 60, 40)
            self.assertTrue(holds(lambda: d.client_origin(main) == origin),
                            "moved to %s from %s" % (d.client_origin(main), origin))
            if "_NET_WM_ACTION_CLOSE" in self.KEEPS:
                # Offered all the same: asked to close, it does nothing.
                d.close_window(main)
                self.assertTrue(holds(lambda: program.running() and not d.window_gone(ABOUT.title)),
                                self.describe(program))
            if "_NET_WM_ACTION_MINIMIZE" in self.KEEPS:
                # Offered all the same: it iconifies the program as a whole, and the taskbar's entry
                # brings back the main window with the dialog in front.
                d.run("xdotool", "windowminimize", str(main))
                wait_until(lambda: self.iconic(main) and self.iconic(about), message="both windows iconified",
                           describe=d.describe_windows)
                d.run("wmctrl", "-i", "-a", "0x%x" % main)
                wait_until(lambda: not self.iconic(main) and not self.iconic(about),
                           message="both windows back", describe=d.describe_windows)
            self.assert_answers(program, main, about)
            self.assertEqual(wait_until(lambda: self.motif_hints(main) == motif and motif,
                                        message="the Motif hints back"), motif)
            if self.STALE_ACTIONS is None:
                wait_until(lambda: set(FRAME_ACTIONS) <= self.allowed_actions(main),
                           message="the frame's actions back",
                           describe=lambda: "offered: %s" % sorted(self.allowed_actions(main)))
            # The same drag moves it again.
            d.drag_by_title(main, 60, 40)
            wait_until(lambda: d.client_origin(main) != origin, message="the main window to move")

    # -- iconifying -----------------------------------------------------------

    def test_a_modal_dialog_never_leaves_the_screen_alone(self):
        d = self.display
        with self.program_run() as program:
            main = self.show_main(program)
            about = self.show(program, ABOUT)
            # As a user's click on the box would come: once the window manager has framed the dialog.
            time.sleep(GRACE_PERIOD)
            d.run("xdotool", "windowminimize", str(about))
            if self.ICONIFIES_DIALOGS:
                wait_until(lambda: self.iconic(main) and self.iconic(about), message="both windows iconified",
                           describe=d.describe_windows)
            # Wherever the dialog goes, the main window follows at once (within what one step of the
            # window manager and the program takes) and stays with it.
            alone_since = [None]

            def not_alone_for_long():
                if not (self.iconic(about) and not self.iconic(main)):
                    alone_since[0] = None
                    return True
                alone_since[0] = alone_since[0] or time.monotonic()
                return time.monotonic() - alone_since[0] < FOLLOWS_WITHIN

            self.assertTrue(holds(not_alone_for_long, 2 * GRACE_PERIOD), d.describe_windows())
            if self.iconic(about):
                # The taskbar's entry restores the program.
                d.run("wmctrl", "-i", "-a", "0x%x" % main)
                wait_until(lambda: not self.iconic(main) and not self.iconic(about),
                           message="both windows back", describe=d.describe_windows)
            self.assert_answers(program, main, about)

    # -- hide, then show --------------------------------------------------------

    def test_ok_on_the_cd_rom_prompt_activates_no_other_window(self):
        d = self.display
        with self.program_run() as program:
            main = self.show_main(program)
            prompt = self.show(program, CD_PROMPT)
            spy = subprocess.Popen(["xprop", "-root", "-spy", "_NET_ACTIVE_WINDOW"], stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, text=True, env=d.tool_env())
            try:
                time.sleep(GRACE_PERIOD / 2)
                # A window manager that takes the showing before the hiding loses the prompt.
                for _ in range(8):
                    d.key("Return")
                    time.sleep(GRACE_PERIOD / 2)
                    d.wait_active(prompt)
            finally:
                spy.send_signal(signal.SIGTERM)
                seen, _ = spy.communicate(timeout=5)
            active = [int(w, 16) for w in re.findall(r"window id # (0x[0-9a-fA-F]+)", seen)]
            # The prompt left the screen each time: the window manager saw the hiding.
            self.assertTrue(active and all(w == prompt for w in active[:1]), seen)
            self.assertNotIn(main, active, "the main window was active between hide and show:\n" + seen)
            d.close_window(prompt)
            d.wait_window_gone(CD_PROMPT.title)
            d.wait_active(main)


    # -- the shortcuts -----------------------------------------------------------

    def test_the_shortcuts_reach_the_program_but_those_the_window_manager_binds(self):
        d = self.display
        with self.program_run() as program:
            main = self.show_main(program)
            for dialog in menus.DIALOGS:
                keys = dialog.command.shortcut
                if keys is None:
                    continue
                with self.subTest(keys):
                    d.key(keys)
                    if keys in self.TAKES:
                        self.assertTrue(holds(lambda: d.window_gone(dialog.title) and program.running()),
                                        "%s is the window manager's: %s" % (keys, self.TAKES[keys]))
                        continue
                    window = d.wait_for_window(dialog.title)
                    d.close_window(window)
                    d.wait_window_gone(dialog.title)
                    d.wait_active(main)
            keys = menus.EXIT.shortcut
            d.key(keys)
            if keys in self.TAKES:
                self.assertTrue(holds(program.running), "%s is the window manager's: %s" % (keys, self.TAKES[keys]))
            else:
                self.assert_exit_code(program, 0)


class OpenboxModalShowing(ModalShowingChecks, DisplayTestCase):
    WM = OPENBOX
    # Openbox reads the Motif functions for moving and resizing only: it
    # never lets them take the close or iconify button away.
    KEEPS = {"_NET_WM_ACTION_CLOSE": "openbox keeps the close button",
             "_NET_WM_ACTION_MINIMIZE": "openbox keeps the iconify button"}
    # It draws an iconify box on every dialog, and it works.
    ICONIFIES_DIALOGS = True


class Xfwm4ModalShowing(ModalShowingChecks, DisplayTestCase):
    WM = XFWM4
    STALE_ACTIONS = "xfwm4 writes the list when it maps a window and leaves it as it was when the hints change"
    TAKES = {"ctrl+F4": "xfwm4 shows workspace 4", "ctrl+F12": "xfwm4 shows workspace 12"}


class IcewmModalShowing(ModalShowingChecks, DisplayTestCase):
    WM = ICEWM
    # IceWM takes the Motif functions away from the frame's buttons and menu
    # but keeps listing moving and resizing.
    KEEPS = {"_NET_WM_ACTION_MOVE": "icewm lists it", "_NET_WM_ACTION_RESIZE": "icewm lists it"}



if __name__ == "__main__":
    unittest.main()
