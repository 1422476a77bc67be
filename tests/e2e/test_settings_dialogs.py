# SPDX-License-Identifier: LGPL-2.1-or-later
"""The three settings dialogs, seen from outside: opened from the Settings
menu by keyboard, placed, ended by the keys and by the window manager."""

import unittest

from harness import MAIN_TITLE, DisplayTestCase


# title, the Settings menu entry's mnemonic, frame top-left, client size,
# Tabs from the tabs to OK.
DIALOGS = [
    ("quelt Graphics Settings", "g", (308, 165), (406, 468), 4, "e2e-graphics.png"),
    ("quelt Sound Settings", "s", (304, 172), (407, 401), 6, "e2e-sound.png"),
    ("quelt Motion Video Settings", "m", (305, 169), (405, 432), 5, "e2e-motion-video.png"),
]


class SettingsDialogsTest(DisplayTestCase):

    def open_dialog(self, program, letter, title):
        d = self.display
        d.open_menu(program.pid, "alt+s")
        d.key(letter)
        dialog = d.wait_for_window(title)
        d.wait_menus_closed(program.pid)
        d.wait_active(dialog)
        return dialog

    def end_program(self, program):
        self.display.key("ctrl+F4")
        self.assert_exit_code(program, 0)
        self.display.wait_window_gone(MAIN_TITLE)

    def test_each_dialog_opens_by_keyboard_at_its_place(self):
        d = self.display
        for title, letter, origin, size, _tabs, shot in DIALOGS:
            with self.subTest(title), self.program_run() as program:
                main = self.show_main()
                dialog = self.open_dialog(program, letter, title)
                self.assertEqual(d.window_name(dialog), title)
                # Transient for the main window: no taskbar entry of its own.
                self.assertEqual(d.prop_window(dialog, "WM_TRANSIENT_FOR"), main, "WM_TRANSIENT_FOR")
                self.assertEqual(self.settled(lambda: d.frame_origin(dialog), origin), origin,
                                 "top-left corner of the frame")
                self.assertEqual(d.client_size(dialog), size, "client size")
                self.assertEqual(sorted(d.windows_of(program.pid)), sorted([main, dialog]),
                                 "with %r shown\n%s" % (title, self.describe(program)))
                d.screenshot(shot, dialog)

                d.close_window(dialog)
                d.wait_window_gone(title)
                d.wait_active(main)
                self.assertTrue(program.running(), "the program ended when %r closed" % title)
                self.end_program(program)

    def test_enter_acts_only_on_ok(self):
        d = self.display
        for title, letter, _origin, _size, tabs, _shot in DIALOGS:
            with self.subTest(title), self.program_run() as program:
                main = self.show_main()
                dialog = self.open_dialog(program, letter, title)
                # The focus is on the tabs: Enter does nothing.
                d.key("Return")
                self.assert_unchanged(program, [main, dialog], "Enter on the tabs ended %r" % title)
                d.key(*(["Tab"] * tabs + ["Return"]))
                d.wait_window_gone(title)
                d.wait_active(main)
                self.assert_unchanged(program, [main], "after %r ended" % title)
                self.end_program(program)

    def test_a_click_on_a_label_leaves_the_focus_on_cancel(self):
        # A label of the motion video dialog's page, below the tab row.
        title, letter = DIALOGS[2][0], DIALOGS[2][1]
        label = (8 + 16 + 100, 8 + 24 + 190)
        d = self.display
        with self.program_run() as program:
            main = self.show_main()
            dialog = self.open_dialog(program, letter, title)
            # From the tabs, Shift+Tab reaches Cancel, the last Tab stop.
            d.key("shift+Tab")
            x, y = d.client_origin(dialog)
            d.click(x + label[0], y + label[1])
            self.assert_unchanged(program, [main, dialog], "a click on a label ended %r" % title)
            # Space presses Cancel; on the tabs it would toggle Black & White Only.
            d.key("space")
            d.wait_window_gone(title)
            d.wait_active(main)
            self.end_program(program)

    def test_the_rate_boxs_open_list_gives_tab_and_alt_f4_to_the_window(self):
        title, letter = DIALOGS[1][0], DIALOGS[1][1]
        # The rate box's field, on the page below the tab row.
        field = (8 + 2 + 248 + 30, 8 + 24 + 104 + 10)
        d = self.display
        for key, dialog_stays in (("Tab", True), ("alt+F4", False)):
            with self.subTest(key), self.program_run() as program:
                main = self.show_main()
                dialog = self.open_dialog(program, letter, title)
                x, y = d.client_origin(dialog)
                d.click(x + field[0], y + field[1])
                d.open_menu(program.pid, "alt+Down")
                d.key(key)
                d.wait_menus_closed(program.pid)
                if dialog_stays:
                    self.assert_unchanged(program, [main, dialog], "%s in the open list ended %r" % (key, title))
                    d.close_window(dialog)
                d.wait_window_gone(title)
                d.wait_active(main)
                self.end_program(program)

    def test_the_menu_opens_the_dialog_again_after_it_closed(self):
        d = self.display
        for title, letter, _origin, _size, _tabs, _shot in DIALOGS:
            with self.subTest(title), self.program_run() as program:
                main = self.show_main()
                for showing in ("first", "second", "third"):
                    dialog = self.open_dialog(program, letter, title)
                    d.close_window(dialog)
                    d.wait_window_gone(title)
                    d.wait_active(main)
                self.assert_unchanged(program, [main], "after %r closed" % title)
                self.end_program(program)

if __name__ == "__main__":
    unittest.main()
