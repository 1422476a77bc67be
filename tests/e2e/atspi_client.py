# SPDX-License-Identifier: LGPL-2.1-or-later
"""What the end-to-end tests share to read the program over AT-SPI with
pyatspi: the accessibility bus of a D-Bus session of their own, the program's
accessible application, and a walk over an accessible tree."""

import os
import signal
import subprocess
import unittest
import warnings

from harness import STARTUP_TIMEOUT, wait_until

try:
    import pyatspi
except ImportError:  # reported by require_atspi
    pyatspi = None

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def require_atspi(what):
    """Skips the suite where a reader cannot be run."""
    if pyatspi is None or not os.path.exists(BUS_LAUNCHER) or "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        raise unittest.SkipTest("AT-SPI (pyatspi, at-spi2-core, a D-Bus session) is missing: %s tests skipped" % what)
    # pyatspi reaches the interfaces through calls that Atspi calls deprecated.
    warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")


def start_bus(test_class, env=None):
    """The accessibility bus of this D-Bus session, stopped when the class is done."""
    bus = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, env=env)

    def stop():
        bus.send_signal(signal.SIGTERM)
        try:
            bus.wait(5)
        except subprocess.TimeoutExpired:
            bus.kill()

    test_class.addClassCleanup(stop)
    return bus


def application():
    """The program's accessible application, once the registry lists it."""
    found = []

    def listed():
        desktop = pyatspi.Registry.getDesktop(0)
        found[:] = [app for app in (desktop.getChildAtIndex(i) for i in range(desktop.childCount))
                    if app is not None and app.name == "quelt"]
        return bool(found)

    wait_until(listed, STARTUP_TIMEOUT, "the program on the accessibility bus")
    return found[0]


def walk(node, depth=0, limit=12):
    """Every accessible below `node` with its depth, depth first."""
    if node is None or depth > limit:
        return
    yield node, depth
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1, limit)


def windows_shown(title, role):
    """The program's windows of `title` and `role` that show now: hidden
    dialogs stay listed."""
    app = application()
    return [w for w in (app.getChildAtIndex(i) for i in range(app.childCount))
            if w is not None and w.name == title and w.getRoleName() == role
            and w.getState().contains(pyatspi.STATE_SHOWING)]


def shown_window(title, role, timeout=None):
    """The program's window of `title` and `role`, once it shows."""
    found = []

    def shown():
        found[:] = windows_shown(title, role)
        return bool(found)

    kwargs = {} if timeout is None else {"timeout": timeout}
    wait_until(shown, message="the %s %r in the accessible tree" % (role, title), **kwargs)
    return found[0]
