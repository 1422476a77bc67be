# SPDX-License-Identifier: LGPL-2.1-or-later
"""The program on Wayland: weston's headless compositor, which draws no
frames, so the program draws its own. Weston's headless output has no
keyboard or pointer: the program is driven over AT-SPI (the menu entries'
and buttons' press actions), and what it tells the compositor is read from
weston's protocol log (weston-debug). Runs inside its own D-Bus session."""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import unittest

import atspi_client
from atspi_client import pyatspi, walk
from harness import MAIN_TITLE, STARTUP_TIMEOUT, WAIT_TIMEOUT, Program, _die_with_parent, required_path, wait_until
from menus import DIALOGS


# A dialog's outer size in the classic frame: three pixels of border and a
# caption of 18 pixels over a one-pixel line.
def framed(client_size):
    width, height = client_size
    return (width + 3 + 3, height + 3 + 19 + 3)


# The main window's stored outer size.
MAIN_WIDTH = 329

# The entry of the main window's menus that shows each dialog, by title.
ENTRIES = {
    "CDROM ERROR": "Reset",
    "quelt MemoryCard Manager": "Manager...",
    "quelt Graphics Settings": "Graphics...",
    "quelt Sound Settings": "Sound...",
    "quelt Motion Video Settings": "Motion Video...",
    "ERROR!": "Help Topics",
    "About Quelt": "About Quelt",
}


class Weston:
    """A headless weston with its desktop shell, on a socket of its own, and
    its protocol log being written."""

    def __init__(self):
        self.workdir = tempfile.mkdtemp(prefix="quelt-wayland-")
        os.chmod(self.workdir, 0o700)
        self.socket = "wayland-quelt"
        self.name = ":none"  # no X display: Program sets DISPLAY from it
        self.xvfb = None
        self.compositor = None
        self.logger = None
        self.protocol_path = os.path.join(self.workdir, "protocol.log")

    def env(self):
        return {"XDG_RUNTIME_DIR": self.workdir, "WAYLAND_DISPLAY": self.socket, "PATH": os.environ["PATH"]}

    def start(self):
        # No animations: a closed window would stay on the screenshots while it fades.
        config = os.path.join(self.workdir, "weston.ini")
        with open(config, "w") as ini:
            ini.write("[shell]\nanimation=none\nclose-animation=none\nstartup-animation=none\n")
        log = open(os.path.join(self.workdir, "weston.log"), "wb")
        with log:
            self.compositor = subprocess.Popen(
                ["weston", "--config=" + config, "--backend=headless-backend.so", "--use-pixman", "--debug",
                 "--idle-time=0", "--socket=" + self.socket, "--width=1280", "--height=1024"],
                stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT, env=self.env(),
                preexec_fn=_die_with_parent(signal.SIGKILL))

        def listening():
            return subprocess.call(["weston-debug", "-l"], env=self.env(), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL) == 0

        wait_until(listening, STARTUP_TIMEOUT, "weston to accept clients", self.weston_log)
        self.logger = subprocess.Popen(["weston-debug", "-o", self.protocol_path, "proto"], env=self.env(),
                                       stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                       preexec_fn=_die_with_parent(signal.SIGKILL))
        wait_until(lambda: os.path.exists(self.protocol_path), WAIT_TIMEOUT, "the protocol log to open")

    def weston_log(self):
        try:
            with open(os.path.join(self.workdir, "weston.log"), errors="replace") as log:
                return log.read()[-4000:]
        except OSError:
            return ""

    def protocol(self):
        with open(self.protocol_path, errors="replace") as log:
            return log.read()

    def screenshot(self, file_name):
        """The whole output, as weston's screenshooter writes it, for a person to look at."""
        folder = os.environ.get("QUELT_SCREENSHOT_DIR")
        if not folder or not shutil.which("weston-screenshooter"):
            return
        before = set(os.listdir(self.workdir))
        subprocess.run(["weston-screenshooter"], env=self.env(), cwd=self.workdir, timeout=WAIT_TIMEOUT,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        shots = [name for name in set(os.listdir(self.workdir)) - before if name.endswith(".png")]
        if shots:
            os.makedirs(folder, exist_ok=True)
            shutil.move(os.path.join(self.workdir, shots[0]), os.path.join(folder, file_name))

    def stop(self):
        for process in (self.logger, self.compositor):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.workdir, ignore_errors=True)


