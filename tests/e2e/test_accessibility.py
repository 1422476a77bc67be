# SPDX-License-Identifier: LGPL-2.1-or-later
"""The windows as assistive technology reads them: the accessible tree of the
real program, read over AT-SPI by a real client (pyatspi). Runs inside its own
D-Bus session (dbus-run-session), with the accessibility bus started here."""

import os
import unittest

import atspi_client
from accessible_trees import DIALOGS, MAIN, MEMORY_CARDS, grid
from atspi_client import pyatspi, walk
from harness import MAIN_TITLE, DisplayTestCase, wait_until

# Left out of the tree as a reader passes over them, when they have no name.
TRANSPARENT_ROLES = ("filler", "panel", "layered pane", "popup menu")


def read_tree(accessible, in_menu=False):
    """The nodes a reader finds at `accessible`, in the tables' form: a list
    of one node, or of its children where it is left out."""
    role = accessible.getRoleName()
    states = accessible.getState()
    # Menus are read closed; anything else only while it shows.
    in_menu = in_menu or role == "popup menu"
    if not in_menu and not states.contains(pyatspi.STATE_SHOWING):
        return []
    children = []
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            children += read_tree(child, in_menu)
    name = accessible.name
    if role in TRANSPARENT_ROLES and not name:
        return children
    flags = [flag for flag, state in (("active", pyatspi.STATE_ACTIVE), ("checked", pyatspi.STATE_CHECKED),
                                      ("focused", pyatspi.STATE_FOCUSED), ("selected", pyatspi.STATE_SELECTED))
             if states.contains(state)]
    if not states.contains(pyatspi.STATE_ENABLED):
        flags.append("disabled")
    value = keys = None
    if role == "text":
        value = accessible.queryText().getText(0, -1)
    elif role == "table":
        table = accessible.queryTable()
        value = "%d rows, %d columns" % (table.nRows, table.nColumns)
    elif role == "table cell":
        # Its place as its table gives it.
        table = accessible.parent.queryTable()
        index = accessible.getIndexInParent()
        value = "row %d, column %d" % (table.getRowAtIndex(index), table.getColumnAtIndex(index))
    elif role == "menu item":
        action = accessible.queryAction()
        keys = action.getKeyBinding(0) if action.nActions else ""
    return [(role, name, tuple(sorted(flags)), value, keys, tuple(children))]


def outline(tree, depth=0):
    """A tree as indented lines, one node a line, for a readable difference."""
    role, name, states, value, keys, children = tree
    line = "  " * depth + "%s %r" % (role, name)
    if states:
        line += " [%s]" % " ".join(states)
    if value is not None:
        line += " = %r" % value
    if keys is not None:
        line += " keys %r" % keys
    return "\n".join([line] + [outline(child, depth + 1) for child in children])


