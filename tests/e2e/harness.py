# SPDX-License-Identifier: LGPL-2.1-or-later
"""Drives the real program on a virtual X display.

A VirtualDisplay is an Xvfb server with openbox managing its windows; a
Program is one run of the binary on it. Input goes through XTEST (xdotool),
so the program sees the same events a user's keyboard makes. Every wait polls
for the state that shows a step happened; a deadline is only a safety net.

Paths come from the environment CTest sets:
  QUELT_BINARY          the program
  QUELT_XSHOT           the screenshot tool
  QUELT_SCREENSHOT_DIR  where screenshots go
"""

import contextlib
import ctypes
import errno
import os
import random
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

REQUIRED_TOOLS = ("Xvfb", "openbox", "xdotool", "wmctrl", "xwininfo", "xprop", "xdpyinfo")

# Safety nets, not expectations: generous so a loaded machine does not flake.
STARTUP_TIMEOUT = 20.0
WAIT_TIMEOUT = 10.0
TOOL_TIMEOUT = 15.0
# How long "nothing happens" is watched for. A missing reaction cannot be
# observed directly; each such check is also followed by a step whose
# outcome depends on the ignored input having been processed first.
GRACE_PERIOD = 1.0
POLL_INTERVAL = 0.05

# The tests' own font configuration (set by CTest), passed on to every
# program started here, as the environments below are made from scratch.
PASSED_ON = ("FONTCONFIG_FILE",)

MENU_WINDOW_TYPES = ("_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", "_NET_WM_WINDOW_TYPE_POPUP_MENU")

_libc = ctypes.CDLL(None, use_errno=True)
_PR_SET_PDEATHSIG = 1


def _die_with_parent(sig):
    """Returns a preexec_fn: the child gets `sig` when this process dies, so
    not even a killed test run leaves an X server behind."""
    parent = os.getpid()

    def preexec():
        _libc.prctl(_PR_SET_PDEATHSIG, int(sig))
        if os.getppid() != parent:
            os.kill(os.getpid(), sig)

    return preexec


def missing_tools():
    return [tool for tool in REQUIRED_TOOLS if shutil.which(tool) is None]


def require_tools():
    missing = missing_tools()
    if "Xvfb" in missing:
        raise unittest.SkipTest("Xvfb is not installed: end-to-end tests skipped")
    if missing:
        raise unittest.SkipTest("not installed: %s: end-to-end tests skipped" % ", ".join(missing))


def required_path(variable):
    value = os.environ.get(variable)
    if not value:
        raise RuntimeError("%s is not set; run the suite through CTest" % variable)
    return value


class WaitTimeout(AssertionError):
    """A state that never came; a failure of the program under test."""


