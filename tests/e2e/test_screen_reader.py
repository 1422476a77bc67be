# SPDX-License-Identifier: LGPL-2.1-or-later
"""What a blind user hears: the real program read by the Orca screen reader,
window by window, against the tables of spoken_texts. Runs inside its own
D-Bus session (dbus-run-session), with the accessibility bus and Orca
started here."""

import os
import unittest

import screen_reader
from harness import DisplayTestCase, WaitTimeout, holds, wait_until
from spoken_texts import CLOSE, MAIN_FRAME, NEVER, OPEN, WINDOWS

# Speech comes after the toolkit, the bus and Orca have each had their turn.
SPEECH_TIMEOUT = 30.0
# Nothing more said for this long: the step's speech is complete.
QUIET = 1.5
# A menu that closes by itself does so at once.
MENU_STAYS = 1.0


def in_order(text, pieces):
    """True if `pieces` occur in `text` one after the other."""
    at = 0
    for piece in pieces:
        found = text.find(piece, at)
        if found < 0:
            return False
        at = found + len(piece)
    return True


def problems(text, says, never):
    """What is wrong with `text` as the speech of a step, as lines."""
    out = []
    if not in_order(text, says):
        out.append("not said in this order: %r" % (says,))
    for piece in set(says):
        if text.count(piece) > says.count(piece):
            out.append("said %d times, not %d: %r" % (text.count(piece), says.count(piece), piece))
    out += ["said: %r" % piece for piece in tuple(never) + NEVER if piece in text]
    return out


class ScreenReaderTest(DisplayTestCase):

    maxDiff = None

    @classmethod
    def setUpClass(cls):
        missing = screen_reader.missing()
        if missing:
            raise unittest.SkipTest("not installed: %s: screen reader tests skipped" % ", ".join(missing))
        super().setUpClass()
        reader = screen_reader.ScreenReader(cls.display)
        cls.addClassCleanup(reader.stop)
        reader.start()
        cls.reader = reader
        cls.speech = reader.speech

    def read_run(self):
        env = {"DBUS_SESSION_BUS_ADDRESS": os.environ["DBUS_SESSION_BUS_ADDRESS"],
               "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
        return self.program_run(extra_env=env)

    def start_reading(self, program):
        """The main window, once Orca has read it and gone quiet."""
        self.speech.mark()
        main = self.show_main(program)
        self.speech.wait_for(MAIN_FRAME, SPEECH_TIMEOUT)
        self.speech.wait_quiet(QUIET, SPEECH_TIMEOUT)
        return main

    def heard(self, says):
        """What is said from the mark on, once `says` has all been said and
        then nothing more for a while; or what was said by the deadline."""
        try:
            wait_until(lambda: in_order("\n".join(self.speech.since_mark()), says), SPEECH_TIMEOUT,
                       "Orca to say %r" % (says,))
        except WaitTimeout:
            pass  # reported with what was said instead
        return "\n".join(self.speech.wait_quiet(QUIET, SPEECH_TIMEOUT))

    def do(self, program, window, keys):
        d = self.display
        if keys == OPEN:
            opened_by = window.opened_by
            if isinstance(opened_by, str):
                d.key(opened_by)
            else:
                d.open_menu(program.pid, opened_by[0])
                d.key(*opened_by[1:])
            d.wait_active(d.wait_for_window(window.title))
        elif keys == CLOSE:
            d.close_window(d.wait_for_window(window.title))
            d.wait_window_gone(window.title)
        else:
            d.key(*keys)

    def test_every_window_is_heard_as_its_table(self):
        for window in WINDOWS:
            with self.subTest(window.title), self.read_run() as program:
                self.start_reading(program)
                wrong = []
                for number, step in enumerate(window.steps):
                    self.speech.mark()
                    self.do(program, window, step.keys)
                    text = self.heard(step.says)
                    found = problems(text, step.says, step.never)
                    if found:
                        wrong.append("step %d %r:\n    %s\n  heard:\n    %s"
                                     % (number, step.keys, "\n    ".join(found), text.replace("\n", "\n    ")))
                self.assertFalse(wrong, "%r as Orca reads it:\n  %s" % (window.title, "\n  ".join(wrong)))

    def test_the_first_menu_after_each_dialog_stays_open(self):
        # Orca is still busy with the dialog's end when the keys come: the
        # menu must open and stay at the first try, with no wait for Orca.
        d = self.display
        with self.read_run() as program:
            main = self.start_reading(program)
            shown = lambda: d.menus_of(program.pid)
            for window in WINDOWS:
                with self.subTest(window.title):
                    self.do(program, window, OPEN)
                    self.do(program, window, CLOSE)
                    d.wait_active(main)
                    d.key("alt+f")
                    wait_until(shown, SPEECH_TIMEOUT, "the File menu to open")
                    self.assertTrue(holds(shown, MENU_STAYS), "the File menu closed by itself")
                    d.key("Escape", "Escape")
                    d.wait_menus_closed(program.pid)


if __name__ == "__main__":
    unittest.main()
