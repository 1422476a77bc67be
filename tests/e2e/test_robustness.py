# SPDX-License-Identifier: LGPL-2.1-or-later
"""The program under stress, seen from outside: idle without processor time
or wake-ups, ended by signals and by the display going away while a dialog is
shown, and touching no file, device or network after start-up."""

import glob
import os
import re
import shutil
import signal
import time
import unittest

from harness import MAIN_TITLE, STARTUP_TIMEOUT, DisplayTestCase, VirtualDisplay, wait_until

# How long the idle program is watched.
IDLE_SECONDS = 3.0
# Qt's caret blinks with a period of 1000 ms (its default without a desktop
# settings service, as on this display): it is drawn or cleared every 500 ms.
CARET_HALF_PERIOD = 0.5
# What one caret step may cost: the timer wakes the main thread, which paints
# and sends the picture to the X server; the connection's reader thread wakes
# for the server's answer and hands it to the main thread, which wakes for it.
# Two spare wake-ups for a step that falls on either edge of the watch.
WAKEUPS_PER_CARET_STEP = 4
# The reads and writes of that step: the timer's notification, the request
# sent, the answer read, the wake-up of the main thread by the reader thread,
# and as many again for a partial read or a second flush.
CALLS_PER_CARET_STEP = 8


class Usage:
    """Processor ticks, wake-ups (voluntary context switches, all threads) and
    read/write calls of a running process, from /proc."""

    def __init__(self, pid):
        self.pid = pid
        self.ticks, self.wakeups, self.calls = self._read()

    def _read(self):
        with open("/proc/%d/stat" % self.pid) as f:
            # The command name in parentheses may hold spaces: fields follow the last ")".
            fields = f.read().rsplit(")", 1)[1].split()
        ticks = int(fields[11]) + int(fields[12])  # utime + stime
        wakeups = 0
        for status in glob.glob("/proc/%d/task/*/status" % self.pid):
            try:
                with open(status) as f:
                    wakeups += int(re.search(r"^voluntary_ctxt_switches:\s*(\d+)", f.read(), re.M).group(1))
            except OSError:
                pass  # a thread that ended meanwhile
        with open("/proc/%d/io" % self.pid) as f:
            io = dict(line.split(": ") for line in f.read().splitlines())
        return ticks, wakeups, int(io["syscr"]) + int(io["syscw"])

    def since(self):
        """(ticks, wake-ups, calls) since this snapshot."""
        now = self._read()
        return tuple(b - a for a, b in zip((self.ticks, self.wakeups, self.calls), now))


def settle(pid, quiet=0.5, timeout=10.0):
    """Waits until the program has made no wake-up for `quiet` seconds (the
    window manager and the first paints are done)."""
    def quiet_spell():
        before = Usage(pid)
        time.sleep(quiet)
        return before.since()[1] == 0
    wait_until(quiet_spell, timeout, "the program to fall quiet")


# Dialogs shown by the main window's shortcuts, one per ending.
SIGNAL_CASES = [
    ("SIGTERM", signal.SIGTERM, "ctrl+F12", "About Quelt"),
    ("SIGINT", signal.SIGINT, "F1", "ERROR!"),
    ("SIGHUP", signal.SIGHUP, "ctrl+r", "CDROM ERROR"),
]

# Every command of the menu bar, chosen by keyboard in menu order; Exit last.
MENU_COMMANDS = [
    ("File, Reset", "alt+f", ("r",), "CDROM ERROR"),
    ("MemCards, Manager...", "alt+m", ("Down", "Return"), "quelt MemoryCard Manager"),
    ("Settings, Graphics...", "alt+s", ("g",), "quelt Graphics Settings"),
    ("Settings, Sound...", "alt+s", ("s",), "quelt Sound Settings"),
    ("Settings, Motion Video...", "alt+s", ("m",), "quelt Motion Video Settings"),
    ("Help, Help Topics", "alt+h", ("h",), "ERROR!"),
    ("Help, About", "alt+h", ("a",), "About Quelt"),
]