class Toplevels:
    """The program's windows as the compositor was told of them: title,
    parent, app id and window geometry (frame included) per toplevel."""

    REQUEST = re.compile(r"rq (xdg_surface|xdg_toplevel)@(\d+)\.(\w+)\((.*)\)\s*$")

    def __init__(self, protocol):
        surface_of = {}
        self.by_id = {}
        geometry = {}
        for line in protocol.splitlines():
            match = self.REQUEST.search(line)
            if not match:
                continue
            kind, number, request, args = match.groups()
            if kind == "xdg_surface" and request == "get_toplevel":
                toplevel = re.search(r"xdg_toplevel@(\d+)", args).group(1)
                surface_of[toplevel] = number
                self.by_id[toplevel] = {"title": None, "parent": None, "app_id": None, "surface": number}
            elif kind == "xdg_surface" and request == "set_window_geometry":
                geometry[number] = tuple(int(v) for v in args.split(","))
            elif kind == "xdg_toplevel" and number in self.by_id:
                entry = self.by_id[number]
                if request == "set_title":
                    entry["title"] = re.match(r'"(.*)"$', args).group(1)
                elif request == "set_app_id":
                    entry["app_id"] = re.match(r'"(.*)"$', args).group(1)
                elif request == "set_parent":
                    parent = re.search(r"xdg_toplevel@(\d+)", args)
                    entry["parent"] = int(parent.group(1)) if parent else None
        for entry in self.by_id.values():
            entry["geometry"] = geometry.get(entry["surface"])

    def titled(self, title):
        """The last toplevel that took `title` (a window shown again gets a new one)."""
        found = [(int(number), entry) for number, entry in self.by_id.items() if entry["title"] == title]
        return max(found, key=lambda item: item[0]) if found else (None, None)


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in ("press", "click", "activate"):
            action.doAction(i)
            return
    action.doAction(0)


