# SPDX-License-Identifier: LGPL-2.1-or-later
"""A modal showing as window managers see it: the dialog is modal, transient
for the main window and off the taskbar; the disabled main window cannot be
moved, resized, maximised or closed by the user, and is where it was and as
large once the showing ends; reaching for the main window in any way brings
the dialog back, active; iconifying the dialog iconifies the program or is
refused; the CD-ROM prompt's hide and show activate no other window and keep
its states, with a taskbar running or none. The same checks run under each of
eight window managers, each a test of its own (`python3 -m unittest
test_window_managers.KwinModalShowing`); where one cannot be made to follow a
rule, its class names the rule and why, and the test checks that the user is
still left with a window that answers. Every gesture is checked on the
enabled main window too: one that does nothing there would prove nothing."""

import re
import signal
import subprocess
import time
import unittest

import menus
from harness import GRACE_PERIOD, MAIN_TITLE, DisplayTestCase, holds, require_tools, required_path, wait_until
from window_managers import FLUXBOX, ICEWM, KWIN, MARCO, METACITY, MUTTER, OPENBOX, XFWM4, ManagedDisplay

ABOUT = next(d for d in menus.DIALOGS if d.title == "About Quelt")
CD_PROMPT = next(d for d in menus.DIALOGS if d.title == "CDROM ERROR")
SOUND = next(d for d in menus.DIALOGS if d.title == "quelt Sound Settings")

# How long the dialog may be iconified alone before the main window follows.
FOLLOWS_WITHIN = 0.5
# How long a gesture on the disabled main window is watched for an effect,
# once the window is back where it was.
WATCHED = GRACE_PERIOD / 2

# What a frame offers, as the window manager lists it.
FRAME_ACTIONS = ("_NET_WM_ACTION_MOVE", "_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MINIMIZE",
                 "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_CLOSE")
MAXIMIZED = {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}
# The states a dialog shown modally keeps at every showing.
DIALOG_STATES = {"_NET_WM_STATE_MODAL", "_NET_WM_STATE_SKIP_TASKBAR"}