def wait_until(condition, timeout=WAIT_TIMEOUT, message="condition", describe=None):
    """Polls `condition` until it returns a true value and returns that value."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            detail = ""
            if describe is not None:
                try:
                    detail = "\n" + describe()
                except Exception as error:  # diagnostics must not hide the timeout
                    detail = "\n(no diagnostics: %s)" % error
            raise WaitTimeout("timed out after %.1f s waiting for %s (last: %r)%s"
                              % (timeout, message, value, detail))
        time.sleep(POLL_INTERVAL)


def holds(condition, duration=GRACE_PERIOD):
    """True if `condition` stays true for `duration`; False as soon as it is not."""
    deadline = time.monotonic() + duration
    while True:
        if not condition():
            return False
        if time.monotonic() >= deadline:
            return True
        time.sleep(POLL_INTERVAL)


def ere_escape(text):
    """Escapes text for a POSIX extended regular expression (xdotool's)."""
    return re.sub(r"([.\[\](){}*+?|^$\\])", r"\\\1", text)


def _quoted_strings(value):
    return [re.sub(r"\\(.)", r"\1", s) for s in re.findall(r'"((?:[^"\\]|\\.)*)"', value)]


class VirtualDisplay:
    """An Xvfb server on a free display number, with openbox running on it."""

    def __init__(self, width=1280, height=1024, depth=24):
        self.screen = "%dx%dx%d" % (width, height, depth)
        self.number = None
        self.name = None
        self.xvfb = None
        self.wm = None
        self.workdir = None

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    # -- life cycle ---------------------------------------------------------

    def start(self):
        require_tools()
        self.workdir = tempfile.mkdtemp(prefix="quelt-e2e-")
        try:
            self._start_server()
            self._start_wm()
        except BaseException:
            self.stop()
            raise

    def _start_server(self):
        # The server picks a free display number itself (-displayfd) and
        # reports it once it accepts connections, so parallel runs never race
        # for a number. -noreset: a server that resets after its last client
        # (the readiness probe) refuses the next one for a moment.
        read_end, write_end = os.pipe()
        log = open(os.path.join(self.workdir, "xvfb.log"), "wb")
        try:
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen,
                 "-nolisten", "tcp", "-noreset"],
                stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT, pass_fds=(write_end,),
                env={"PATH": os.environ.get("PATH", "/usr/bin:/bin")},
                preexec_fn=_die_with_parent(signal.SIGTERM))
        finally:
            log.close()
            os.close(write_end)
        try:
            number = self._read_display_number(read_end)
        finally:
            os.close(read_end)
        if number is None:
            raise RuntimeError("Xvfb did not start: %s" % self.log("xvfb.log"))
        self.number, self.name = number, ":%d" % number
        if not self._wait_server_ready():
            raise RuntimeError("Xvfb on %s does not answer: %s" % (self.name, self.log("xvfb.log")))

    def _read_display_number(self, fd):
        text = b""
        deadline = time.monotonic() + STARTUP_TIMEOUT
        while not text.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([fd], [], [], left)[0]:
                return None
            chunk = os.read(fd, 16)
            if not chunk:
                return None
            text += chunk
        return int(text)

    def _wait_server_ready(self):
        deadline = time.monotonic() + STARTUP_TIMEOUT
        while time.monotonic() < deadline:
            if self.xvfb.poll() is not None:
                return False
            # The number came from our server, so the one answering is ours.
            if self.run("xdpyinfo", check=False).returncode == 0:
                return True
            time.sleep(POLL_INTERVAL)
        return False

    def _start_wm(self):
        log = open(os.path.join(self.workdir, "openbox.log"), "wb")
        try:
            # The system-wide default configuration, whatever the user has.
            self.wm = subprocess.Popen(
                ["openbox"], stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                env=self.tool_env(XDG_CONFIG_HOME=os.path.join(self.workdir, "config"),
                                  HOME=self.workdir),
                preexec_fn=_die_with_parent(signal.SIGTERM), start_new_session=True)
        finally:
            log.close()

        def managing():
            if self.wm.poll() is not None:
                raise RuntimeError("openbox exited with %s: %s" % (self.wm.returncode, self.log("openbox.log")))
            result = self.run("wmctrl", "-m", check=False)
            return result.returncode == 0 and "Openbox" in result.stdout

        wait_until(managing, STARTUP_TIMEOUT, "openbox to manage display %s" % self.name)

    def kill_server(self):
        """Ends the X server under whatever runs on it."""
        self._stop_server()

    def stop(self):
        try:
            if self.wm is not None:
                # With whatever it started: a session bus and the daemons it activated.
                _end_process(self.wm, group=True)
                self.wm = None
            self._stop_server()
        finally:
            if self.workdir is not None:
                shutil.rmtree(self.workdir, ignore_errors=True)
                self.workdir = None

    def _stop_server(self):
        if self.xvfb is None:
            return
        if _end_process(self.xvfb):
            # A killed server leaves its socket file; it is ours to remove.
            try:
                os.unlink("/tmp/.X11-unix/X%d" % self.number)
            except OSError:
                pass
        self.xvfb = None

    def log(self, name):
        try:
            with open(os.path.join(self.workdir, name), errors="replace") as f:
                return f.read()
        except (OSError, TypeError):
            return ""

    # -- X tools ------------------------------------------------------------

    def tool_env(self, **extra):
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": self.name}
        env.update((name, os.environ[name]) for name in PASSED_ON if name in os.environ)
        env.update(extra)
        return env

    def run(self, *args, check=True):
        result = subprocess.run(args, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                errors="replace", env=self.tool_env(), timeout=TOOL_TIMEOUT)
        if check and result.returncode != 0:
            raise RuntimeError("%s failed (%d): %s" % (" ".join(args), result.returncode, result.stderr.strip()))
        return result

    def _ids(self, *search_args):
        result = self.run("xdotool", "search", *search_args, check=False)
        return [int(line) for line in result.stdout.split() if line.isdigit()]

    def window_name(self, window):
        value = self.prop(window, "_NET_WM_NAME")
        if value is None:
            value = self.prop(window, "WM_NAME")
        strings = _quoted_strings(value or "")
        return strings[0] if strings else None

    def windows_named(self, title):
        """Viewable windows whose name is exactly `title`."""
        # xdotool matches without regard to case; the name is compared again.
        candidates = self._ids("--onlyvisible", "--name", "^%s$" % ere_escape(title))
        return [w for w in candidates if self.window_name(w) == title]

    def visible_windows(self):
        """Viewable managed and override-redirect windows that carry a name."""
        return self._ids("--onlyvisible", "--name", "")

    def process_windows(self, pid):
        """Viewable windows of the process `pid`."""
        return self._ids("--onlyvisible", "--pid", str(pid))

    def menus_of(self, pid):
        """Viewable popup menus of the process `pid`: override-redirect windows
        (Qt marks a menu's type only the first time it creates its window)."""
        return [w for w in self.process_windows(pid)
                if any(t in MENU_WINDOW_TYPES for t in self.window_types(w)) or self.override_redirect(w)]

    def override_redirect(self, window):
        info = self.run("xwininfo", "-id", "0x%x" % window, check=False).stdout
        return "Override Redirect State: yes" in info

    def windows_of(self, pid):
        """Viewable windows of the process `pid` other than its popup menus."""
        menus = set(self.menus_of(pid))
        return sorted(w for w in self.process_windows(pid) if w not in menus)

    def open_menu(self, pid, combo):
        """Opens a menu bar menu by its mnemonic; returns once it shows."""
        self.key(combo)
        return wait_until(lambda: self.menus_of(pid), WAIT_TIMEOUT,
                          "a menu to open on %s" % combo, self.describe_windows)[0]

    def wait_menus_closed(self, pid, timeout=WAIT_TIMEOUT):
        wait_until(lambda: not self.menus_of(pid), timeout, "the menus to close", self.describe_windows)

    def describe_windows(self):
        lines = ["visible named windows:"]
        for window in self.visible_windows():
            name = self.window_name(window)
            if name is not None:
                lines.append("  0x%x %r %s" % (window, name, ", ".join(self.window_types(window))))
        lines.append("active window: %s" % (hex(self.active_window() or 0)))
        return "\n".join(lines)

    def wait_for_window(self, title, timeout=WAIT_TIMEOUT):
        """Returns the id of the viewable window named exactly `title`."""
        windows = wait_until(lambda: self.windows_named(title), timeout,
                             "a window named %r" % title, self.describe_windows)
        return windows[0]

    def window_gone(self, title):
        return not self.windows_named(title)

    def wait_window_gone(self, title, timeout=WAIT_TIMEOUT):
        wait_until(lambda: self.window_gone(title), timeout,
                   "the window %r to go away" % title, self.describe_windows)

    def active_window(self):
        result = self.run("xdotool", "getactivewindow", check=False)
        text = result.stdout.strip()
        return int(text) if result.returncode == 0 and text.isdigit() else None

    def wait_active(self, window, timeout=WAIT_TIMEOUT):
        wait_until(lambda: self.active_window() == window, timeout,
                   "window 0x%x to be active" % window, self.describe_windows)

    def prop(self, window, name):
        """The value of property `name` as xprop prints it, or None if unset."""
        result = self.run("xprop", "-id", str(window), "-notype", name, check=False)
        text = result.stdout.strip()
        if result.returncode != 0 or not text.startswith(name):
            return None
        if re.match(r"%s:\s+(not found\.|no such atom)" % re.escape(name), text):
            return None
        rest = text[len(name):]
        for separator in (" = ", ":"):
            if rest.startswith(separator):
                return rest[len(separator):].strip()
        return rest.strip()

    def prop_strings(self, window, name):
        value = self.prop(window, name)
        return None if value is None else _quoted_strings(value)

    def prop_window(self, window, name):
        value = self.prop(window, name)
        match = re.search(r"window id # (0x[0-9a-fA-F]+)", value or "")
        return int(match.group(1), 16) if match else None

    def prop_cardinals(self, window, name):
        value = self.prop(window, name)
        return None if value is None else [int(v) for v in re.findall(r"-?\d+", value)]

    def window_types(self, window):
        value = self.prop(window, "_NET_WM_WINDOW_TYPE")
        return [] if value is None else [t.strip() for t in value.split(",")]

    def icon_size(self, window):
        """(width, height) of the first _NET_WM_ICON image, or None if unset."""
        images = self.icon_images(window)
        return (images[0][0], images[0][1]) if images else None

    def icon_images(self, window):
        """The images of _NET_WM_ICON as (width, height, pixels), the pixels
        ARGB numbers row by row; empty if unset."""
        result = self.run("xprop", "-id", str(window), "-notype", "-f", "_NET_WM_ICON", "32c",
                          "_NET_WM_ICON", check=False)
        text = result.stdout.strip()
        if not text.startswith("_NET_WM_ICON = "):
            return []
        values = [int(v) for v in text[len("_NET_WM_ICON = "):].split(",")]
        images = []
        while len(values) >= 2:
            width, height = values[0], values[1]
            pixels = values[2:2 + width * height]
            if len(pixels) != width * height:
                raise RuntimeError("_NET_WM_ICON ends inside an image of %dx%d" % (width, height))
            images.append((width, height, pixels))
            values = values[2 + width * height:]
        return images

    def _geometry(self, window):
        text = self.run("xwininfo", "-id", str(window)).stdout
        fields = {}
        for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
            match = re.search(r"^\s*%s:\s*(-?\d+)" % re.escape(key), text, re.M)
            fields[key] = int(match.group(1))
        return fields

    def client_origin(self, window):
        g = self._geometry(window)
        return g["Absolute upper-left X"], g["Absolute upper-left Y"]

    def client_size(self, window):
        g = self._geometry(window)
        return g["Width"], g["Height"]

    def frame_origin(self, window):
        """Top-left corner of the window manager's frame around `window`."""
        x, y = self.client_origin(window)
        extents = self.prop_cardinals(window, "_NET_FRAME_EXTENTS") or [0, 0, 0, 0]
        left, _right, top, _bottom = extents
        return x - left, y - top

    # -- input and window manager -------------------------------------------

    def key(self, *combos):
        """Types key combinations into the focused window through XTEST."""
        self.run("xdotool", "key", *combos)

    def close_window(self, window):
        """Asks the window manager to close `window`, as its close button does."""
        self.run("wmctrl", "-i", "-c", "0x%x" % window)

    def screenshot(self, file_name, window=None):
        directory = os.environ.get("QUELT_SCREENSHOT_DIR")
        if not directory:
            raise RuntimeError("QUELT_SCREENSHOT_DIR is not set; run the suite through CTest")
        os.makedirs(directory, exist_ok=True)
        return self._grab(os.path.join(directory, file_name), window)

    def _grab(self, path, window=None):
        args = [required_path("QUELT_XSHOT"), path] + ([str(window)] if window is not None else [])
        result = subprocess.run(args, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                env=self.tool_env(XDG_RUNTIME_DIR=self.workdir), timeout=TOOL_TIMEOUT)
        if result.returncode != 0 or not os.path.isfile(path):
            raise RuntimeError("screenshot %s failed: %s" % (path, result.stderr.strip()))
        return path

    def pixels(self, window):
        """What `window` shows, as an Image."""
        path = self._grab(os.path.join(self.workdir, "pixels.ppm"), window)
        with open(path, "rb") as f:
            return Image.from_ppm(f.read())

    # -- the mouse ----------------------------------------------------------

    def click(self, x, y):
        """A left click at screen point x, y."""
        self.run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def drag(self, start, end, steps=4):
        """Drags with the left button held from screen point `start` to `end`,
        in steps, as a hand moves: the window manager follows motion, not jumps."""
        (x0, y0), (x1, y1) = start, end
        self.run("xdotool", "mousemove", str(x0), str(y0))
        self.run("xdotool", "mousedown", "1")
        for i in range(1, steps + 1):
            time.sleep(POLL_INTERVAL)
            self.run("xdotool", "mousemove",
                     str(x0 + (x1 - x0) * i // steps), str(y0 + (y1 - y0) * i // steps))
        time.sleep(POLL_INTERVAL)
        self.run("xdotool", "mouseup", "1")

    def drag_by_title(self, window, dx, dy):
        """Moves `window` as a user does: by dragging its title bar."""
        fx, fy = self.frame_origin(window)
        cx, cy = self.client_origin(window)
        width, _height = self.client_size(window)
        # The middle of the caption, clear of the boxes at either end.
        start = (cx + width // 2, (fy + cy) // 2)
        self.drag(start, (start[0] + dx, start[1] + dy))

    def menu_title_points(self, main, count):
        """Screen points inside the `count` titles of the main window's menu
        bar, left to right, found from what the bar shows."""
        image = self.pixels(main)
        # The display area below the bar is 202 pixels high.
        bar = image.crop(0, 0, image.width, image.height - 202)
        spans = bar.ink_spans(axis="x", gap=6)
        if len(spans) != count:
            raise WaitTimeout("the menu bar shows %d titles at %r, not %d" % (len(spans), spans, count))
        x, y = self.client_origin(main)
        return [(x + (a + b) // 2, y + bar.height // 2) for a, b in spans]

    def menu_entry_points(self, popup, layout):
        """Screen points inside the entries of an open menu. `layout` is the
        menu's rows, "-" for a separator; the points of the separators are None."""
        image = self.pixels(popup)
        rows = image.menu_rows(border=3)
        if [kind for kind, _a, _b in rows] != ["-" if entry == "-" else "entry" for entry in layout]:
            raise WaitTimeout("the menu shows rows %r, not %r" % (rows, layout))
        x, y = self.client_origin(popup)
        return [None if kind == "-" else (x + 24, y + (a + b) // 2) for kind, a, b in rows]

    def taskbar_entries(self, pid):
        """The viewable windows of `pid` that a taskbar lists: managed, and
        neither transient for another window nor marked to skip the taskbar."""
        managed = set(int(w, 16) for w in re.findall(r"0x[0-9a-fA-F]+", self.prop_root("_NET_CLIENT_LIST") or ""))
        return sorted(w for w in self.process_windows(pid)
                      if w in managed and self.prop_window(w, "WM_TRANSIENT_FOR") is None
                      and "_NET_WM_STATE_SKIP_TASKBAR" not in (self.prop(w, "_NET_WM_STATE") or ""))

    def prop_root(self, name):
        result = self.run("xprop", "-root", "-notype", name, check=False)
        text = result.stdout.strip()
        return text[len(name):].lstrip(" =:") if result.returncode == 0 and text.startswith(name) else None


class Image:
    """An RGB picture, read from a binary PPM."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    @classmethod
    def from_ppm(cls, blob):
        match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", blob)
        if not match or int(match.group(3)) != 255:
            raise RuntimeError("not an 8-bit binary PPM")
        width, height = int(match.group(1)), int(match.group(2))
        return cls(width, height, blob[match.end():match.end() + 3 * width * height])

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def crop(self, x, y, width, height):
        rows = [self.data[3 * ((y + r) * self.width + x):3 * ((y + r) * self.width + x + width)] for r in range(height)]
        return Image(width, height, b"".join(rows))

    @staticmethod
    def _dark(p):
        return max(p) < 96

    def ink_spans(self, axis, gap):
        """Runs of columns (axis "x") holding dark pixels, joined over gaps of
        at most `gap`, as (first, last) pairs."""
        inked = [any(self._dark(self.pixel(x, y)) for y in range(self.height)) for x in range(self.width)]
        spans = []
        for x, ink in enumerate(inked):
            if not ink:
                continue
            if spans and x - spans[-1][1] <= gap:
                spans[-1][1] = x
            else:
                spans.append([x, x])
        return [tuple(s) for s in spans]

    def menu_rows(self, border):
        """The rows of a drop-down menu, top to bottom: ("entry", first, last)
        for a band of text rows, ("-", first, last) for a separator line,
        which runs across nearly the whole width."""
        inner = range(border, self.width - border)
        background = self.pixel(border, border)
        rows = []
        for y in range(border, self.height - border):
            differing = sum(1 for x in inner if self.pixel(x, y) != background)
            kind = "-" if differing >= 0.8 * len(inner) else "entry" if differing else None
            if kind is None:
                continue
            if rows and rows[-1][0] == kind and y - rows[-1][2] <= (1 if kind == "-" else 3):
                rows[-1][2] = y
            else:
                rows.append([kind, y, y])
        return [tuple(r) for r in rows]


def _end_process(process, sig=signal.SIGTERM, timeout=5.0, group=False):
    """Ends `process`, with `group` its whole process group (it was started
    in a session of its own, and the daemons started for it are in there
    too); returns True if it had to be killed."""
    if process.poll() is not None and not group:
        return False

    def send(s):
        try:
            os.killpg(process.pid, s) if group else process.send_signal(s)
        except ProcessLookupError:
            pass

    send(sig)
    try:
        process.wait(timeout)
        return False
    except subprocess.TimeoutExpired:
        send(signal.SIGKILL)
        process.wait()
        return True


_RELINKING = (errno.EACCES, errno.ETXTBSY, errno.ENOEXEC, errno.ENOENT)


class Program:
    """One run of the program on a display, with a clean environment."""

    def __init__(self, display, binary, extra_env=None, prefix=()):
        self.display = display
        self.binary = binary
        self.extra_env = dict(extra_env or {})
        # A command the program runs under, such as a tracer.
        self.prefix = list(prefix)
        self.process = None
        self.log_path = os.path.join(display.workdir, "program-%d.log" % random.randrange(1 << 30))

    def start(self):
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.display.workdir,
            "DISPLAY": self.display.name,
            "XDG_RUNTIME_DIR": self.display.workdir,
            "LANG": "C.UTF-8",
        }
        # Sanitizer builds keep their settings.
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS") + PASSED_ON:
            if name in os.environ:
                env[name] = os.environ[name]
        # A value of None leaves the variable out.
        env.update(self.extra_env)
        env = {name: value for name, value in env.items() if value is not None}
        # A build in progress relinks the binary: it cannot be run for a moment.
        deadline = time.monotonic() + STARTUP_TIMEOUT
        while True:
            try:
                with open(self.log_path, "wb") as log:
                    self.process = subprocess.Popen(
                        self.prefix + [self.binary], stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                        env=env, cwd=self.display.workdir, preexec_fn=_die_with_parent(signal.SIGKILL))
                return self
            except OSError as error:
                if error.errno not in _RELINKING or time.monotonic() >= deadline:
                    raise
                time.sleep(0.2)

    @property
    def pid(self):
        return self.process.pid

    def running(self):
        return self.process is not None and self.process.poll() is None

    def wait_exit(self, timeout=WAIT_TIMEOUT):
        """The exit code; a status < 0 is the number of the signal that ended it."""
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise WaitTimeout("the program still runs %.1f s later\n%s\noutput:\n%s"
                              % (timeout, self.display.describe_windows() if self.display.xvfb else "",
                                 self.output())) from None

    def send_signal(self, sig):
        self.process.send_signal(sig)

    def output(self):
        try:
            with open(self.log_path, errors="replace") as log:
                return log.read()
        except OSError:
            return ""

    def stop(self):
        """Kills the program if it still runs; clean-up after a failed test."""
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()


MAIN_TITLE = "quelt! 1.00"


class DisplayTestCase(unittest.TestCase):
    """Tests sharing one virtual display per class, each with a fresh program."""

    display = None

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        require_tools()
        cls.binary = required_path("QUELT_BINARY")
        display = VirtualDisplay()
        cls.addClassCleanup(display.stop)
        display.start()
        cls.display = display

    def start_program(self, display=None, extra_env=None, prefix=()):
        """Starts the program; it is killed at the test's end if still running."""
        program = Program(display or self.display, self.binary, extra_env, prefix)
        self.addCleanup(program.stop)
        program.start()
        return program

    @contextlib.contextmanager
    def program_run(self, display=None, extra_env=None, prefix=()):
        """A program that is gone, windows and all, when the block ends: the
        cases of a table must not see each other's leftovers."""
        program = self.start_program(display, extra_env, prefix)
        try:
            yield program
        except BaseException:
            try:
                self._end_run(program)
            except Exception:
                pass  # the failure that got here is the one to report
            raise
        self._end_run(program)

    @staticmethod
    def _end_run(program):
        program.stop()
        display = program.display
        if display.xvfb is not None:
            wait_until(lambda: not display.process_windows(program.pid), WAIT_TIMEOUT,
                       "the windows of the ended program to go")

    def show_main(self, program=None):
        """The main window of a fresh program, once it has the focus."""
        display = program.display if program else self.display
        window = display.wait_for_window(MAIN_TITLE, STARTUP_TIMEOUT)
        # Keys go to the focused window: nothing is typed before it has the focus.
        display.wait_active(window)
        return window

    @staticmethod
    def settled(read, expected):
        """What `read` returns once it equals `expected`, or its last value:
        the window manager may still be moving things into place."""
        last = [None]

        def matches():
            last[0] = read()
            return last[0] == expected

        try:
            wait_until(matches, message="%r" % (expected,))
        except AssertionError:
            pass
        return last[0]

    def describe(self, program):
        state = "running" if program.running() else "ended with %s" % program.process.returncode
        return "program %s; its windows %s\n%s\noutput:\n%s" % (
            state, ["0x%x" % w for w in program.display.windows_of(program.pid)],
            program.display.describe_windows(), program.output())

    def assert_windows(self, program, windows, what):
        """The program shows just `windows` (menus aside); the diagnostics
        are gathered only on failure, as they take a while."""
        shown = program.display.windows_of(program.pid)
        if shown != sorted(windows):
            self.fail("%s: %s shown, not %s\n%s" % (what, ["0x%x" % w for w in shown],
                                                    ["0x%x" % w for w in sorted(windows)], self.describe(program)))

    def assert_unchanged(self, program, windows, what):
        """Watches that the program keeps running with just `windows` shown."""
        expected = sorted(windows)
        self.assertTrue(holds(lambda: program.running() and program.display.windows_of(program.pid) == expected),
                        "%s\n%s" % (what, self.describe(program)))

    def assert_exit_code(self, program, expected, timeout=WAIT_TIMEOUT):
        code = program.wait_exit(timeout)
        self.assertEqual(code, expected, "exit status %s (negative: ended by that signal)\noutput:\n%s"
                         % (code, program.output()))


def main(argv):
    """Runs a command on a virtual display of its own, for scripts:
    harness.py [--depth BITS] -- COMMAND [ARGUMENTS...]; exits with its status."""
    import argparse
    parser = argparse.ArgumentParser(prog="harness.py", description=main.__doc__)
    parser.add_argument("--depth", type=int, default=24, choices=(16, 24))
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args(argv)
    command = options.command[1:] if options.command[:1] == ["--"] else options.command
    if not command:
        parser.error("no command given")
    try:
        display = VirtualDisplay(depth=options.depth)
        display.start()
    except unittest.SkipTest as reason:
        print("harness.py: %s" % reason, file=sys.stderr)
        return 1
    try:
        env = dict(os.environ, DISPLAY=display.name)
        # A session of its own: Qt wants a private runtime folder and would
        # otherwise make one in /tmp and leave it there.
        env.setdefault("XDG_RUNTIME_DIR", display.workdir)
        return subprocess.call(command, env=env)
    finally:
        display.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
