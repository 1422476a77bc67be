# SPDX-License-Identifier: LGPL-2.1-or-later
"""Virtual displays managed by window managers other than openbox, each
started as it runs without a desktop session, with its default settings, and
the user's gestures on their frames: drags on the title bar, the edges and
the corners, found from what each window manager draws."""

import collections
import os
import shutil
import signal
import subprocess
import time
import unittest

from harness import POLL_INTERVAL, STARTUP_TIMEOUT, VirtualDisplay, _die_with_parent, _end_process, wait_until

# name: what the tests call it; command: how it starts; reports: what
# `wmctrl -m` names it once it manages the screen; handles: the edges and
# corners of the frame that resize a window with a drag; invisible_borders:
# whether those lie outside the frame that _NET_FRAME_EXTENTS describes (the
# window manager draws no border there, or a thinner one than it reacts to);
# home: files put into its home before it starts, by path.
WindowManager = collections.namedtuple("WindowManager", "name command reports handles invisible_borders home",
                                       defaults=({},))

EDGES = ("right", "bottom", "left", "top")
CORNERS = ("bottomright", "bottomleft", "topleft", "topright")
EVERY_HANDLE = EDGES + CORNERS


def _session(*command):
    """A window manager that wants a D-Bus session bus, given one of its own."""
    return ("dbus-run-session", "--") + command


OPENBOX = WindowManager("openbox", ("openbox",), "Openbox", EVERY_HANDLE, False)
XFWM4 = WindowManager("xfwm4", _session("xfwm4", "--compositor=off"), "Xfwm4",
                      EDGES + ("bottomright", "bottomleft"), False)
ICEWM = WindowManager("icewm", ("icewm",), "IceWM", EVERY_HANDLE, False)
# Breeze, KWin's own frame, draws no side or bottom border; it resizes from a
# band outside the window on the right and at the bottom only.
KWIN = WindowManager("kwin_x11", _session("kwin_x11"), "KWin", ("right", "bottom", "bottomright", "bottomleft"), True)
MUTTER = WindowManager("mutter", _session("mutter", "--x11", "--replace"), "Mutter", EVERY_HANDLE, True)
METACITY = WindowManager("metacity", _session("metacity", "--replace"), "Metacity", EVERY_HANDLE, True)
MARCO = WindowManager("marco", _session("marco", "--replace"), "Marco", EVERY_HANDLE, True)
# Fluxbox moves a window by any of its borders and resizes it by the grips
# at either end of the handle below it.
# Its default style has it set the wallpaper through fbsetbg, which, finding
# no program to set it with, says so in a window of its own that takes the
# focus at some moment of the run: its settings otherwise, without a wallpaper.
FLUXBOX = WindowManager("fluxbox", ("fluxbox",), "Fluxbox", ("bottomright", "bottomleft"), False,
                        {".fluxbox/overlay": "background: flat\nbackground.color: black\nbackground.pixmap: \n"})

ALL = (OPENBOX, XFWM4, ICEWM, KWIN, MUTTER, METACITY, MARCO, FLUXBOX)


def _program_of(command):
    return command[2] if command[0] == "dbus-run-session" else command[0]


def required(what, name):
    """Skips where `what` is missing, but fails in CI (CI=true), where
    scripts/deps has installed everything: a missing one is a broken setup."""
    message = "%s is not installed: end-to-end tests skipped" % name
    if os.environ.get("CI") == "true":
        raise RuntimeError("%s is not installed (scripts/deps installs it)" % name)
    raise unittest.SkipTest(message)


