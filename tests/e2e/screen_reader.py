# SPDX-License-Identifier: LGPL-2.1-or-later
"""The Orca screen reader on a virtual display, its speech written to a file.

Orca runs without sound: its speech server is replaced, by the
customizations file of a preferences folder of its own, with one that
appends every utterance to a file, a line each, flushed at once. The test
reads what a blind user would hear from that file.

Needs a D-Bus session (the test runs under dbus-run-session) with the
accessibility bus started on it before Orca and the program.
"""

import os
import shutil
import signal
import subprocess
import time

from harness import STARTUP_TIMEOUT, WAIT_TIMEOUT, WaitTimeout, _die_with_parent, _end_process, wait_until

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# Loaded by Orca from its preferences folder before speech starts.
CUSTOMIZATIONS = r'''
import os

import orca.settings as settings
import orca.speech as speech
import orca.speechserver as speechserver

_LOG = os.environ["QUELT_SPEECH_LOG"]


class _FileSpeech(speechserver.SpeechServer):
    """Speaks by appending a line to the log."""

    def _write(self, text):
        text = " ".join(str(text).split())
        if text:
            with open(_LOG, "a", encoding="utf-8") as log:
                log.write(text + "\n")
                log.flush()

    def getInfo(self):
        return ["quelt speech log", "log"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            self._write(text)

    def speakCharacter(self, character, acss=None):
        self._write(character)

    def speakKeyEvent(self, event, acss=None):
        pass

    def sayAll(self, utteranceIterator, progressCallback):
        for context, _acss in utteranceIterator:
            self._write(context.utterance)

    def shutdownActiveServers(self):
        pass


_server = _FileSpeech()


def _init():
    # Never speech-dispatcher: without a sound device it hangs Orca.
    speech._speechserver = _server


speech.init = _init
settings.enableKeyEcho = False
settings.enableSound = False
settings.enableBraille = False
'''

# Orca's own start-up, less what /usr/bin/orca adds: `orca --replace`
# kills every Orca of the user, a desktop's screen reader among them, and
# without it Orca refuses to start beside one. Started this way, under a
# process name of its own, it touches no other Orca and no other Orca it.
LAUNCHER = r'''
import sys

from orca import debug

prefs, debug_file = sys.argv[1:3]
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(debug_file, "w")

from orca import orca

manager = orca.getSettingsManager()
manager.activate(prefs, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
'''

START_MESSAGE = "Screen reader on."


class Speech:
    """What Orca has said so far, read from its log; `mark` starts a new span."""

    def __init__(self, path):
        self.path = path
        self.start = 0

    def lines(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                return log.read().splitlines()
        except FileNotFoundError:
            return []

    def mark(self):
        """Forgets what was said before now."""
        self.start = len(self.lines())

    def since_mark(self):
        return self.lines()[self.start:]

    def wait_for(self, text, timeout=WAIT_TIMEOUT):
        """Waits until a line said since the mark contains `text`; returns
        the lines since the mark up to and including it."""
        found = []

        def said():
            lines = self.since_mark()
            for i, line in enumerate(lines):
                if text in line:
                    found[:] = lines[:i + 1]
                    return True
            return False

        wait_until(said, timeout, "Orca to say %r" % text, lambda: "said since the mark:\n  " + "\n  ".join(self.since_mark()))
        return found

    def wait_quiet(self, quiet=1.5, timeout=WAIT_TIMEOUT):
        """Waits until nothing new has been said for `quiet` seconds; returns
        the lines since the mark. Used after a step whose speech has no last
        line known in advance."""
        deadline = time.monotonic() + timeout
        count, since = len(self.lines()), time.monotonic()
        while True:
            time.sleep(0.1)
            now = len(self.lines())
            if now != count:
                count, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return self.since_mark()
            if time.monotonic() >= deadline:
                raise WaitTimeout("Orca kept talking for %.1f s:\n  %s" % (timeout, "\n  ".join(self.since_mark())))


def orca_python():
    """The Python that Orca is installed for: the one its command runs."""
    orca = shutil.which("orca")
    if orca is None:
        return None
    with open(orca, "rb") as f:
        first = f.readline().decode(errors="replace")
    return first[2:].strip().split()[0] if first.startswith("#!") else None


def missing():
    """What is not installed of what the screen reader needs, as words."""
    gone = [tool for tool in ("orca", "dbus-run-session") if shutil.which(tool) is None]
    python = orca_python()
    if python and subprocess.run([python, "-c", "import orca.orca_platform"], capture_output=True).returncode:
        gone.append("Orca's Python modules")
    if not os.path.exists(BUS_LAUNCHER):
        gone.append("at-spi2-core")
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        gone.append("a D-Bus session")
    return gone


class ScreenReader:
    """The accessibility bus and Orca, on `display`, in the current D-Bus session."""

    def __init__(self, display):
        self.display = display
        self.workdir = os.path.join(display.workdir, "orca")
        self.prefs = os.path.join(self.workdir, "prefs")
        self.speech = Speech(os.path.join(self.workdir, "speech.log"))
        self.debug_file = os.path.join(self.workdir, "debug.log")
        self.bus = None
        self.orca = None

    def env(self):
        env = self.display.tool_env(
            DBUS_SESSION_BUS_ADDRESS=os.environ["DBUS_SESSION_BUS_ADDRESS"],
            HOME=self.workdir, XDG_RUNTIME_DIR=self.display.workdir,
            XDG_DATA_HOME=os.path.join(self.workdir, "data"),
            XDG_CONFIG_HOME=os.path.join(self.workdir, "config"),
            QUELT_SPEECH_LOG=self.speech.path, LANG="C.UTF-8")
        return env

    def start(self):
        os.makedirs(self.prefs)
        with open(os.path.join(self.prefs, "orca-customizations.py"), "w") as f:
            f.write(CUSTOMIZATIONS)
        self.bus = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], stdin=subprocess.DEVNULL,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=self.env(),
                                    preexec_fn=_die_with_parent(signal.SIGTERM))
        log = open(os.path.join(self.workdir, "orca.log"), "wb")
        try:
            self.orca = subprocess.Popen([orca_python(), "-c", LAUNCHER, self.prefs, self.debug_file],
                                         stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                                         env=self.env(), preexec_fn=_die_with_parent(signal.SIGTERM))
        finally:
            log.close()
        try:
            self.speech.wait_for(START_MESSAGE, STARTUP_TIMEOUT)
        except WaitTimeout as error:
            raise WaitTimeout("%s\norca output:\n%s" % (error, self.output())) from None

    def output(self):
        try:
            with open(os.path.join(self.workdir, "orca.log"), errors="replace") as f:
                return f.read()[-4000:]
        except OSError:
            return ""

    def stop(self):
        for process in (self.orca, self.bus):
            if process is not None:
                _end_process(process)
        self.orca = self.bus = None
