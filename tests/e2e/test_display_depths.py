# SPDX-License-Identifier: LGPL-2.1-or-later
"""Every window on a 16-bit X display looks as on a 24-bit one, but for the
rounding of colours: what the screen shows of each window at 16 bits equals
its 24-bit pixels cut to 5, 6 and 5 bits."""

import os
import unittest

from harness import MAIN_TITLE, DisplayTestCase, Image, Program, VirtualDisplay, wait_until
from menus import DIALOGS, MENUS, by_keyboard

DEPTHS = (24, 16)


def quantised(pixel):
    r, g, b = pixel
    return r >> 3, g >> 2, b >> 3


class DisplayDepthTest(DisplayTestCase):
    """Runs the program once per depth, each on a display of its own."""

    def screen_area(self, d, window, name, depth):
        """What the screen shows inside `window`'s client area: read from the
        root window, as the server composes it, not from the window itself."""
        path = os.path.join(d.workdir, "screen.ppm")
        d._grab(path)
        with open(path, "rb") as f:
            screen = Image.from_ppm(f.read())
        x, y = d.client_origin(window)
        width, height = d.client_size(window)
        d.screenshot("e2e-depth%d-%s.png" % (depth, name), window)
        return screen.crop(x, y, width, height)

    def capture_all(self, depth):
        """The client areas of the main window, its open Settings menu and
        every dialog, by name."""
        shots = {}
        with VirtualDisplay(depth=depth) as d:
            program = Program(d, self.binary)
            self.addCleanup(program.stop)
            program.start()
            main = self.show_main(program)
            # A window shows its first frame once it is active; give the paint a moment.
            wait_until(lambda: d.active_window() == main)
            shots["main"] = self.settled_area(d, main, "main", depth)
            menu = d.open_menu(program.pid, MENUS[2][0])
            shots["menu"] = self.settled_area(d, menu, "menu", depth)
            d.key("Escape", "Escape")
            d.wait_menus_closed(program.pid)
            for index, dialog in enumerate(DIALOGS):
                by_keyboard(d, program.pid, dialog.command)
                window = d.wait_for_window(dialog.title)
                d.wait_menus_closed(program.pid)
                d.wait_active(window)
                shots[dialog.title] = self.settled_area(d, window, "dialog%d" % index, depth)
                d.close_window(window)
                d.wait_window_gone(dialog.title)
                d.wait_active(main)
            program.stop()
        return shots

    def settled_area(self, d, window, name, depth):
        """The area once two reads in a row agree: the window may still paint."""
        last = [None]

        def steady():
            current = self.screen_area(d, window, name, depth)
            same = last[0] is not None and current.data == last[0].data
            last[0] = current
            return same

        wait_until(steady, message="%s to stop changing" % name)
        return last[0]

    def test_every_window_at_16_bits_is_its_24_bit_look_rounded(self):
        deep, shallow = (self.capture_all(depth) for depth in DEPTHS)
        self.assertEqual(sorted(deep), sorted(shallow))
        for name in deep:
            with self.subTest(name):
                a, b = deep[name], shallow[name]
                self.assertEqual((a.width, a.height), (b.width, b.height), "%s: sizes differ" % name)
                differing = [(x, y) for y in range(a.height) for x in range(a.width)
                             if quantised(a.pixel(x, y)) != quantised(b.pixel(x, y))]
                self.assertEqual(len(differing), 0, "%s: %d pixels differ at 16 bits, the first at %r"
                                 % (name, len(differing), differing[:3]))


if __name__ == "__main__":
    unittest.main()
