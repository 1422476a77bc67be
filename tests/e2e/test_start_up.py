# SPDX-License-Identifier: LGPL-2.1-or-later
"""Start-ups that cannot go on, seen from outside: each ends within the
display deadline with exit code 1 and a message on standard error that says
what was tried and what to do; none aborts, traps, hangs or runs on unseen.
Every file-descriptor limit from 3 upward either runs or ends so."""

import os
import shutil
import socket
import tempfile
import unittest

from harness import MAIN_TITLE, STARTUP_TIMEOUT, DisplayTestCase, wait_until

# The program's deadline for a display's answer, and time to spare.
DISPLAY_DEADLINE = 10.0
FAULT_TIMEOUT = DISPLAY_DEADLINE + 20.0
# Qt's own words where it gives up, which must never be the last word.
QT_ABORT = "Reinstalling the application"
DESCRIPTORS_NEEDED = 32


class SilentListener:
    """A Unix socket that takes connections and never answers."""

    def __init__(self, address):
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.bind(address)
        self.socket.listen(16)

    def close(self):
        self.socket.close()


def silent_x_display():
    """(number, listener): an X display number no server uses, and a silent
    listener on its abstract socket, where libxcb connects before the path."""
    for number in range(600, 700):
        if os.path.exists("/tmp/.X11-unix/X%d" % number):
            continue
        try:
            return number, SilentListener("\0/tmp/.X11-unix/X%d" % number)
        except OSError:
            continue
    raise RuntimeError("no display number free for a silent listener")