# What the program may open after start-up. libxkbcommon, under Qt's compose
# input context, reads the compose table when the first key arrives: the
# locale alias list, the compose directory and the locale's table (system
# files, read only), and the user's own compose file where there is one.
ALLOWED_AFTER_START_UP = [
    r"^/usr/share/X11/locale/(locale\.alias|compose\.dir|[^/]+/Compose)$",
    r"^{home}/\.XCompose$",
    r"^{home}/\.config/XCompose$",
]
# The calls traced: every call that takes a path, every way to a socket or a
# shared memory segment, and the process calls (a started help viewer).
TRACED = "trace=%file,socket,connect,bind,listen,accept,accept4,socketpair,memfd_create,shmget,shmat,%process"
# Marks the end of start-up in the trace: a signal the program ignores, which
# the tracer still reports.
MARKER = signal.SIGWINCH


class RobustnessTest(DisplayTestCase):

    def open_dialog(self, program, menu, keys, title, pid=None):
        d = self.display
        d.open_menu(pid or program.pid, menu)
        d.key(*keys)
        dialog = d.wait_for_window(title)
        d.wait_menus_closed(pid or program.pid)
        d.wait_active(dialog)
        return dialog

    # -- idle ---------------------------------------------------------------

    def test_idle_costs_nothing_but_the_caret(self):
        # (case, dialog to open, Tabs into it, whether a caret blinks)
        cases = [
            ("main window alone", None, 0, False),
            # The dialog opens with the focus on its page tabs: no caret.
            ("sound settings, focus on the tabs", "s", 0, False),
            # Four Tabs reach the editable sampling rate field.
            ("sound settings, focus in the rate field", "s", 4, True),
        ]
        d = self.display
        for name, entry, tabs, caret in cases:
            with self.subTest(name), self.program_run() as program:
                self.show_main(program)
                if entry:
                    self.open_dialog(program, "alt+s", (entry,), "quelt Sound Settings")
                    if tabs:
                        d.key(*["Tab"] * tabs)
                if caret:
                    time.sleep(1.0)  # the Tabs' own work
                else:
                    settle(program.pid)
                usage = Usage(program.pid)
                start = time.monotonic()
                time.sleep(IDLE_SECONDS)
                ticks, wakeups, calls = usage.since()
                watched = time.monotonic() - start
                what = "%s: %d ticks, %d wake-ups, %d read/write calls in %.1f s" % (
                    name, ticks, wakeups, calls, watched)
                if not caret:
                    self.assertEqual((ticks, wakeups, calls), (0, 0, 0), what)
                else:
                    steps = int(watched / CARET_HALF_PERIOD) + 1
                    # The caret does blink: the focus is in the field and the count sees it.
                    self.assertGreater(wakeups, 0, what)
                    self.assertLessEqual(wakeups, steps * WAKEUPS_PER_CARET_STEP, what)
                    self.assertLessEqual(calls, steps * CALLS_PER_CARET_STEP, what)
                    # Ticks are sampled, 10 ms each: a redraw can be charged one whole tick,
                    # the more so under the sanitizers; anything busier takes them all.
                    self.assertLessEqual(ticks, steps, what)
                self.assertTrue(program.running(), what)

    # -- ending -------------------------------------------------------------

    def test_signals_during_a_modal_showing_give_exit_code_0(self):
        d = self.display
        for name, sig, combo, title in SIGNAL_CASES:
            with self.subTest(name), self.program_run() as program:
                self.show_main(program)
                d.key(combo)
                d.wait_active(d.wait_for_window(title))
                program.send_signal(sig)
                self.assert_exit_code(program, 0)
                d.wait_window_gone(MAIN_TITLE)

    def test_losing_the_display_during_a_modal_showing_gives_exit_code_0(self):
        with VirtualDisplay() as display, self.program_run(display) as program:
            main = display.wait_for_window(MAIN_TITLE, STARTUP_TIMEOUT)
            display.wait_active(main)
            display.key("F1")
            display.wait_active(display.wait_for_window("ERROR!"))
            display.kill_server()
            self.assert_exit_code(program, 0)

    # -- nothing touched ----------------------------------------------------

    def test_no_file_device_or_socket_after_start_up(self):
        if shutil.which("strace") is None:
            self.skipTest("strace is not installed")
        d = self.display
        trace = os.path.join(d.workdir, "quelt-%d.trace" % os.getpid())
        with self.program_run(prefix=["strace", "-f", "-qq", "-o", trace, "-e", TRACED]) as program:
            main = d.wait_for_window(MAIN_TITLE, STARTUP_TIMEOUT)
            d.wait_active(main)
            pid = wait_until(lambda: self._traced_child(program.pid), message="the traced program")
            # A killed tracer leaves its program running: it goes too.
            self.addCleanup(self._end_traced, pid)
            settle(pid)
            os.kill(pid, MARKER)
            wait_until(lambda: self._after_marker(trace, pid) is not None, message="the marker in the trace")

            for name, menu, keys, title in MENU_COMMANDS:
                dialog = self.open_dialog(program, menu, keys, title, pid)
                # Every page, and the controls along the Tab sequence.
                d.key("ctrl+Tab", "ctrl+Tab", "Tab", "Tab", "Tab", "Tab")
                d.close_window(dialog)
                d.wait_window_gone(title)
                d.wait_active(main)
            # Settings, Controllers... is disabled: chosen, it does nothing.
            d.open_menu(pid, "alt+s")
            d.key("c", "Escape")
            d.wait_menus_closed(pid)
            d.open_menu(pid, "alt+f")
            d.key("e")
            # The tracer ends with the program's exit code.
            self.assert_exit_code(program, 0)

        lines = self._after_marker(trace, pid)
        home = re.escape(d.workdir)
        allowed = [re.compile(p.replace("{home}", home)) for p in ALLOWED_AFTER_START_UP]
        # The trace reaches the program's end: nothing after the marker was lost.
        self.assertTrue(any("exit_group(0)" in line for line in lines), "the trace ends early")
        touched = []
        for line in lines:
            call = re.match(r"^\d+\s+(\w+)\((.*)$", line)
            if not call:
                continue  # signals, exits and resumed calls
            name, args = call.groups()
            if name in ("exit", "exit_group"):
                continue
            paths = re.findall(r'"((?:[^"\\]|\\.)*)"', args)
            # Calls on a descriptor opened before (fstat of an open file) name no path.
            if paths and all(p == "" for p in paths) and "AT_EMPTY_PATH" in args:
                continue
            if name in ("open", "openat", "openat2") and "O_RDONLY" in args and "O_CREAT" not in args \
                    and paths and any(rule.match(paths[0]) for rule in allowed):
                continue
            touched.append(line)
        self.assertEqual(touched, [], "touched after start-up:\n" + "\n".join(touched))

    def _end_traced(self, pid):
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            return
        wait_until(lambda: not self.display.process_windows(pid), message="the traced program's windows to go")

    @staticmethod
    def _traced_child(tracer):
        try:
            with open("/proc/%d/task/%d/children" % (tracer, tracer)) as f:
                children = f.read().split()
        except OSError:
            return None
        return int(children[0]) if children else None

    @staticmethod
    def _after_marker(trace, pid):
        """The trace's lines after the marker, or None before it is there."""
        try:
            with open(trace, errors="replace") as f:
                lines = f.read().splitlines()
        except OSError:
            return None
        marker = "--- %s {si_signo=%s" % (MARKER.name, MARKER.name)
        for i, line in enumerate(lines):
            if marker in line and line.startswith(str(pid)):
                return lines[i + 1:]
        return None


if __name__ == "__main__":
    unittest.main()
