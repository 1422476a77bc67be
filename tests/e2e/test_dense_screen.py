# SPDX-License-Identifier: LGPL-2.1-or-later
"""On a screen scaled by 1.5 (by QT_SCALE_FACTOR, or a desktop set to 144
dpi) every window opens at its stored place in the screen's own pixels and
the main window keeps its outer size there; the dialogs' client areas grow
with the layout. The size hints are well formed at every factor. On a screen
smaller than the stored places, each window is moved only as far as it must
be to lie on the screen, one larger than the screen with its caption on it."""

import re
import unittest

from harness import DisplayTestCase, VirtualDisplay, require_tools, required_path
from menus import DIALOGS, by_keyboard

FACTOR = 1.5
# The main window's stored frame corner and client size, at 1x on openbox.
MAIN_ORIGIN = (346, 235)


class DenseScreenTest(DisplayTestCase):

    # How a screen comes to be 1.5 times as dense: the environment, or the
    # desktop's font resolution, which Qt scales by.
    DENSE = (
        ("QT_SCALE_FACTOR", {"QT_SCALE_FACTOR": str(FACTOR)}, None),
        ("Xft.dpi", {}, "Xft.dpi:\t144\n"),
    )

    def desktop_resources(self, resources):
        d = self.display
        if resources is None:
            d.run("xprop", "-root", "-remove", "RESOURCE_MANAGER", check=False)
        else:
            d.run("xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER", resources)
            self.addCleanup(self.desktop_resources, None)

    def assert_size_hints_well_formed(self, window, name):
        """No negative base size (Qt sends its unset one, scaled, unless told one)."""
        hints = self.display.prop(window, "WM_NORMAL_HINTS") or ""
        for width, height in re.findall(r"base size: (-?\d+) by (-?\d+)", hints):
            self.assertGreaterEqual(min(int(width), int(height)), 0, "%s: %s" % (name, hints))

    def measure(self, env, resources=None):
        """{title: (frame origin, client size)} of the main window and every dialog."""
        d = self.display
        self.desktop_resources(resources)
        found = {}
        with self.program_run(extra_env=env) as program:
            main = self.show_main(program)
            found["main"] = (d.frame_origin(main), d.client_size(main))
            self.assert_size_hints_well_formed(main, "main")
            for dialog in DIALOGS:
                by_keyboard(d, program.pid, dialog.command)
                window = d.wait_for_window(dialog.title)
                d.wait_menus_closed(program.pid)
                d.wait_active(window)
                found[dialog.title] = (d.frame_origin(window), d.client_size(window))
                self.assert_size_hints_well_formed(window, dialog.title)
                d.close_window(window)
                d.wait_window_gone(dialog.title)
                d.wait_active(main)
        return found

    def test_places_are_screen_pixels_and_the_layout_scales(self):
        plain = self.measure({})
        self.assertEqual(plain["main"][0], MAIN_ORIGIN)
        for how, env, resources in self.DENSE:
            dense = self.measure(env, resources)
            self.compare(how, plain, dense)

    def test_the_size_hints_are_well_formed_at_every_factor(self):
        # A whole factor has no base that makes the main window's odd size a step.
        for factor in ("1.25", "2", "3"):
            with self.subTest(factor):
                self.measure({"QT_SCALE_FACTOR": factor})

    def compare(self, how, plain, dense):
        for name in plain:
            with self.subTest(how=how, window=name):
                (origin, size), (dense_origin, dense_size) = plain[name], dense[name]
                self.assertEqual(dense_origin, origin, "%s opens elsewhere by %s" % (name, how))
                if name == "main":
                    self.assertEqual(dense_size, size, "the main window's client at %s" % how)
                else:
                    for axis in (0, 1):
                        self.assertLessEqual(abs(dense_size[axis] - size[axis] * FACTOR), 1,
                                             "%s client %r by %s, %r at 1x" % (name, dense_size, how, size))


class SmallScreenTest(DisplayTestCase):
    """A screen of 320 by 240: every window but the CD-ROM prompt and the
    notices is larger than it, and every stored place is off it."""

    WIDTH, HEIGHT = 320, 240
    # How far a window moved onto the screen may stay from its edge: the
    # program reckons with the frame it knows, the classic one or the one
    # the window manager drew around a window shown before.
    SLACK = 6

    @classmethod
    def setUpClass(cls):
        unittest.TestCase.setUpClass()
        require_tools()
        cls.binary = required_path("QUELT_BINARY")
        display = VirtualDisplay(width=cls.WIDTH, height=cls.HEIGHT)
        cls.addClassCleanup(display.stop)
        display.start()
        cls.display = display

    def frame(self, window):
        """The frame's left, top, right and bottom, the last two just outside it."""
        d = self.display
        (x, y), (width, height) = d.client_origin(window), d.client_size(window)
        left, right, top, bottom = d.prop_cardinals(window, "_NET_FRAME_EXTENTS") or [0, 0, 0, 0]
        return x - left, y - top, x + width + right, y + height + bottom

    def assert_on_the_screen(self, name, stored, frame):
        x0, y0, x1, y1 = frame
        for axis, (first, last, room, was) in enumerate(((x0, x1, self.WIDTH, stored[0]),
                                                          (y0, y1, self.HEIGHT, stored[1]))):
            if last - first > room:
                # Larger than the screen: its caption, the left or top edge, on it.
                self.assertEqual(first, 0, "%s %r, axis %d" % (name, frame, axis))
            else:
                self.assertGreaterEqual(first, 0, "%s %r, axis %d" % (name, frame, axis))
                self.assertLessEqual(last, room, "%s %r, axis %d" % (name, frame, axis))
                if first != was:
                    # Moved: only as far as it had to be, to the edge.
                    self.assertGreaterEqual(last, room - self.SLACK, "%s %r, axis %d" % (name, frame, axis))

    def test_every_window_is_on_the_screen_its_caption_first(self):
        d = self.display
        with self.program_run() as program:
            main = self.show_main(program)
            self.assert_on_the_screen("main", (346, 235), self.frame(main))
            for dialog in DIALOGS:
                with self.subTest(dialog.title):
                    by_keyboard(d, program.pid, dialog.command)
                    window = d.wait_for_window(dialog.title)
                    d.wait_menus_closed(program.pid)
                    d.wait_active(window)
                    self.assert_on_the_screen(dialog.title, dialog.origin, self.frame(window))
                    d.screenshot("small-screen-%s.png" % re.sub(r"\W+", "-", dialog.title.lower()))
                    d.close_window(window)
                    d.wait_window_gone(dialog.title)
                    d.wait_active(main)


if __name__ == "__main__":
    unittest.main()