class ManagedDisplay(VirtualDisplay):
    """An Xvfb server with `wm` managing its windows. The window manager runs
    in a process group of its own, which is ended as a whole: a D-Bus session
    and what it started go with it."""

    def __init__(self, wm, **kwargs):
        super().__init__(**kwargs)
        self.window_manager = wm
        self.taskbar = None

    def start(self):
        for tool in {self.window_manager.command[0], _program_of(self.window_manager.command)}:
            if shutil.which(tool) is None:
                required(tool, self.window_manager.name)
        super().start()

    def _start_wm(self):
        wm = self.window_manager
        log_name = "%s.log" % wm.name
        for path, text in wm.home.items():
            os.makedirs(os.path.dirname(os.path.join(self.workdir, path)), exist_ok=True)
            with open(os.path.join(self.workdir, path), "w") as f:
                f.write(text)
        log = open(os.path.join(self.workdir, log_name), "wb")
        try:
            # A home of its own: the defaults, whatever the user has set. A
            # session of its own, ended as a whole with the display.
            self.wm = subprocess.Popen(
                list(wm.command), stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                env=self.tool_env(HOME=self.workdir, XDG_CONFIG_HOME=os.path.join(self.workdir, "config"),
                                  XDG_RUNTIME_DIR=self.workdir),
                preexec_fn=_die_with_parent(signal.SIGTERM), start_new_session=True)
        finally:
            log.close()

        def managing():
            if self.wm.poll() is not None:
                raise RuntimeError("%s exited with %s: %s" % (wm.name, self.wm.returncode, self.log(log_name)))
            result = self.run("wmctrl", "-m", check=False)
            return result.returncode == 0 and wm.reports in result.stdout

        wait_until(managing, STARTUP_TIMEOUT, "%s to manage display %s" % (wm.name, self.name))

    def stop(self):
        self.stop_taskbar()
        if self.wm is not None:
            _end_group(self.wm)
            self.wm = None
        super().stop()

    # -- a taskbar ------------------------------------------------------------

    def start_taskbar(self):
        """Starts tint2, a taskbar that lists the windows by their states, with
        its default settings; returns once its panel shows."""
        if shutil.which("tint2") is None:
            required("tint2", "tint2")
        self.taskbar = subprocess.Popen(
            ["tint2"], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env=self.tool_env(HOME=self.workdir, XDG_CONFIG_HOME=os.path.join(self.workdir, "config")),
            start_new_session=True, preexec_fn=_die_with_parent(signal.SIGTERM))

        def shown():
            if self.taskbar.poll() is not None:
                raise RuntimeError("tint2 exited with %s" % self.taskbar.returncode)
            return self.run("xdotool", "search", "--onlyvisible", "--class", "tint2", check=False).stdout.strip()

        wait_until(shown, STARTUP_TIMEOUT, "tint2's panel to show")

    def stop_taskbar(self):
        if self.taskbar is not None:
            _end_group(self.taskbar)
            self.taskbar = None

    # -- the frame ------------------------------------------------------------

    def frame_rect(self, window):
        """The frame the window manager draws around `window`: left, top,
        right and bottom, the last two just outside it."""
        (x, y), (width, height) = self.client_origin(window), self.client_size(window)
        left, right, top, bottom = self.prop_cardinals(window, "_NET_FRAME_EXTENTS") or [0, 0, 0, 0]
        return x - left, y - top, x + width + right, y + height + bottom

    def handle_point(self, window, handle):
        """Where a drag on the edge or corner `handle` of `window`'s frame
        starts: in the middle of a border the window manager draws, or, where
        its borders are invisible, just outside the frame."""
        x0, y0, x1, y1 = self.frame_rect(window)
        left, right, top, bottom = self.prop_cardinals(window, "_NET_FRAME_EXTENTS") or [0, 0, 0, 0]

        def inset(extent):
            if self.window_manager.invisible_borders:
                return -2
            # A thick top is the title bar, with the border at its upper edge.
            return extent // 2 if extent <= 8 else 0

        xs = {"left": x0 + inset(left), "right": x1 - 1 - inset(right), None: (x0 + x1) // 2}
        ys = {"top": y0 + inset(top), "bottom": y1 - 1 - inset(bottom), None: (y0 + y1) // 2}
        horizontal = "left" if "left" in handle else "right" if "right" in handle else None
        vertical = "top" if "top" in handle else "bottom" if "bottom" in handle else None
        return xs[horizontal], ys[vertical]

    def drag_handle(self, window, handle, distance=20):
        """Drags the edge or corner `handle` of `window` outwards by `distance`."""
        x, y = self.handle_point(window, handle)
        dx = -distance if "left" in handle else distance if "right" in handle else 0
        dy = -distance if "top" in handle else distance if "bottom" in handle else 0
        self.drag((x, y), (x + dx, y + dy))

    def placement(self, window):
        """Where `window` is and how large: its client's corner and size."""
        return self.client_origin(window), self.client_size(window)

    def wm_state(self, window):
        """_NET_WM_STATE as a set of atom names."""
        value = self.prop(window, "_NET_WM_STATE") or ""
        return set(name.strip() for name in value.split(",") if name.strip())


def _end_group(process, timeout=5.0):
    """Ends `process` and every process of its group (it leads one)."""
    try:
        group = os.getpgid(process.pid)
    except ProcessLookupError:
        group = None
    if group is None or group != process.pid:
        _end_process(process)
        return
    try:
        os.killpg(group, signal.SIGTERM)
    except ProcessLookupError:
        pass
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            os.killpg(group, 0)
        except ProcessLookupError:
            break
        process.poll()
        time.sleep(POLL_INTERVAL)
    else:
        try:
            os.killpg(group, signal.SIGKILL)
        except ProcessLookupError:
            pass
    try:
        process.wait(timeout)
    except subprocess.TimeoutExpired:
        pass