class ModalShowingChecks:
    """The checks; each subclass below names its window manager."""

    WM = None
    # Frame actions the window manager keeps listing on the disabled main
    # window whatever it is told, each with the reason (what it does with a
    # request for them is checked all the same).
    KEEPS = {}
    # Why the window manager's list of a window's actions cannot be read
    # for what it offers (None: it can).
    STALE_ACTIONS = None
    # Why its list cannot be read for what it offers again once the showing
    # ends (None: it can); what the window does is checked all the same.
    STALE_AFTER = None
    # Whether it iconifies a dialog that asks for no minimize box.
    ICONIFIES_DIALOGS = False
    # The program's shortcuts that the window manager binds for itself, each with what it does.
    TAKES = {}
    # Why the window manager makes the main window active for the moment
    # the CD-ROM prompt is hidden (None: it activates no other window).
    ACTIVATES_THE_OWNER = None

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

    def back_to_the_first_workspace(self, main):
        """Where a key the window manager took showed another workspace: back
        to the program's, its main window active."""
        d = self.display
        d.run("wmctrl", "-s", "0")
        d.wait_for_window(MAIN_TITLE)
        if d.active_window() != main:
            d.run("wmctrl", "-i", "-a", "0x%x" % main)
        d.wait_active(main)

    def gestures(self, main):
        """What a user does to move, resize or maximise the main window, by name."""
        d = self.display
        ways = [("a drag on its title bar", lambda: d.drag_by_title(main, 60, 40))]
        ways += [("a drag on its %s" % handle, lambda handle=handle: d.drag_handle(main, handle))
                 for handle in self.WM.handles]
        ways.append(("a request to maximise it", lambda: d.run(
            "wmctrl", "-i", "-r", "0x%x" % main, "-b", "add,maximized_vert,maximized_horz")))
        return ways

    # -- the dialog as the window manager sees it ----------------------------

    def test_a_dialog_is_modal_transient_for_the_main_window_and_off_the_taskbar(self):
        d = self.display
        with self.program_run() as program:
            main = self.show_main(program)
            for dialog in (CD_PROMPT, ABOUT, SOUND):
                with self.subTest(dialog.title):
                    window = self.show(program, dialog)
                    try:
                        self.assertLessEqual(DIALOG_STATES, d.wm_state(window))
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
            x, y = d.client_origin(main)
            width, height = d.client_size(main)
            display_area = (x + width // 2, y + height - height // 3)
            _fx, fy = d.frame_origin(main)
            caption = (x + width // 2, (fy + y) // 2)
            ways = (
                ("a click on its display area", lambda: d.click(*display_area)),
                ("a click on its menu bar", lambda: d.click(*title)),
                ("a click on its title bar", lambda: d.click(*caption)),
                ("a taskbar's request to activate it", lambda: d.run("wmctrl", "-i", "-a", "0x%x" % main)),
                ("Alt+Tab", lambda: d.key("alt+Tab")),
            )
            for name, reach in ways:
                with self.subTest(name):
                    about = self.show(program, ABOUT)
                    time.sleep(GRACE_PERIOD / 4)
                    reach()
                    # Without the rule the main window stays active and Enter is lost.
                    time.sleep(GRACE_PERIOD / 2)
                    self.assert_answers(program, main, about)

    # -- the disabled main window's frame -------------------------------------

    def test_the_disabled_main_window_cannot_be_moved_resized_maximised_or_closed(self):
        d = self.display
        with self.program_run() as program:
            main = self.show_main(program)
            motif = self.motif_hints(main)
            size_hints = d.prop(main, "WM_NORMAL_HINTS")
            before = self.allowed_actions(main)
            self.assertTrue(set(FRAME_ACTIONS) <= before, "offered before the showing: %s" % sorted(before))
            place = d.placement(main)
            about = self.show(program, ABOUT)
            # Told to the window manager: Motif functions, none at all.
            locked = self.motif_hints(main)
            self.assertTrue(locked and locked[0] & 1 and locked[1] == 0, locked)
            if self.STALE_ACTIONS is None:
                offered = set(FRAME_ACTIONS) - set(self.KEEPS)
                wait_until(lambda: not self.allowed_actions(main) & offered, message="the frame to offer nothing",
                           describe=lambda: "offered: %s" % sorted(self.allowed_actions(main)))
            for name, gesture in self.gestures(main):
                with self.subTest(name):
                    gesture()
                    # Where nothing stops a drag, the window goes back when it ends;
                    # a window manager takes a moment to act on a request.
                    time.sleep(GRACE_PERIOD / 4)
                    self.assertEqual(self.settled(lambda: d.placement(main), place), place,
                                     "%s moved or resized it" % name)
                    self.assertTrue(holds(lambda: d.placement(main) == place and not MAXIMIZED & d.wm_state(main),
                                          WATCHED), "%s: %s, %s" % (name, d.placement(main), d.wm_state(main)))
            with self.subTest("a request to close it"):
                d.close_window(main)
                self.assertTrue(holds(lambda: program.running() and not d.window_gone(ABOUT.title)),
                                self.describe(program))
            self.assert_answers(program, main, about)
            # Given back as they were.
            self.assertEqual(d.placement(main), place)
            self.assertEqual(wait_until(lambda: self.motif_hints(main) == motif and motif,
                                        message="the Motif hints back"), motif)
            self.assertEqual(self.settled(lambda: d.prop(main, "WM_NORMAL_HINTS"), size_hints), size_hints)
            if self.STALE_ACTIONS is None and self.STALE_AFTER is None:
                wait_until(lambda: set(FRAME_ACTIONS) <= self.allowed_actions(main),
                           message="the frame's actions back",
                           describe=lambda: "offered: %s" % sorted(self.allowed_actions(main)))
            # Each gesture acts on the enabled window: the checks above were real.
            for name, gesture in self.gestures(main):
                with self.subTest("enabled: " + name):
                    was = d.placement(main)
                    gesture()
                    wait_until(lambda: d.placement(main) != was, message="%s to move or resize it" % name)
                    if MAXIMIZED & d.wm_state(main):
                        d.run("wmctrl", "-i", "-r", "0x%x" % main, "-b", "remove,maximized_vert,maximized_horz")
                        wait_until(lambda: not MAXIMIZED & d.wm_state(main), message="the window back from maximised")

    def test_a_main_window_maximised_before_the_showing_stays_so(self):
        d = self.display
        with self.program_run() as program:
            main = self.show_main(program)
            d.run("wmctrl", "-i", "-r", "0x%x" % main, "-b", "add,maximized_vert,maximized_horz")
            wait_until(lambda: MAXIMIZED <= d.wm_state(main), message="the main window maximised")
            # Once the window manager has finished with it.
            time.sleep(GRACE_PERIOD / 4)
            place = d.placement(main)
            about = self.show(program, ABOUT)
            self.assertTrue(holds(lambda: MAXIMIZED <= d.wm_state(main) and d.placement(main) == place, WATCHED),
                            "%s, %s instead of %s" % (d.wm_state(main), d.placement(main), place))
            # Nor does a drag on its title bar take it out of that.
            d.drag_by_title(main, 60, 40)
            time.sleep(GRACE_PERIOD / 4)
            self.assertEqual(self.settled(lambda: d.placement(main), place), place)
            self.assertTrue(holds(lambda: MAXIMIZED <= d.wm_state(main) and d.placement(main) == place, WATCHED),
                            "%s, %s instead of %s" % (d.wm_state(main), d.placement(main), place))
            self.assert_answers(program, main, about)
            self.assertTrue(MAXIMIZED <= d.wm_state(main), d.wm_state(main))

    # -- iconifying -----------------------------------------------------------

    def assert_never_alone(self, program, main, about):
        """Wherever the dialog goes, the main window follows at once (within
        what one step of the window manager and the program takes) and stays
        with it; activating the main window brings both back, the dialog active."""
        d = self.display
        alone_since = [None]

        def not_alone_for_long():
            if not (self.iconic(about) and not self.iconic(main)):
                alone_since[0] = None
                return True
            alone_since[0] = alone_since[0] or time.monotonic()
            return time.monotonic() - alone_since[0] < FOLLOWS_WITHIN

        self.assertTrue(holds(not_alone_for_long, 2 * GRACE_PERIOD), d.describe_windows())
        if self.iconic(about) or self.iconic(main):
            # The taskbar's entry restores the program.
            d.run("wmctrl", "-i", "-a", "0x%x" % main)
            wait_until(lambda: not self.iconic(main) and not self.iconic(about),
                       message="both windows back", describe=d.describe_windows)
        self.assert_answers(program, main, about)

    def test_a_modal_dialog_never_leaves_the_screen_alone(self):
        d = self.display
        with self.program_run() as program:
            main = self.show_main(program)
            for name, target in (("the dialog", "about"), ("the main window", "main")):
                with self.subTest("a request to iconify " + name):
                    about = self.show(program, ABOUT)
                    # As a user's click on the box would come: once the window manager has framed the dialog.
                    time.sleep(GRACE_PERIOD / 2)
                    d.run("xdotool", "windowminimize", str(about if target == "about" else main))
                    if self.ICONIFIES_DIALOGS and target == "about":
                        wait_until(lambda: self.iconic(main) and self.iconic(about), message="both windows iconified",
                                   describe=d.describe_windows)
                    self.assert_never_alone(program, main, about)

    # -- hide, then show --------------------------------------------------------

    def assert_prompt_shown_again_as_it_was(self, program, main, prompt, times):
        """OK on the CD-ROM prompt hides it and shows it again: no other window
        is active in between, and at no time is it on the screen without its
        states (a taskbar would list it for a moment)."""
        d = self.display
        active_spy = subprocess.Popen(["xprop", "-root", "-spy", "_NET_ACTIVE_WINDOW"], stdout=subprocess.PIPE,
                                      stderr=subprocess.DEVNULL, text=True, env=d.tool_env())
        state_spy = subprocess.Popen(["xprop", "-id", str(prompt), "-spy", "_NET_WM_STATE"], stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, env=d.tool_env())
        try:
            time.sleep(GRACE_PERIOD / 2)
            for _ in range(times):
                d.key("Return")
                time.sleep(GRACE_PERIOD / 4)
                d.wait_active(prompt)
                self.assertEqual(self.settled(lambda: DIALOG_STATES & d.wm_state(prompt), DIALOG_STATES),
                                 DIALOG_STATES)
                self.assertEqual(d.prop_window(prompt, "WM_TRANSIENT_FOR"), main)
                self.assertEqual(d.taskbar_entries(program.pid), [main])
        finally:
            for spy in (active_spy, state_spy):
                spy.send_signal(signal.SIGTERM)
            seen, _ = active_spy.communicate(timeout=5)
            states, _ = state_spy.communicate(timeout=5)
        active = [int(w, 16) for w in re.findall(r"window id # (0x[0-9a-fA-F]+)", seen)]
        # The prompt left the screen each time: the window manager saw the hiding.
        self.assertTrue(active and all(w == prompt for w in active[:1]), seen)
        if self.ACTIVATES_THE_OWNER is None:
            self.assertNotIn(main, active, "the main window was active between hide and show:\n" + seen)
        else:
            # Each time only until the prompt is back.
            self.assertEqual(active[-1], prompt, seen)
        # Modal without skipping the taskbar: shown, but listed.
        partial = [line for line in states.splitlines()
                   if "_NET_WM_STATE_MODAL" in line and "_NET_WM_STATE_SKIP_TASKBAR" not in line]
        self.assertEqual(partial, [], "the prompt was shown without its states:\n" + states)

    def test_ok_on_the_cd_rom_prompt_keeps_its_states_and_activates_no_other_window(self):
        d = self.display
        for taskbar in (False, True):
            with self.subTest("with a taskbar" if taskbar else "without a taskbar"):
                if taskbar:
                    d.start_taskbar()
                    self.addCleanup(d.stop_taskbar)
                with self.program_run() as program:
                    main = self.show_main(program)
                    prompt = self.show(program, CD_PROMPT)
                    # A window manager that takes the showing before the hiding loses the prompt.
                    self.assert_prompt_shown_again_as_it_was(program, main, prompt, 8)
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
                        self.back_to_the_first_workspace(main)
                        # The menu reaches the same command.
                        self.show(program, dialog)
                    window = d.wait_for_window(dialog.title)
                    d.close_window(window)
                    d.wait_window_gone(dialog.title)
                    d.wait_active(main)
            keys = menus.EXIT.shortcut
            d.key(keys)
            if keys in self.TAKES:
                self.assertTrue(holds(program.running), "%s is the window manager's: %s" % (keys, self.TAKES[keys]))
                self.back_to_the_first_workspace(main)
                menus.by_keyboard(d, program.pid, menus.EXIT)
            self.assert_exit_code(program, 0)


# Ctrl and a function key, as the light desktops bind them to workspaces.
WORKSPACE_KEYS = "shows workspace %d"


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
    TAKES = {"ctrl+F4": WORKSPACE_KEYS % 4, "ctrl+F12": WORKSPACE_KEYS % 12}


class IcewmModalShowing(ModalShowingChecks, DisplayTestCase):
    WM = ICEWM
    # IceWM takes the Motif functions away from the frame's buttons and menu
    # but keeps listing moving and resizing.
    KEEPS = {"_NET_WM_ACTION_MOVE": "icewm lists it", "_NET_WM_ACTION_RESIZE": "icewm lists it"}


class KwinModalShowing(ModalShowingChecks, DisplayTestCase):
    WM = KWIN
    # KWin reads the Motif functions but for moving, which it offers any
    # window that speaks its protocol (the program puts the window back).
    KEEPS = {"_NET_WM_ACTION_MOVE": "kwin lists it"}
    TAKES = {"ctrl+F4": "kwin shows desktop 4"}


class MutterModalShowing(ModalShowingChecks, DisplayTestCase):
    WM = MUTTER


class MetacityModalShowing(ModalShowingChecks, DisplayTestCase):
    WM = METACITY


class MarcoModalShowing(ModalShowingChecks, DisplayTestCase):
    WM = MARCO
    ACTIVATES_THE_OWNER = ("marco gives the focus to the frame of a window that takes none, the prompt's owner,"
                           " when the prompt is hidden")


class FluxboxModalShowing(ModalShowingChecks, DisplayTestCase):
    WM = FLUXBOX
    # Fluxbox takes the Motif functions away from the frame's list but for
    # maximising (which the window's size hints forbid).
    KEEPS = {"_NET_WM_ACTION_MAXIMIZE_HORZ": "fluxbox lists it", "_NET_WM_ACTION_MAXIMIZE_VERT": "fluxbox lists it"}
    STALE_AFTER = ("fluxbox writes the list when the size hints change, from what it read of the Motif functions"
                   " before: it leaves out maximising once the hints give it back, or moving and iconifying")
    TAKES = {"ctrl+F4": WORKSPACE_KEYS % 4, "ctrl+F12": WORKSPACE_KEYS % 12}


if __name__ == "__main__":
    unittest.main()
