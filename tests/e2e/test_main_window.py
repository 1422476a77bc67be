# SPDX-License-Identifier: LGPL-2.1-or-later
"""The main window and its dialogs, seen from outside: the real program on a
virtual X display, driven by keys and the window manager."""

import signal
import unittest

from harness import MAIN_TITLE, STARTUP_TIMEOUT, DisplayTestCase, VirtualDisplay
from menus import EXIT, by_mouse

MAIN_FRAME_ORIGIN = (346, 235)
MAIN_CLIENT_WIDTH = 321
# The client area below the menu bar; the menu bar's height depends on the font.
MAIN_AREA_HEIGHT = 202
MAIN_MAX_HEIGHT = 240

# Every shortcut of the main window; none may act while a dialog is shown.
MAIN_SHORTCUTS = ("ctrl+F4", "F1", "ctrl+r", "ctrl+F12")


class MainWindowTest(DisplayTestCase):

    def assert_only_windows(self, program, windows, what):
        self.assertEqual(self.display.windows_of(program.pid), sorted(windows),
                         "%s\n%s" % (what, self.describe(program)))

    def assert_end_with_shortcut(self, program):
        self.display.key("ctrl+F4")
        self.assert_exit_code(program, 0)
        self.display.wait_window_gone(MAIN_TITLE)

    # -- start-up -----------------------------------------------------------

    def test_starts_with_the_main_window(self):
        d = self.display
        with self.program_run() as program:
            window = d.wait_for_window(MAIN_TITLE, STARTUP_TIMEOUT)

            self.assertEqual(self.settled(lambda: d.frame_origin(window), MAIN_FRAME_ORIGIN),
                             MAIN_FRAME_ORIGIN, "top-left corner of the frame")
            width, height = d.client_size(window)
            self.assertEqual(width, MAIN_CLIENT_WIDTH, "client width")
            self.assertGreater(height, MAIN_AREA_HEIGHT, "client height: no room for the menu bar")
            self.assertLess(height, MAIN_MAX_HEIGHT, "client height")
            self.assertEqual(self.settled(d.active_window, window), window, "the main window is not active")

            self.assertIn("quelt", d.prop_strings(window, "WM_CLASS") or [], "WM_CLASS")
            self.assertEqual(d.prop_strings(window, "_NET_WM_NAME"), [MAIN_TITLE], "_NET_WM_NAME")
            # The taskbar entry carries the application title, from the executable's name.
            self.assertEqual(d.prop_strings(window, "_NET_WM_ICON_NAME"), ["quelt"], "_NET_WM_ICON_NAME")
            self.assert_colour_icon(d.icon_images(window))
            self.assert_only_windows(program, [window], "windows at start-up")

            d.screenshot("e2e-main-window.png", window)

    def assert_colour_icon(self, images):
        """Every size the window manager gets is the colour image, once: the
        icon's black-and-white image shows two colours, all grey."""
        sizes = [(width, height) for width, height, _pixels in images]
        self.assertEqual(sizes, [(32, 32), (16, 16)], "_NET_WM_ICON sizes")
        for width, height, pixels in images:
            opaque = set(p & 0xFFFFFF for p in pixels if p >> 24)
            coloured = [p for p in opaque if len({p >> 16, (p >> 8) & 0xFF, p & 0xFF}) > 1]
            self.assertGreater(len(opaque), 2, "_NET_WM_ICON %dx%d: colours %r" % (width, height, sorted(opaque)))
            self.assertTrue(coloured, "_NET_WM_ICON %dx%d is grey: %r" % (width, height, sorted(opaque)))

    # -- ending -------------------------------------------------------------

    def test_ending_gives_exit_code_0(self):
        def exit_by_menu(d, program, window):
            d.open_menu(program.pid, "alt+f")
            d.key("e")

        cases = [
            ("File, Exit shortcut Ctrl+F4", lambda d, program, window: d.key("ctrl+F4")),
            ("window manager close", lambda d, program, window: d.close_window(window)),
            ("Alt+F4, the window manager's close key", lambda d, program, window: d.key("alt+F4")),
            ("File, Exit by the mouse", lambda d, program, window: by_mouse(d, program, window, EXIT)),
            ("SIGTERM", lambda d, program, window: program.send_signal(signal.SIGTERM)),
            ("SIGINT", lambda d, program, window: program.send_signal(signal.SIGINT)),
            ("SIGHUP", lambda d, program, window: program.send_signal(signal.SIGHUP)),
            ("File, Exit by keyboard: Alt+F, E", exit_by_menu),
        ]
        for name, end in cases:
            with self.subTest(name), self.program_run() as program:
                window = self.show_main(program)
                end(self.display, program, window)
                self.assert_exit_code(program, 0)
                self.display.wait_window_gone(MAIN_TITLE)

    def test_losing_the_x_server_gives_exit_code_0(self):
        # The server goes away under the program: a display of its own.
        with VirtualDisplay() as display, self.program_run(display) as program:
            display.wait_for_window(MAIN_TITLE, STARTUP_TIMEOUT)
            display.kill_server()
            self.assert_exit_code(program, 0)

    # -- dialogs ------------------------------------------------------------

    def test_shortcut_dialogs_are_modal(self):
        cases = [
            ("F1", "ERROR!"),
            ("ctrl+r", "CDROM ERROR"),
            ("ctrl+F12", "About Quelt"),
        ]
        d = self.display
        for combo, title in cases:
            with self.subTest(combo), self.program_run() as program:
                main = self.show_main(program)
                d.key(combo)
                dialog = d.wait_for_window(title)
                # Transient for the main window: no taskbar entry of its own.
                self.assertEqual(d.prop_window(dialog, "WM_TRANSIENT_FOR"), main, "WM_TRANSIENT_FOR")
                d.wait_active(dialog)
                self.assert_only_windows(program, [main, dialog], "with %r shown" % title)

                d.key(*MAIN_SHORTCUTS)
                self.assert_unchanged(program, [main, dialog],
                                      "a main window shortcut acted while %r was shown" % title)

                d.close_window(dialog)
                d.wait_window_gone(title)
                d.wait_active(main)
                # Shortcuts held back until the showing ended would act now.
                self.assert_only_windows(program, [main], "after %r closed" % title)
                self.assertTrue(program.running(), "the program ended when %r closed" % title)
                self.assert_end_with_shortcut(program)

    def test_main_window_does_not_close_during_a_modal_showing(self):
        d = self.display
        with self.program_run() as program:
            main = self.show_main(program)
            d.key("F1")
            dialog = d.wait_for_window("ERROR!")
            d.wait_active(dialog)

            d.close_window(main)
            self.assert_unchanged(program, [main, dialog], "closing the blocked main window acted")

            d.close_window(dialog)
            d.wait_window_gone("ERROR!")
            d.wait_active(main)
            # A close held back until the showing ended would end the program now.
            self.assert_unchanged(program, [main], "the refused close came through late")

            d.close_window(main)
            self.assert_exit_code(program, 0)
            d.wait_window_gone(MAIN_TITLE)

    def test_menu_commands_show_their_dialogs(self):
        cases = [
            ("alt+s", ("g",), "quelt Graphics Settings"),
            ("alt+s", ("s",), "quelt Sound Settings"),
            ("alt+s", ("m",), "quelt Motion Video Settings"),
            # Manager... has no mnemonic: it is chosen with the cursor keys.
            ("alt+m", ("Down", "Return"), "quelt MemoryCard Manager"),
        ]
        d = self.display
        for menu, keys, title in cases:
            with self.subTest(title), self.program_run() as program:
                main = self.show_main(program)
                d.open_menu(program.pid, menu)
                d.key(*keys)
                dialog = d.wait_for_window(title)
                self.assertEqual(d.prop_window(dialog, "WM_TRANSIENT_FOR"), main, "WM_TRANSIENT_FOR")
                d.wait_menus_closed(program.pid)
                self.assert_only_windows(program, [main, dialog], "with %r shown" % title)

                d.close_window(dialog)
                d.wait_window_gone(title)
                d.wait_active(main)
                self.assert_end_with_shortcut(program)

    def test_disabled_controllers_entry_shows_nothing(self):
        d = self.display
        with self.program_run() as program:
            main = self.show_main(program)
            d.open_menu(program.pid, "alt+s")
            d.key("c")
            self.assert_unchanged(program, [main], "the disabled Controllers... entry acted")
            d.key("Escape")
            d.wait_menus_closed(program.pid)
            d.wait_active(main)
            # The menu took the key before it closed: a showing it started would be here now.
            self.assert_only_windows(program, [main], "after the menu closed")
            self.assert_end_with_shortcut(program)


