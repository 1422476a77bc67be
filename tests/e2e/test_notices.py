# SPDX-License-Identifier: LGPL-2.1-or-later
"""The three notices seen from outside: the missing help file notice, the
CD-ROM prompt and the About window of the real program on a virtual X
display, driven by keys and the window manager."""

import unittest

from harness import DisplayTestCase, holds, wait_until

HELP_TITLE = "ERROR!"
PROMPT_TITLE = "CDROM ERROR"
ABOUT_TITLE = "About Quelt"


class NoticesTest(DisplayTestCase):

    def show_notice(self, program, main, combo, title):
        """Opens a notice by a main window shortcut; returns it once it has the focus."""
        d = self.display
        d.key(combo)
        notice = d.wait_for_window(title)
        d.wait_active(notice)
        self.assertEqual(d.windows_of(program.pid), sorted([main, notice]), "with %r shown" % title)
        return notice

    def assert_dismissed(self, program, main, title):
        d = self.display
        d.wait_window_gone(title)
        d.wait_active(main)
        self.assertEqual(d.windows_of(program.pid), [main], "after %r went" % title)
        self.assertTrue(program.running(), "the program ended with %r" % title)

    def end_program(self, program):
        # The main window takes its shortcuts again: Exit ends the run.
        self.display.key("ctrl+F4")
        self.assert_exit_code(program, 0)

    def test_help_notice_and_about_are_dismissed_by_enter(self):
        d = self.display
        for combo, title, shot in (("F1", HELP_TITLE, "e2e-help-notice.png"),
                                   ("ctrl+F12", ABOUT_TITLE, "e2e-about.png")):
            with self.subTest(title), self.program_run() as program:
                main = self.show_main()
                notice = self.show_notice(program, main, combo, title)
                d.screenshot(shot, notice)
                d.key("Return")
                self.assert_dismissed(program, main, title)
                self.end_program(program)

    def test_cd_prompt_stays_through_enter_and_goes_with_the_close_request(self):
        d = self.display
        with self.program_run() as program:
            main = self.show_main()
            prompt = self.show_notice(program, main, "ctrl+r", PROMPT_TITLE)
            place = d.frame_origin(prompt)

            def in_front_at_its_place():
                shown = d.windows_named(PROMPT_TITLE)
                return (len(shown) == 1 and d.active_window() == shown[0]
                        and d.frame_origin(shown[0]) == place)

            for n in range(1, 4):
                # Each Enter hides the prompt and shows it again; the next one
                # reaches it only if it has the focus again.
                d.key("Return")
                wait_until(in_front_at_its_place, message="the prompt in front after Enter %d" % n,
                           describe=d.describe_windows)
                self.assertTrue(holds(lambda: in_front_at_its_place() and program.running()),
                                "Enter %d: the prompt left its place or the focus\n%s" % (n, d.describe_windows()))
            prompt = d.windows_named(PROMPT_TITLE)[0]
            self.assertEqual(d.windows_of(program.pid), sorted([main, prompt]), "after three Enters")
            d.screenshot("e2e-cd-prompt.png", prompt)

            d.close_window(prompt)
            self.assert_dismissed(program, main, PROMPT_TITLE)
            self.end_program(program)


if __name__ == "__main__":
    unittest.main()