class StartUpTest(DisplayTestCase):

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="quelt-start-up-")
        self.addCleanup(shutil.rmtree, self.folder, True)

    def assert_refused(self, program, said, what):
        code = program.wait_exit(FAULT_TIMEOUT)
        output = program.output()
        self.assertEqual(code, 1, "%s: exit status %s\noutput:\n%s" % (what, code, output))
        self.assertTrue(output.startswith("quelt: ") or "\nquelt: " in output, "%s:\n%s" % (what, output))
        for part in said:
            self.assertIn(part, output, what)
        self.assertNotIn(QT_ABORT, output, what)

    def test_each_start_up_fault_ends_with_1_and_says_why(self):
        number, silent = silent_x_display()
        self.addCleanup(silent.close)
        compositor_path = os.path.join(self.folder, "wayland-silent")
        compositor = SilentListener(compositor_path)
        self.addCleanup(compositor.close)
        kms = os.path.join(self.folder, "kms.json")
        with open(kms, "w") as f:
            f.write('{"device": "/nonexistent/card0"}\n')
        desktop = "set DISPLAY to a running X server"
        platform = "Set QT_QPA_PLATFORM to a platform that can start here, or unset it."
        # (case, environment, what it says)
        cases = [
            ("no display", {"DISPLAY": None}, ["xcb (X11): DISPLAY is not set.", desktop]),
            ("a display without a server", {"DISPLAY": ":%d" % (number + 1)},
             ['the display ":%d" (DISPLAY) did not take the connection' % (number + 1), desktop]),
            ("a display that never answers", {"DISPLAY": ":%d" % number},
             ['the display ":%d" (DISPLAY) took the connection but did not answer within 10 seconds' % number,
              desktop]),
            ("a compositor that never answers", {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": compositor_path},
             ['wayland: the compositor socket "%s" (WAYLAND_DISPLAY) took the connection but did not answer'
              % compositor_path, platform]),
            ("no compositor", {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "nowhere"},
             ["(WAYLAND_DISPLAY) did not take the connection: no compositor runs there.", platform]),
            ("an unknown platform", {"QT_QPA_PLATFORM": "bogus"},
             ["bogus: Qt has no platform plugin of that name; it has ", "xcb", platform]),
            ("a platform that fails inside Qt",
             {"QT_QPA_PLATFORM": "eglfs", "QT_QPA_EGLFS_INTEGRATION": "eglfs_kms", "QT_QPA_EGLFS_KMS_CONFIG": kms},
             ['quelt: Qt could not start the platform "eglfs": Could not open DRM device.']),
            ("a platform without a screen", {"QT_QPA_PLATFORM": "linuxfb:fb=/nonexistent/fb0"},
             ['quelt: the platform "linuxfb" offers no screen to show the windows on', platform]),
        ]
        # All at once: the two that wait for a silent display wait together.
        programs = [(name, self.start_program(extra_env=env), said) for name, env, said in cases]
        for name, program, said in programs:
            with self.subTest(name):
                self.assert_refused(program, said, name)

    def test_every_descriptor_limit_runs_or_ends_with_1(self):
        # The program starts with standard input, output and error open. At a
        # limit of 3 no descriptor is left to the dynamic loader, which ends
        # the start with its own message and 127 before the program exists.
        enough = 3 + DESCRIPTORS_NEEDED
        # (soft limit, hard limit)
        limits = [(n, n) for n in range(4, enough + 3)] + [(8, 1024), (4, enough)]
        programs = [((soft, hard), self.start_program(prefix=["prlimit", "--nofile=%d:%d" % (soft, hard)]))
                    for soft, hard in limits]
        d = self.display
        for (soft, hard), program in programs:
            what = "ulimit -n %d (hard %d)" % (soft, hard)
            with self.subTest(what):
                # Shown, or ended: whichever comes first.
                wait_until(lambda: not program.running() or d.process_windows(program.pid), STARTUP_TIMEOUT,
                           "%s: a window or the end" % what)
                if hard < enough:
                    self.assert_refused(program, ["quelt: cannot start with a limit of %d open files (ulimit -n), "
                                                  "3 of them in use: it needs 32 free." % soft], what)
                else:
                    # A soft limit below the need is raised up to the hard one.
                    self.assertTrue(program.running(), "%s:\n%s" % (what, program.output()))
                    wait_until(lambda: any(d.window_name(w) == MAIN_TITLE for w in d.process_windows(program.pid)),
                               STARTUP_TIMEOUT, "%s: the main window" % what)
        for _limits, program in programs:
            program.stop()

    def test_scales_that_cannot_be_drawn_end_with_1_before_any_window(self):
        refused = "would draw a layout pixel as %s screen pixels: the windows can be drawn at 0.5 to 16."
        # (variable, value, the scale it gives, refused)
        cases = [
            ("QT_SCALE_FACTOR", "0", "0", True),
            ("QT_SCALE_FACTOR", "-1", "-1", True),
            ("QT_SCALE_FACTOR", "1e6", "1e+06", True),
            ("QT_SCALE_FACTOR", "5e8", "5e+08", True),
            ("QT_SCALE_FACTOR", "nan", "nan", True),
            ("QT_SCALE_FACTOR", "0.4", "0.4", True),
            ("QT_SCALE_FACTOR", "17", "17", True),
            ("QT_SCREEN_SCALE_FACTORS", "1e6", "1e+06", True),
            ("QT_FONT_DPI", "96000000", "1e+06", True),
            ("QT_SCALE_FACTOR", "0.5", None, False),
            ("QT_SCALE_FACTOR", "16", None, False),
            ("QT_FONT_DPI", "192", None, False),
        ]
        programs = [(variable, value, scale, self.start_program(extra_env={variable: value}))
                    for variable, value, scale, _refused in cases if scale]
        for variable, value, scale, program in programs:
            what = "%s=%s" % (variable, value)
            with self.subTest(what):
                self.assert_refused(program, [refused % scale, "The scale comes from %s" % what], what)
                self.assertEqual(self.display.process_windows(program.pid), [], what)
        for variable, value, scale, _refused in cases:
            if scale:
                continue
            with self.subTest("%s=%s" % (variable, value)), self.program_run(extra_env={variable: value}) as program:
                self.show_main(program)

    def test_the_desktops_font_resolution_is_judged_as_well(self):
        d = self.display
        d.run("xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER", "Xft.dpi:\t96000000\n")
        self.addCleanup(d.run, "xprop", "-root", "-remove", "RESOURCE_MANAGER")
        program = self.start_program()
        self.assert_refused(program, ["would draw a layout pixel as 1e+06 screen pixels",
                                      "The scale comes from the desktop's font resolution (Xft.dpi)"], "Xft.dpi")


if __name__ == "__main__":
    unittest.main()