class WaylandTest(unittest.TestCase):

    maxDiff = None

    @classmethod
    def setUpClass(cls):
        missing = [tool for tool in ("weston", "weston-debug") if shutil.which(tool) is None]
        if missing:
            raise unittest.SkipTest("not installed: %s: Wayland tests skipped" % ", ".join(missing))
        atspi_client.require_atspi("Wayland")
        cls.binary = required_path("QUELT_BINARY")
        cls.weston = Weston()
        cls.addClassCleanup(cls.weston.stop)
        cls.weston.start()
        atspi_client.start_bus(cls)

    def start_program(self):
        env = dict(self.weston.env(), QT_QPA_PLATFORM="wayland",
                   DBUS_SESSION_BUS_ADDRESS=os.environ["DBUS_SESSION_BUS_ADDRESS"],
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        program = Program(self.weston, self.binary, env)
        self.addCleanup(program.stop)
        return program.start()

    @staticmethod
    def window(title, role):
        return atspi_client.shown_window(title, role, STARTUP_TIMEOUT)

    @staticmethod
    def window_gone(title):
        return not atspi_client.windows_shown(title, "dialog")

    def entry(self, frame, name):
        return next(n for n, _ in walk(frame) if n.getRoleName() == "menu item" and n.name == name)

    def toplevel(self, title, geometry):
        """The compositor's record of the window titled `title`, once its
        window geometry has been given."""
        found = []

        def told():
            number, entry = Toplevels(self.weston.protocol()).titled(title)
            found[:] = [number, entry]
            return entry is not None and entry["geometry"] is not None and entry["geometry"][2:] == geometry

        try:
            wait_until(told, WAIT_TIMEOUT, "%r told to the compositor at %s" % (title, geometry))
        except AssertionError:
            self.fail("%r: the compositor was told %s, not a frame of %s" % (title, found[1:], geometry))
        return found

    def test_every_dialog_opens_in_its_classic_frame_and_the_menu_ends_the_program(self):
        program = self.start_program()
        frame = self.window(MAIN_TITLE, "frame")
        main_number = main = None

        def main_told():
            nonlocal main_number, main
            main_number, main = Toplevels(self.weston.protocol()).titled(MAIN_TITLE)
            return main is not None and main["geometry"] is not None

        wait_until(main_told, WAIT_TIMEOUT, "the main window told to the compositor")
        self.assertEqual(main["app_id"], "quelt")
        self.assertIsNone(main["parent"])
        # Its stored outer width, the classic frame included.
        self.assertEqual(main["geometry"][2], MAIN_WIDTH, main)
        self.weston.screenshot("wayland-main.png")

        for dialog in DIALOGS:
            if dialog.title == "CDROM ERROR":
                continue  # only its close box dismisses it: the test below
            with self.subTest(dialog.title):
                press(self.entry(frame, ENTRIES[dialog.title]))
                shown = self.window(dialog.title, "dialog")
                try:
                    extents = shown.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
                    self.assertEqual((extents.width, extents.height), dialog.client_size)
                    _, told = self.toplevel(dialog.title, framed(dialog.client_size))
                    self.assertEqual(told["parent"], main_number, "%r is the main window's dialog" % dialog.title)
                    self.assertEqual(told["app_id"], "quelt")
                    self.weston.screenshot("wayland-%s.png" % re.sub(r"[^A-Za-z0-9]+", "-", dialog.title).strip("-"))
                finally:
                    closing = [n for n, _ in walk(shown) if n.getRoleName() == "push button" and n.name in ("Cancel", "OK")]
                    self.assertTrue(closing, "%r has OK or Cancel" % dialog.title)
                    press(sorted(closing, key=lambda n: n.name)[0])  # Cancel where there is one
                    wait_until(lambda: self.window_gone(dialog.title), WAIT_TIMEOUT, "%r to close" % dialog.title)

        try:
            press(self.entry(frame, "Exit"))
        except Exception as error:  # GLib.Error: the program may end before its answer leaves
            if "disconnected" not in str(error):
                raise
        code = program.wait_exit(WAIT_TIMEOUT)
        self.assertEqual(code, 0, program.output())

    def test_the_cd_rom_prompt_comes_back_after_ok_whole_and_in_its_frame(self):
        program = self.start_program()
        frame = self.window(MAIN_TITLE, "frame")
        prompt = next(d for d in DIALOGS if d.title == "CDROM ERROR")
        expected = framed(prompt.client_size)
        press(self.entry(frame, "Reset"))
        shown = self.window(prompt.title, "dialog")
        first, _ = self.toplevel(prompt.title, expected)
        self.weston.screenshot("wayland-CDROM-ERROR.png")
        press(next(n for n, _ in walk(shown) if n.getRoleName() == "push button" and n.name == "OK"))

        # Hidden and shown again: a new toplevel, told the same.
        def again():
            number, entry = Toplevels(self.weston.protocol()).titled(prompt.title)
            return number is not None and number != first and entry["geometry"] is not None

        wait_until(again, WAIT_TIMEOUT, "the prompt shown again")
        self.toplevel(prompt.title, expected)
        self.window(prompt.title, "dialog")
        # The main window's entries stay greyed while the prompt is up.
        self.assertFalse(self.entry(frame, "Exit").getState().contains(pyatspi.STATE_ENABLED))
        # No pointer here to click its close box: the session ends it.
        program.send_signal(signal.SIGTERM)
        self.assertEqual(program.wait_exit(WAIT_TIMEOUT), 0, program.output())


if __name__ == "__main__":
    unittest.main()
