#!/usr/bin/env python3
# SPDX-License-Identifier: LGPL-2.1-or-later
"""Measures start-up programs side by side on the X display in $DISPLAY (a
virtual one with a window manager: run it through tests/e2e/harness.py), in
one interleaved run: each round runs every program once per figure, so a
load that comes and goes falls on all of them alike. Prints medians.

Each program is NAME=STAY_COMMAND;EXIT_COMMAND, where STAY_COMMAND shows the
main window and keeps running, and EXIT_COMMAND exits once the main window
has painted its first frame (counted by callgrind). Used by bench/peer.sh.
Usage: peer_figures.py [--rounds N] PROGRAM..."""

import argparse
import ctypes
import os
import re
import select
import shlex
import signal
import statistics
import subprocess
import sys
import tempfile
import time

CAPTION = b"quelt! 1.00"
TIMEOUT = 20.0
# Time the shown window is given to draw and settle before its memory is read.
SETTLE = 0.5
# The seven dialogs, their captions and the keys that open them: a menu's
# mnemonic first, when there is one, then the key whose press is timed.
DIALOGS = (
    ("About", b"About Quelt", None, "ctrl+F12"),
    ("Help", b"ERROR!", None, "F1"),
    ("Graphics", b"quelt Graphics Settings", "alt+s", "g"),
    ("Manager", b"quelt MemoryCard Manager", "alt+m", "Return"),
    ("Sound", b"quelt Sound Settings", "alt+s", "s"),
    ("Motion Video", b"quelt Motion Video Settings", "alt+s", "m"),
    ("Reset", b"CDROM ERROR", None, "ctrl+r"),
)

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", XMapEvent), ("pad", ctypes.c_long * 24)]


class Display:
    """Watches the root window's children being mapped and types through XTEST."""

    def __init__(self):
        self.x = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XStringToKeysym.restype = ctypes.c_ulong
        self.x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
        self.x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                      ctypes.POINTER(ctypes.c_ulong),
                                      ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                      ctypes.POINTER(ctypes.c_uint)]
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        self.x.XPending.argtypes = [ctypes.c_void_p]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        # A window may be gone by the time it is asked about: not a fault here.
        self.ignore = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda dpy, error: 0)
        self.x.XSetErrorHandler(self.ignore)
        self.dpy = self.x.XOpenDisplay(None)
        if not self.dpy:
            raise SystemExit("peer_figures.py: cannot open the display %r" % os.environ.get("DISPLAY"))
        self.root = self.x.XDefaultRootWindow(self.dpy)
        self.x.XSelectInput(self.dpy, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        self.x.XSync(self.dpy, 0)
        self.fd = self.x.XConnectionNumber(self.dpy)

    def drain(self):
        event = XEvent()
        while self.x.XPending(self.dpy):
            self.x.XNextEvent(self.dpy, ctypes.byref(event))

    def next_map(self, managed, deadline):
        """The time and window of the next child of the root mapped, a managed
        (window manager's frame) or an unmanaged one (a menu)."""
        event = XEvent()
        while True:
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, ctypes.byref(event))
                if event.type == MAP_NOTIFY and bool(event.xmap.override_redirect) != managed:
                    return time.monotonic(), event.xmap.window
            left = deadline - time.monotonic()
            if left <= 0:
                return None, None
            select.select([self.fd], [], [], left)

    def names_under(self, window, depth=4):
        names = []
        name = ctypes.c_char_p()
        if self.x.XFetchName(self.dpy, window, ctypes.byref(name)) and name.value is not None:
            names.append(name.value)
        if depth:
            root, parent, count = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_uint()
            children = ctypes.POINTER(ctypes.c_ulong)()
            if self.x.XQueryTree(self.dpy, window, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children),
                                 ctypes.byref(count)):
                found = [children[i] for i in range(count.value)]
                if children:
                    self.x.XFree(children)
                for child in found:
                    names += self.names_under(child, depth - 1)
        return names

    def key(self, combo):
        codes = []
        for name in combo.split("+"):
            keysym = self.x.XStringToKeysym({"ctrl": "Control_L", "alt": "Alt_L"}.get(name, name).encode())
            codes.append(self.x.XKeysymToKeycode(self.dpy, keysym))
        for code in codes:
            self.xtst.XTestFakeKeyEvent(self.dpy, code, 1, 0)
        for code in reversed(codes):
            self.xtst.XTestFakeKeyEvent(self.dpy, code, 0, 0)
        self.x.XFlush(self.dpy)


def status(pid):
    with open("/proc/%d/status" % pid) as file:
        text = file.read()
    return {key: int(re.search(r"^%s:\s*(\d+)" % key, text, re.M).group(1)) for key in ("VmHWM", "RssAnon")}