class AccessibilityTest(DisplayTestCase):

    maxDiff = None

    @classmethod
    def setUpClass(cls):
        atspi_client.require_atspi("accessibility")
        super().setUpClass()
        atspi_client.start_bus(cls, env=dict(os.environ, DISPLAY=cls.display.name))

    def accessible_run(self):
        """A program run whose accessible tree this client can read."""
        env = {"DBUS_SESSION_BUS_ADDRESS": os.environ["DBUS_SESSION_BUS_ADDRESS"],
               "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
        return self.program_run(extra_env=env)


    @staticmethod
    def window(title, role):
        return atspi_client.shown_window(title, role)

    def assert_tree(self, table, open_page=None):
        """The window of `table`, read as a reader does, matches the table."""
        window = self.window(table.title, table.role)
        expected = outline(table.expected(open_page))

        def read():
            found = read_tree(window)
            return "\n".join(outline(tree) for tree in found)

        self.assertEqual(self.settled(read, expected), expected,
                         "the accessible tree of %r%s" % (table.title, " on %r" % open_page if open_page else ""))

    def open_dialog(self, program, keys):
        d = self.display
        if isinstance(keys, str):
            d.key(keys)
        else:
            d.open_menu(program.pid, keys[0])
            d.key(*keys[1:])

    def test_every_window_and_page_reads_as_its_table(self):
        d = self.display
        with self.accessible_run() as program:
            main = self.show_main()
            with self.subTest(MAIN.title):
                self.assert_tree(MAIN)
            for keys, table in DIALOGS:
                with self.subTest(table.title):
                    self.open_dialog(program, keys)
                    dialog = d.wait_for_window(table.title)
                    try:
                        d.wait_active(dialog)
                        if not table.pages:
                            self.assert_tree(table)
                        else:
                            # Opens on its stored page; Ctrl+Tab goes round the others.
                            names = table.page_names()
                            start = names.index(table.first_page)
                            for step in range(len(names)):
                                if step:
                                    d.key("ctrl+Tab")
                                self.assert_tree(table, names[(start + step) % len(names)])
                    finally:
                        d.close_window(dialog)
                        d.wait_window_gone(table.title)
                        d.wait_active(main)

    def test_a_focused_grid_reads_its_current_cell_as_focused(self):
        d = self.display
        keys = next(keys for keys, table in DIALOGS if table is MEMORY_CARDS)
        with self.accessible_run() as program:
            main = self.show_main()
            self.open_dialog(program, keys)
            dialog = d.wait_for_window(MEMORY_CARDS.title)
            try:
                d.wait_active(dialog)
                # From the tabs past "Load Existing Card..." to the grid, then a row down.
                d.key("Tab", "Tab", "Down")
                window = self.window(MEMORY_CARDS.title, "dialog")
                expected = outline(grid("Saves on the memory card", 5, 3, selected={(1, 0)}, focused=(1, 0)))

                def read():
                    return "\n".join(outline(tree) for node, _ in walk(window) if node.getRoleName() == "table"
                                     for tree in read_tree(node))

                self.assertEqual(self.settled(read, expected), expected)
            finally:
                d.close_window(dialog)
                d.wait_window_gone(MEMORY_CARDS.title)
                d.wait_active(main)

    @staticmethod
    def named(node, role):
        return [n.name for n, _ in walk(node) if n.getRoleName() == role]

    def test_the_main_window_is_a_frame_with_its_menus(self):
        with self.accessible_run():
            self.show_main()
            frame = self.window("quelt! 1.00", "frame")
            menus = [n for n, depth in walk(frame) if n.getRoleName() == "menu bar"]
            self.assertEqual(len(menus), 1)
            titles = [menus[0].getChildAtIndex(i).name for i in range(menus[0].childCount)]
            self.assertEqual(titles, ["File", "MemCards", "Settings", "Help"])

    def test_a_notice_reads_as_a_dialog_with_its_text_and_button(self):
        with self.accessible_run():
            self.show_main()
            self.display.key("F1")
            dialog = self.window("ERROR!", "dialog")
            self.assertEqual(self.named(dialog, "push button"), ["OK"])
            self.assertEqual(self.named(dialog, "label"), ["Cannot Find c:\\progra~1\\quelt\\quelt.hlp"])

    def test_drawn_labels_and_frames_of_a_settings_dialog_are_readable(self):
        with self.accessible_run():
            self.show_main()
            self.display.key("alt+s")
            self.display.key("m")
            dialog = self.window("quelt Motion Video Settings", "dialog")
            labels = self.named(dialog, "label")
            # The tip's lines, heading and all, as one text.
            tips = [text for text in labels if text.startswith("Performance Tips: Full motion video")]
            self.assertEqual(len(tips), 1, labels)
            self.assertIn("functions that quelt performs If your full motion video", tips[0])
            self.assertTrue(tips[0].endswith("can improve performance greatly."), tips[0])
            self.assertIn("Video Settings", self.named(dialog, "panel") + self.named(dialog, "grouping"))
            self.assertIn("Black  White Only (videos display without color)", self.named(dialog, "check box"))

    def test_while_a_dialog_is_shown_the_main_windows_entries_are_greyed_and_press_nothing(self):
        d = self.display
        with self.accessible_run() as program:
            main = self.show_main()
            frame = self.window(MAIN_TITLE, "frame")

            def entry(name):
                return next(n for n, _ in walk(frame) if n.getRoleName() == "menu item" and n.name == name)

            graphics = entry("Graphics...")
            self.assertTrue(graphics.getState().contains(pyatspi.STATE_ENABLED), "enabled before the showing")
            d.key("ctrl+r")
            prompt = d.wait_for_window("CDROM ERROR")
            d.wait_active(prompt)
            self.assertTrue(self.window("CDROM ERROR", "dialog").getState().contains(pyatspi.STATE_MODAL),
                            "the prompt says that the other windows are unavailable")
            for name in ("Graphics...", "About Quelt", "Reset", "Manager..."):
                with self.subTest(name):
                    node = entry(name)
                    states = node.getState()
                    self.assertFalse(states.contains(pyatspi.STATE_ENABLED) or states.contains(pyatspi.STATE_SENSITIVE),
                                     "%s reads as greyed" % name)
                    action = node.queryAction()
                    for i in range(action.nActions):
                        action.doAction(i)
                    # Nothing but the prompt comes up, and the prompt keeps the keys.
                    self.assert_unchanged(program, [main, prompt], "%s pressed over the prompt" % name)
                    d.wait_active(prompt)
            d.close_window(prompt)
            d.wait_window_gone("CDROM ERROR")
            d.wait_active(main)
            wait_until(lambda: entry("Graphics...").getState().contains(pyatspi.STATE_ENABLED),
                       message="Graphics... enabled again")

    def test_a_press_on_the_hidden_prompts_ok_shows_nothing_beside_a_dialog(self):
        d = self.display
        with self.accessible_run() as program:
            main = self.show_main()
            # Once shown, the prompt stays in the accessible tree when it is hidden.
            d.key("ctrl+r")
            ok = next(n for n, _ in walk(self.window("CDROM ERROR", "dialog"))
                      if n.getRoleName() == "push button" and n.name == "OK")
            d.close_window(d.wait_for_window("CDROM ERROR"))
            d.wait_window_gone("CDROM ERROR")
            d.wait_active(main)
            for keys, table in DIALOGS:
                if table.title == "CDROM ERROR":
                    continue
                with self.subTest(table.title):
                    self.open_dialog(program, keys)
                    dialog = d.wait_for_window(table.title)
                    d.wait_active(dialog)
                    # Twice at once, as racing presses come.
                    action = ok.queryAction()
                    action.doAction(0)
                    action.doAction(0)
                    self.assert_unchanged(program, [main, dialog], "the hidden prompt's OK pressed over %r" % table.title)
                    d.close_window(dialog)
                    d.wait_window_gone(table.title)
                    d.wait_active(main)
            # The prompt still shows modally: no failure is reported.
            d.key("ctrl+r")
            shown = d.wait_for_window("CDROM ERROR")
            d.wait_active(shown)
            self.assert_unchanged(program, [main, shown], "Ctrl+R after the presses")
            d.close_window(shown)
            d.wait_window_gone("CDROM ERROR")


if __name__ == "__main__":
    unittest.main()
