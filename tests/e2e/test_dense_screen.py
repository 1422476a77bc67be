"""On a screen scaled by 1.5 (by QT_SCALE_FACTOR, or a desktop set to 144
dpi) every window opens at its stored place in the screen's own pixels and
the main window keeps its outer size there; the dialogs' client areas grow
with the layout."""

import unittest

from harness import DisplayTestCase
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

    def measure(self, env, resources=None):
        """{title: (frame origin, client size)} of the main window and every dialog."""
        d = self.display
        self.desktop_resources(resources)
        found = {}
        with self.program_run(extra_env=env) as program:
            main = self.show_main(program)
            found["main"] = (d.frame_origin(main), d.client_size(main))
            for dialog in DIALOGS:
                by_keyboard(d, program.pid, dialog.command)
                window = d.wait_for_window(dialog.title)
                d.wait_menus_closed(program.pid)
                d.wait_active(window)
                found[dialog.title] = (d.frame_origin(window), d.client_size(window))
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


if __name__ == "__main__":
    unittest.main()