def end(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
    try:
        process.wait(TIMEOUT)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def start_shown(display, command):
    """Starts the program; the seconds from exec to its main window's map."""
    display.drain()
    began = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = began + TIMEOUT
    while True:
        mapped, window = display.next_map(True, deadline)
        if mapped is None:
            end(process)
            raise SystemExit("peer_figures.py: %s showed no main window" % command[0])
        if CAPTION in display.names_under(window):
            return process, mapped - began


def wall_and_memory(display, command):
    process, seconds = start_shown(display, command)
    time.sleep(SETTLE)
    memory = status(process.pid)
    end(process)
    return seconds, memory


def key_to_dialog(display, command, caption, prefix, key):
    process, _ = start_shown(display, command)
    try:
        time.sleep(SETTLE)
        display.drain()
        if prefix:
            display.key(prefix)
            if display.next_map(False, time.monotonic() + TIMEOUT)[0] is None:
                return None
            time.sleep(0.2)  # the menu takes the keyboard once it is shown
            display.drain()
        began = time.monotonic()
        display.key(key)
        mapped, window = display.next_map(True, time.monotonic() + 5.0)
        if mapped is None or caption not in display.names_under(window):
            return None  # counted as missing: the run shows how many came
        return mapped - began
    finally:
        end(process)


def instructions(command, folder):
    out = os.path.join(folder, "run.cg")
    subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out] + command,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=600)
    with open(out) as file:
        for line in file:
            if line.startswith("summary:"):
                return int(line.split()[1])
    raise SystemExit("peer_figures.py: callgrind gave no summary for %s" % command[0])


def main(argv):
    parser = argparse.ArgumentParser(prog="peer_figures.py", description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rounds", type=int, default=11)
    parser.add_argument("--no-dialogs", action="store_true")
    parser.add_argument("programs", nargs="+")
    options = parser.parse_args(argv)
    programs = []
    for text in options.programs:
        name, commands = text.split("=", 1)
        stay, leave = commands.split(";", 1)
        programs.append((name, shlex.split(stay), shlex.split(leave)))
    display = Display()
    figures = {name: {"instructions": [], "wall": [], "VmHWM": [], "RssAnon": [],
                      **{dialog: [] for dialog, _, _, _ in DIALOGS}} for name, _, _ in programs}
    with tempfile.TemporaryDirectory() as folder:
        for round_ in range(options.rounds):
            print("round %d of %d" % (round_ + 1, options.rounds), file=sys.stderr, flush=True)
            for name, stay, leave in programs:
                figures[name]["instructions"].append(instructions(leave, folder))
            for name, stay, leave in programs:
                seconds, memory = wall_and_memory(display, stay)
                figures[name]["wall"].append(seconds)
                figures[name]["VmHWM"].append(memory["VmHWM"])
                figures[name]["RssAnon"].append(memory["RssAnon"])
            if options.no_dialogs:
                continue
            for dialog, caption, prefix, key in DIALOGS:
                for name, stay, leave in programs:
                    seconds = key_to_dialog(display, stay, caption, prefix, key)
                    if seconds is not None:
                        figures[name][dialog].append(seconds)

    def median(values, scale, form):
        return form % (statistics.median(values) * scale) if values else "none"

    first = programs[0][0]
    print("medians of %d interleaved rounds" % options.rounds)
    for name, _, _ in programs:
        row = figures[name]
        ratio = ""
        if name != first:
            ratio = " (%.2fx %s)" % (statistics.median(row["instructions"]) /
                                     statistics.median(figures[first]["instructions"]), first)
        print("%s:" % name)
        print("  instructions, start to the main window and exit: %s%s" %
              (median(row["instructions"], 1e-6, "%.1f M"), ratio))
        wall_ratio = "" if name == first else " (%.2fx %s)" % (
            statistics.median(row["wall"]) / statistics.median(figures[first]["wall"]), first)
        print("  wall time, exec to the main window's first map: %s%s, from %.1f to %.1f ms" %
              (median(row["wall"], 1e3, "%.1f ms"), wall_ratio, min(row["wall"]) * 1e3, max(row["wall"]) * 1e3))
        print("  peak resident memory: %s" % median(row["VmHWM"], 1 / 1024, "%.1f MiB"))
        print("  anonymous memory: %s" % median(row["RssAnon"], 1 / 1024, "%.2f MiB"))
        if not options.no_dialogs:
            times = ["%s %s (%d of %d)" % (dialog, median(row[dialog], 1e3, "%.1f ms"), len(row[dialog]),
                                           options.rounds) for dialog, _, _, _ in DIALOGS]
            print("  key to dialog mapped: " + ", ".join(times))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
