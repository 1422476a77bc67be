"""Virtual displays managed by window managers other than openbox, each
started as it runs without a desktop session, with its default settings."""

import collections
import os
import shutil
import signal
import subprocess
import unittest

from harness import STARTUP_TIMEOUT, VirtualDisplay, _die_with_parent, wait_until

WindowManager = collections.namedtuple("WindowManager", "name command reports")

# name: what the tests call it; command: how it starts; reports: what
# `wmctrl -m` names it once it manages the screen.
OPENBOX = WindowManager("openbox", ("openbox",), "Openbox")
XFWM4 = WindowManager("xfwm4", ("dbus-run-session", "--", "xfwm4", "--compositor=off"), "Xfwm4")
ICEWM = WindowManager("icewm", ("icewm",), "IceWM")


class ManagedDisplay(VirtualDisplay):
    """An Xvfb server with `wm` managing its windows."""

    def __init__(self, wm, **kwargs):
        super().__init__(**kwargs)
        self.window_manager = wm

    def start(self):
        if shutil.which(self.window_manager.command[0]) is None or (
                self.window_manager.command[0] == "dbus-run-session"
                and shutil.which(self.window_manager.command[2]) is None):
            raise unittest.SkipTest("%s is not installed: end-to-end tests skipped" % self.window_manager.name)
        super().start()

    def _start_wm(self):
        wm = self.window_manager
        log_name = "%s.log" % wm.name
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
