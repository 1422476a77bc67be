# SPDX-License-Identifier: LGPL-2.1-or-later
"""Every dialog as the window manager sees it, driven only from outside: each
menu command by keyboard, by the mouse on the menu bar and by its shortcut;
the caption, place and size of the first showing; the window class and the
taskbar hints; the main window's menu blocked while a dialog is shown; a
moved dialog found where it was left; the window manager's close and Alt+F4.

One program serves every case: a dialog keeps nothing that another case
looks at but its place, and each case moves only its own dialog."""

import unittest

from harness import MAIN_TITLE, DisplayTestCase, Program, wait_until
from menus import CONTROLLERS, DIALOGS, by_keyboard, by_mouse, title_points

# Where a case drags its dialog to, from where it was.
MOVE = (37, 23)


class DialogsTest(DisplayTestCase):

    shared = None

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.addClassCleanup(cls.end_shared)

    @classmethod
    def end_shared(cls):
        if cls.shared is not None:
            cls.shared.stop()

    def program(self):
        """The shared program with only its main window shown and active; a
        fresh one if an earlier case left it otherwise (that case has failed)."""
        cls, d = type(self), self.display
        program = cls.shared
        if program is not None and program.running():
            main = d.windows_named(MAIN_TITLE)
            if len(main) == 1 and d.windows_of(program.pid) == main and not d.menus_of(program.pid) \
                    and d.active_window() == main[0]:
                return program, main[0]
            program.stop()
            wait_until(lambda: not d.process_windows(program.pid), message="the old program's windows to go")
        # Ended by the class cleanup, not by the case's.
        cls.shared = program = Program(d, self.binary).start()
        return program, self.show_main(program)

    def wait_shown(self, program, main, title):
        d = self.display
        dialog = d.wait_for_window(title)
        d.wait_menus_closed(program.pid)
        d.wait_active(dialog)
        self.assert_windows(program, [main, dialog], "with %r shown" % title)
        return dialog

    def wait_dismissed(self, program, main, title):
        d = self.display
        d.wait_window_gone(title)
        d.wait_active(main)
        self.assert_windows(program, [main], "after %r went" % title)

    def test_each_dialog_through_three_showings(self):
        d = self.display
        for dialog_case in DIALOGS:
            title, command, origin, size = dialog_case
            with self.subTest(title):
                program, main = self.program()
                settings_title = title_points(d, program, main)[CONTROLLERS.menu]

                # First showing, by keyboard: caption, place, size, window class, hints.
                by_keyboard(d, program.pid, command)
                dialog = self.wait_shown(program, main, title)
                self.assertEqual(d.window_name(dialog), title, "caption")
                self.assertEqual(self.settled(lambda: d.frame_origin(dialog), origin), origin,
                                 "top-left corner of the frame at the first showing")
                self.assertEqual(d.client_size(dialog), size, "client size")
                self.assertEqual(d.prop_strings(dialog, "WM_CLASS"), d.prop_strings(main, "WM_CLASS"), "WM_CLASS")
                self.assertEqual(d.prop_window(dialog, "WM_TRANSIENT_FOR"), main, "WM_TRANSIENT_FOR")
                self.assertEqual(d.taskbar_entries(program.pid), [main], "the program's taskbar entries")

                # The main window's menu does not open while the dialog is shown. The
                # program takes the click before the close request that follows it,
                # so a menu it opened, then or held back, shows once the dialog went.
                d.click(*settings_title)
                d.close_window(dialog)
                self.wait_dismissed(program, main, title)
                self.assertEqual(d.menus_of(program.pid), [], "a click on the blocked menu bar opened a menu")

                # Second showing, by the mouse: at the same place; moved; ended by Alt+F4.
                by_mouse(d, program, main, command)
                dialog = self.wait_shown(program, main, title)
                self.assertEqual(self.settled(lambda: d.frame_origin(dialog), origin), origin,
                                 "the second showing left its place")
                moved = (origin[0] + MOVE[0], origin[1] + MOVE[1])
                d.drag_by_title(dialog, *MOVE)
                self.assertEqual(self.settled(lambda: d.frame_origin(dialog), moved), moved, "the dialog was not moved")
                d.key("alt+F4")
                self.wait_dismissed(program, main, title)

                # Third showing, by shortcut where there is one: where it was left.
                if command.shortcut:
                    d.key(command.shortcut)
                else:
                    by_keyboard(d, program.pid, command)
                dialog = self.wait_shown(program, main, title)
                self.assertEqual(self.settled(lambda: d.frame_origin(dialog), moved), moved,
                                 "the dialog is not where it was left")
                d.close_window(dialog)
                self.wait_dismissed(program, main, title)
                self.assertTrue(program.running(), "the program ended with %r" % title)

    def test_the_disabled_entry_does_nothing_by_mouse(self):
        d = self.display
        program, main = self.program()
        by_mouse(d, program, main, CONTROLLERS)
        # The menu takes the Escape after the click: a dialog that the click showed would be here.
        d.key("Escape")
        d.wait_menus_closed(program.pid)
        d.wait_active(main)
        self.assert_windows(program, [main], "after the menu closed")


if __name__ == "__main__":
    unittest.main()