class MenuBarModeTest(DisplayTestCase):
    """The menu bar's keyboard mode ends, and afterwards a plain letter opens no
    menu: File, then E for Exit, would end the program."""

    def display_area(self, window):
        x, y = self.display.client_origin(window)
        return x + 250, y + 150

    def test_plain_letters_open_nothing_once_the_mode_has_ended(self):
        d = self.display
        cases = [
            ("Alt+F, Escape, Escape", lambda window: (d.key("alt+f"), d.key("Escape"), d.key("Escape"))),
            ("a tap of Alt, twice", lambda window: (d.key("alt"), d.key("alt"))),
            ("Alt+F, Escape, a tap of Alt", lambda window: (d.key("alt+f"), d.key("Escape"), d.key("alt"))),
            ("Alt+F, Escape, a click on the display area",
             lambda window: (d.key("alt+f"), d.key("Escape"), d.click(*self.display_area(window)))),
        ]
        for name, steps in cases:
            with self.subTest(name), self.program_run() as program:
                main = self.show_main(program)
                steps(main)
                d.wait_menus_closed(program.pid)
                d.key("f", "e")
                self.assert_unchanged(program, [main], "after %s, f then e" % name)
                self.assertEqual(d.menus_of(program.pid), [], "a menu opened on f or e")
                d.key("ctrl+F4")
                self.assert_exit_code(program, 0)

    def test_alt_shift_and_a_titles_letter_opens_its_menu(self):
        d = self.display
        with self.program_run() as program:
            main = self.show_main(program)
            d.open_menu(program.pid, "alt+shift+s")
            d.key("Escape", "Escape")
            d.wait_menus_closed(program.pid)
            self.assert_unchanged(program, [main], "after the menu closed")
            d.key("ctrl+F4")
            self.assert_exit_code(program, 0)



if __name__ == "__main__":
    unittest.main()
