"""The windows as assistive technology reads them: the accessible tree of the
real program, read over AT-SPI by a real client (pyatspi). Runs inside its own
D-Bus session (dbus-run-session), with the accessibility bus started here."""

import os
import signal
import subprocess
import unittest

from harness import STARTUP_TIMEOUT, DisplayTestCase, wait_until

try:
    import pyatspi
except ImportError:  # reported by setUpClass
    pyatspi = None

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def walk(node, depth=0, limit=12):
    """Every accessible below `node` with its depth, depth first."""
    if node is None or depth > limit:
        return
    yield node, depth
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1, limit)


class AccessibilityTest(DisplayTestCase):

    @classmethod
    def setUpClass(cls):
        if pyatspi is None or not os.path.exists(BUS_LAUNCHER) or "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
            raise unittest.SkipTest("AT-SPI (pyatspi, at-spi2-core, a D-Bus session) is missing: accessibility tests skipped")
        super().setUpClass()
        cls.bus = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, env=dict(os.environ, DISPLAY=cls.display.name))
        cls.addClassCleanup(cls.stop_bus)

    @classmethod
    def stop_bus(cls):
        cls.bus.send_signal(signal.SIGTERM)
        try:
            cls.bus.wait(5)
        except subprocess.TimeoutExpired:
            cls.bus.kill()

    def accessible_run(self):
        """A program run whose accessible tree this client can read."""
        env = {"DBUS_SESSION_BUS_ADDRESS": os.environ["DBUS_SESSION_BUS_ADDRESS"],
               "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
        return self.program_run(extra_env=env)


    def application(self):
        """The program's accessible application, once the registry lists it."""
        found = []

        def listed():
            desktop = pyatspi.Registry.getDesktop(0)
            found[:] = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)
                        if desktop.getChildAtIndex(i) is not None and desktop.getChildAtIndex(i).name == "quelt"]
            return bool(found)

        wait_until(listed, STARTUP_TIMEOUT, "the program on the accessibility bus")
        return found[0]

    def window(self, title, role):
        found = []

        def shown():
            app = self.application()
            found[:] = [app.getChildAtIndex(i) for i in range(app.childCount)
                        if app.getChildAtIndex(i) is not None and app.getChildAtIndex(i).name == title
                        and app.getChildAtIndex(i).getRoleName() == role]
            return bool(found)

        wait_until(shown, message="the %s %r in the accessible tree" % (role, title))
        return found[0]

    @staticmethod
    def named(node, role):
        return [n.name for n, _ in walk(node) if n.getRoleName() == role]

    def test_the_main_window_is_a_frame_with_its_menus(self):
        with self.accessible_run():
            self.show_main()
            frame = self.window("quelt! 1.00", "frame")
            menus = [n for n, depth in walk(frame) if n.getRoleName() == "menu bar"]
            self.assertEqual(len(menus), 1)
            titles = [menus[0].getChildAtIndex(i).name for i in range(menus[0].childCount)]
            self.assertEqual(titles, ["File", "MemCards", "Settings", "Help"])

    def test_a_notice_reads_as_a_dialog_with_its_text_and_button(self):
        with self.accessible_run():
            self.show_main()
            self.display.key("F1")
            dialog = self.window("ERROR!", "dialog")
            self.assertEqual(self.named(dialog, "push button"), ["OK"])
            self.assertEqual(self.named(dialog, "label"), ["Cannot Find c:\\progra~1\\quelt\\quelt.hlp"])

    def test_drawn_labels_and_frames_of_a_settings_dialog_are_readable(self):
        with self.accessible_run():
            self.show_main()
            self.display.key("alt+s")
            self.display.key("m")
            dialog = self.window("quelt Motion Video Settings", "dialog")
            labels = self.named(dialog, "label")
            self.assertIn("Performance Tips:", labels)
            self.assertIn("functions that quelt performs", labels)
            self.assertIn("Video Settings", self.named(dialog, "panel") + self.named(dialog, "grouping"))
            self.assertIn("Black  White Only (videos display without color)", self.named(dialog, "check box"))


if __name__ == "__main__":
    unittest.main()
