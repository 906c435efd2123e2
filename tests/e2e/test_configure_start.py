"""How the configuration dialog starts: from the shell with no argument, from the
display settings with their window's handle, on its own with its entry in the task bar,
and a second start while it is open."""
import os
import unittest

from harness import (CONFIGURE, NAMING, DialogTestCase, close_window, find_window, give_keys_to, probe,
                     start_stand_in_window, stop, wait_for, wait_for_running_dialog, xdotool)

DISPLAY_SETTINGS = "Display settings"
TASK_BAR_ENTRY = "Pyrolume"
SAVE_BUTTON = (336 + 208 + 42, 0 + 72 + 16)


class ConfigureStart(DialogTestCase):
    def stand_in(self, caption, bounds=None):
        proc, handle = start_stand_in_window(caption, bounds)
        self.addCleanup(stop, proc)
        self.assertTrue(find_window(caption, 20), "the stand-in window didn't show")
        return handle

    def test_owned_by_the_window_it_is_given_and_modal_to_it(self):
        handle = self.stand_in(DISPLAY_SETTINGS)
        for args in (["/c:%d" % handle], ["/c", str(handle)]):
            with self.subTest(args=args):
                proc = self.open_dialog(*args)
                dialog = probe(CONFIGURE)
                self.assertEqual(dialog["owner"], [DISPLAY_SETTINGS])
                self.assertNotIn("taskbar", dialog)
                self.assertEqual(probe(DISPLAY_SETTINGS)["enabled"], ["0"])
                self.close_dialog(proc)
                after = probe(DISPLAY_SETTINGS)
                self.assertEqual(after["enabled"], ["1"])
                self.assertTrue(wait_for(lambda: probe(DISPLAY_SETTINGS)["foreground"] == ["1"], 10),
                                "the display settings didn't become active again")

    def test_on_its_own_it_has_the_task_bar_entry_pyrolume(self):
        # No argument is how the shell asks a screen saver for its settings; a handle
        # that names no window leaves the dialog on its own.
        for args in (["/c"], [], ["/c:12345678"]):
            with self.subTest(args=args):
                proc = self.open_dialog(*args)
                dialog = probe(CONFIGURE)
                self.assertEqual(dialog["taskbar"], [TASK_BAR_ENTRY])
                self.assertEqual(dialog["foreground"], ["1"])
                self.close_dialog(proc)

    def test_its_task_bar_entry_brings_the_dialog_forward_and_closes_it(self):
        proc = self.open_dialog()
        self.stand_in("Cover", (0, 0, 1024, 768))
        self.assertTrue(wait_for(lambda: probe("Cover")["foreground"] == ["1"], 10))
        probe(TASK_BAR_ENTRY, "PyrolumeApplication", activate=True)
        self.assertTrue(wait_for(lambda: probe(CONFIGURE)["foreground"] == ["1"], 10),
                        "the task-bar entry didn't bring the dialog forward")
        # The entry's "Close window", as the task bar asks it.
        close_window(TASK_BAR_ENTRY)
        self.assertEndsWithin(proc, 20)
        self.assertTrue(os.path.exists(os.path.join(self.install_dir, "PyroLum.cfg")), "closed without the settings")

    def test_a_second_start_brings_the_open_dialog_to_the_front_and_ends(self):
        proc = self.open_dialog()
        x, y, w, h = (0, 0, 1024, 768)
        self.stand_in("Cover", (x, y, w, h))
        self.assertTrue(wait_for(lambda: probe("Cover")["foreground"] == ["1"], 10))
        self.assertEndsWithin(self.scr("/c"), 20)
        self.assertTrue(wait_for(lambda: probe(CONFIGURE)["foreground"] == ["1"], 10),
                        "the open dialog didn't become active")
        # In front of the cover: its preview shows on the screen again.
        self.assertIsNotNone(wait_for_running_dialog(find_window(CONFIGURE, 5)))

        # With the naming dialog open over it, that one comes to the front.
        xdotool("mousemove", *self.at(SAVE_BUTTON))
        xdotool("click", 1)
        self.open_naming_dialog()
        self.stand_in("Second cover", (0, 0, 1024, 768))
        self.assertTrue(wait_for(lambda: probe("Second cover")["foreground"] == ["1"], 10))
        self.assertEndsWithin(self.scr("/c"), 20)
        self.assertTrue(wait_for(lambda: probe(NAMING)["foreground"] == ["1"], 10),
                        "the naming dialog didn't become active")
        self.assertTrue(give_keys_to(NAMING))
        xdotool("key", "Escape")
        self.assertTrue(wait_for(lambda: find_window(NAMING, 0) is None, 15))
        self.close_dialog(proc)


if __name__ == "__main__":
    unittest.main()
