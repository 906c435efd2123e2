"""The naming dialog opened again and again while the configuration dialog stays open:
each time the name field has the focus with the name of the preset in force selected,
Ctrl+A selects a field's whole text, and the replace question says which file it would
replace."""
import os
import unittest

from harness import (CONFIGURE, NAMING, NAMING_NAME_FIELD, SHOTS, DialogTestCase, find_window,
                     focus_in, message_text, probe, save_screenshot, wait_for, xdotool)

VAGARY = "172.74.82.79.56.64.0.5.1.28.103.108.3.180.180."
PRESET_NAMES = ("Aster", "Borealis", "Cinder")
# The preset list's closed box.
PRESET_LIST = (336 + 144 + 60, 0 + 40 + 10)
SAVE_BUTTON = (336 + 208 + 42, 0 + 72 + 16)
NAMING_SAVE_BUTTON = (176 + 92, 168 + 24)
# The right end of the author field's text, where a click puts the caret without selecting.
AUTHOR_FIELD_END = (176 + 180, 88 + 12)
REPLACE_CAPTION = "Something strange"


class NamingDialog(DialogTestCase):
    def setUp(self):
        super().setUp()
        self.write_presets_in_force(PRESET_NAMES, VAGARY, PRESET_NAMES.index("Borealis"))

    def open_naming(self):
        xdotool("mousemove", *self.at(SAVE_BUTTON))
        xdotool("click", 1)
        return self.open_naming_dialog()

    def naming_focus(self, expected):
        """Waits until the naming dialog's focused field holds expected; gives what it holds."""
        found = wait_for(lambda: (probe(NAMING) or {}).get("focus") == ["Edit " + expected], 15)
        return expected if found else (probe(NAMING) or {}).get("focus")

    def closed_naming(self):
        return wait_for(lambda: find_window(NAMING, 0) is None, 15)

    def test_each_opening_starts_in_the_name_of_the_preset_in_force(self):
        proc = self.open_dialog()
        self.open_naming()
        self.assertEqual(self.naming_focus("Borealis"), "Borealis")
        # Left in the e-mail field, then cancelled.
        xdotool("key", "Tab", "Tab")
        self.assertTrue(wait_for(lambda: focus_in(NAMING) == ("Edit", 176, 128), 10))
        xdotool("key", "Escape")
        self.assertTrue(self.closed_naming(), "the naming dialog stayed open")

        # Cinder chosen from the open list with the keyboard.
        xdotool("mousemove", *self.at(PRESET_LIST))
        xdotool("click", 1)
        self.assertTrue(wait_for(lambda: focus_in(CONFIGURE) == ("ComboBox", 480, 40), 10))
        xdotool("key", "Down", "Return")
        self.assertTrue(self.wait_for_preview_step())

        origin = self.open_naming()
        self.assertEqual(focus_in(NAMING), NAMING_NAME_FIELD)
        self.assertEqual(self.naming_focus("Cinder"), "Cinder")
        if SHOTS:
            save_screenshot(os.path.join(SHOTS, "naming-second-opening.png"))
        # Typing replaces the selected name, and Ctrl+A a field's text wherever its caret is.
        xdotool("type", "--delay", "50", "Nova")
        self.assertEqual(self.naming_focus("Nova"), "Nova")
        xdotool("mousemove", *self.at(AUTHOR_FIELD_END, origin))
        xdotool("click", 1)
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "50", "Ann")
        self.assertEqual(self.naming_focus("Ann"), "Ann")
        xdotool("mousemove", *self.at(NAMING_SAVE_BUTTON, origin))
        xdotool("click", 1)
        saved = os.path.join(self.install_dir, "Nova.pyl")
        self.assertTrue(wait_for(lambda: os.path.exists(saved), 15), "no preset file was written")
        with open(saved, "rb") as f:
            lines = f.read().split(b"\n")
        self.assertEqual(lines[1], ("<Nova>" + VAGARY).encode())
        self.assertEqual(lines[3], b"Author: Ann")
        self.assertTrue(self.closed_naming(), "the naming dialog stayed open")

        # Saved again at once, under the name offered, the saved preset's: the question
        # names the file.
        self.open_naming()
        self.assertEqual(self.naming_focus("Nova"), "Nova")
        xdotool("key", "Return")
        question = message_text(REPLACE_CAPTION)
        self.assertIsNotNone(question, "no replace question")
        self.assertIn("This file already exists.Replace existing file?", question)
        self.assertIn("\\Nova.pyl", question)
        if SHOTS:
            save_screenshot(os.path.join(SHOTS, "replace-question.png"))
        xdotool("key", "Escape")
        self.assertTrue(wait_for(lambda: find_window(REPLACE_CAPTION, 0) is None, 15))
        self.close_dialog(proc)


if __name__ == "__main__":
    unittest.main()
