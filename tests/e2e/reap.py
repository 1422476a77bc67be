# SPDX-License-Identifier: LGPL-2.1-or-later
"""Runs one end-to-end suite and fails it if it leaves a process running.

    reap.py COMMAND [ARGUMENTS...]

This process adopts every orphan below it (a child subreaper), so a process
the suite started and lost track of, such as a daemon started by D-Bus,
comes back here once its parent is gone. When the suite has ended, each one
still there after a short while is named, ended and counted as a failure.
"""

import ctypes
import os
import signal
import subprocess
import sys
import time

_PR_SET_CHILD_SUBREAPER = 36
# Orphans that are already on their way out get this long to end.
SETTLE_TIMEOUT = 5.0
POLL_INTERVAL = 0.05


def children():
    """The pids whose parent is this process, with their command lines."""
    found = {}
    me = os.getpid()
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % name) as f:
                stat = f.read()
            # The command name may hold spaces and brackets: the fields follow the last ")".
            fields = stat[stat.rindex(")") + 2:].split()
            if int(fields[1]) != me or fields[0] == "Z":
                continue
            with open("/proc/%s/cmdline" % name, "rb") as f:
                found[int(name)] = f.read().replace(b"\0", b" ").decode(errors="replace").strip()
        except (OSError, ValueError, IndexError):
            continue  # gone meanwhile
    return found


def reap_zombies():
    while True:
        try:
            pid, _status = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def settle(timeout):
    """The children still running once none has ended for a moment, or at the deadline."""
    deadline = time.monotonic() + timeout
    while True:
        reap_zombies()
        left = children()
        if not left or time.monotonic() >= deadline:
            return left
        time.sleep(POLL_INTERVAL)


def end_all():
    """Ends every child, and whatever comes back here from below them, with
    SIGTERM and, after SETTLE_TIMEOUT, SIGKILL; returns them all."""
    ended, asked = {}, {}
    while True:
        reap_zombies()
        left = children()
        if not left:
            return ended
        now = time.monotonic()
        for pid, command in left.items():
            ended.setdefault(pid, command)
            if pid not in asked or now - asked[pid] >= SETTLE_TIMEOUT:
                try:
                    os.kill(pid, signal.SIGTERM if pid not in asked else signal.SIGKILL)
                except ProcessLookupError:
                    pass
                asked.setdefault(pid, now)
        time.sleep(POLL_INTERVAL)


def main(argv):
    if not argv:
        print(__doc__, file=sys.stderr)
        return 2
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(_PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        print("reap.py: cannot adopt orphans: %s" % os.strerror(ctypes.get_errno()), file=sys.stderr)
        return 1
    suite = subprocess.Popen(argv)
    # CTest ends a suite that runs too long with SIGTERM; pass it on.
    signal.signal(signal.SIGTERM, lambda *_: suite.send_signal(signal.SIGTERM))
    code = suite.wait()
    left = settle(SETTLE_TIMEOUT)
    if not left:
        return code
    ended = end_all()
    print("reap.py: the suite left %d process(es) running, ended now:" % len(ended), file=sys.stderr)
    for pid, command in sorted(ended.items()):
        print("  %d %s" % (pid, command), file=sys.stderr)
    return code or 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
