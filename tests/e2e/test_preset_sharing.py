"""Presets passed on: a preset text copied from the dialog and pasted into it, a text that
is none, preset files dropped on the dialog, and a .pyl file opened through the file type
that the real installer registers, with the dialog closed and while it is open."""
import os
import re
import unittest

from harness import (CONFIGURE, HELPERS, close_window, INSTALLER, MESSAGE_CAPTION, SHOTS, DialogTestCase, clipboard_text,
                     delete_registry, drop_files, find_window, message_text, preset_file, read_settings,
                     run_quiet, save_screenshot, set_clipboard, start, wait_exit,
                     wait_for, wait_for_running_dialog, windows_path, xdotool)

VAGARY = "172.74.82.79.56.64.0.5.1.28.103.108.3.180.180."
PRESET_NAMES = ("Aster", "Borealis", "Cinder")
SHARED = "10.247.10.247.2.247.21.3.7.3.124.38.2.180.180."
# Where on the dialog files are let go: over the preview.
DROP_POINT = (150, 200)
CLASSES = r"HKCU\Software\Classes"
PRESET_TYPE = "Pyrolume.Preset"
REPLACE_CAPTION = "Something strange"


def default_value(key):
    """The text of a registry key's default value, or None."""
    out = run_quiet(["wine", "reg", "query", key, "/ve"]).stdout.decode(errors="replace")
    found = re.search(r"^[ \t]+\(Default\)[ \t]+REG_SZ[ \t]+(.*?)[ \t\r]*$", out, re.M)
    return found.group(1) if found else None


class SharingTestCase(DialogTestCase):
    def setUp(self):
        super().setUp()
        self.write_presets_in_force(PRESET_NAMES, VAGARY, PRESET_NAMES.index("Borealis"))
        self.elsewhere = os.path.join(self.install_dir, "Downloads")
        os.mkdir(self.elsewhere)

    def passed_on(self, file_name, data):
        """A file someone passed on, in a folder outside the installation; its Windows path."""
        path = os.path.join(self.elsewhere, file_name)
        with open(path, "wb") as f:
            f.write(data)
        return windows_path(path)

    def closed_settings(self, proc):
        self.close_dialog(proc)
        fields, current, slots = read_settings(self.settings_file())
        names = [slot[1:slot.index(b">")].decode() for slot in slots if b">" in slot]
        return fields, current, names

    def answer_message(self, caption=MESSAGE_CAPTION, key="Return"):
        """What the message box with this caption says, once it has been answered with key."""
        text = message_text(caption)
        self.assertIsNotNone(text, "no message showed")
        xdotool("key", key)
        self.assertTrue(wait_for(lambda: find_window(caption, 0) is None, 15), "the message stayed")
        return text


class Clipboard(SharingTestCase):
    def test_copy_then_paste_of_a_preset_text_and_of_a_text_that_is_none(self):
        proc = self.open_dialog()
        xdotool("key", "ctrl+c")
        self.assertEqual(wait_for(lambda: clipboard_text() == "<Borealis>" + VAGARY, 10) and clipboard_text(),
                         "<Borealis>" + VAGARY)

        # Not a preset text: said, and nothing changes.
        for text in ("Dear Ann, here is my preset", "<Half>172.74.82."):
            with self.subTest(text=text):
                self.assertTrue(set_clipboard(text))
                xdotool("key", "ctrl+v")
                if SHOTS:
                    message_text()
                    save_screenshot(os.path.join(SHOTS, "paste-no-preset.png"))
                said = self.answer_message()
                self.assertIn("The clipboard holds no preset text, so nothing was changed.", said)
                self.assertTrue(self.wait_for_preview_step(), "the dialog stopped")

        # A preset text from a letter, with a line around it: in force, no list entry.
        self.assertTrue(set_clipboard("\r\n  <Gluki by Ann>%s\r\n" % SHARED))
        xdotool("key", "ctrl+v")
        self.assertTrue(self.wait_for_preview_step())
        xdotool("key", "ctrl+c")
        self.assertTrue(wait_for(lambda: clipboard_text() == "<Unnamed>" + SHARED, 10),
                        "the sliders don't hold the pasted preset: %r" % clipboard_text())
        fields, current, names = self.closed_settings(proc)
        self.assertEqual(fields[2:4], (0, -1))
        self.assertEqual(current, ("<currr>%s\n" % SHARED).encode())
        self.assertEqual(names, list(PRESET_NAMES))


class DroppedFiles(SharingTestCase):
    def test_a_dropped_preset_file_is_taken_in_and_anything_else_refused(self):
        shared = self.passed_on("Gluki.pyl", preset_file("Gluki by Ann", SHARED))
        letter = self.passed_on("Letter.pyl", b"Dear Ann,\nhere is my preset.\n")
        proc = self.open_dialog()

        self.assertTrue(drop_files(CONFIGURE, DROP_POINT, letter))
        said = message_text()
        if SHOTS:
            save_screenshot(os.path.join(SHOTS, "dropped-no-preset.png"))
        self.assertIn("is not a Pyrolume preset, so it was not taken in.", self.answer_message())
        self.assertIn(letter, said)
        self.assertFalse(os.path.exists(os.path.join(self.install_dir, "Letter.pyl")))

        self.assertTrue(drop_files(CONFIGURE, DROP_POINT, shared))
        copy = os.path.join(self.install_dir, "Gluki.pyl")
        self.assertTrue(wait_for(lambda: os.path.exists(copy), 15), "the dropped file wasn't copied")
        self.assertTrue(self.wait_for_preview_step())
        if SHOTS:
            save_screenshot(os.path.join(SHOTS, "dropped-preset.png"))
        with open(copy, "rb") as f:
            self.assertEqual(f.read(), preset_file("Gluki by Ann", SHARED))

        # Another file of a name there: the replace question, naming it; No keeps it.
        other = self.passed_on("Cinder.pyl", preset_file("Cinder by Bob", SHARED))
        self.assertTrue(drop_files(CONFIGURE, DROP_POINT, other))
        question = self.answer_message(REPLACE_CAPTION, "n")
        self.assertIn("This file already exists.Replace existing file?", question)
        self.assertIn("\\Cinder.pyl", question)

        fields, current, names = self.closed_settings(proc)
        # Gluki.pyl lists after Cinder.pyl, in force.
        self.assertEqual(names, ["Aster", "Borealis", "Cinder", "Gluki by Ann"])
        self.assertEqual(fields[2:], (0, 3, 4))
        self.assertEqual(current, ("<currr>%s\n" % SHARED).encode())
        with open(os.path.join(self.install_dir, "Cinder.pyl"), "rb") as f:
            self.assertEqual(f.read(), preset_file("Cinder", VAGARY))


class OpenedFromTheShell(SharingTestCase):
    """The installer's file type, and the shell's Open of a .pyl file through the command
    that the type registers (shell-open runs it as Explorer does)."""

    def setUp(self):
        super().setUp()
        self.forget_file_type()
        self.addCleanup(self.forget_file_type)
        self.addCleanup(delete_registry, r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pyrolume")
        self.addCleanup(delete_registry, r"HKCU\Control Panel\Desktop", "SCRNSAVE.EXE")
        self.target = os.path.join(self.install_dir, "Pyrolume")

    def forget_file_type(self):
        delete_registry(CLASSES + r"\.pyl")
        delete_registry(CLASSES + "\\" + PRESET_TYPE)

    def run_to_end(self, exe, *args):
        proc = start(exe, *args)
        self.procs.append(proc)
        self.assertEqual(wait_exit(proc, 60), 0)

    def shell_open(self, windows_file, wait=False):
        proc = start(os.path.join(HELPERS, "shell-open.exe"), *(["--wait"] if wait else []), windows_file)
        self.procs.append(proc)
        return proc

    def test_the_installed_file_type_opens_a_preset_in_the_dialog_and_goes_with_the_uninstaller(self):
        self.run_to_end(INSTALLER, "/S", "/D=" + windows_path(self.target))
        installed_scr = windows_path(os.path.join(self.target, "Pyrolume.scr"))
        type_key = CLASSES + "\\" + PRESET_TYPE
        self.assertEqual(default_value(CLASSES + r"\.pyl"), PRESET_TYPE)
        self.assertEqual(default_value(type_key), "Pyrolume preset")
        self.assertEqual(default_value(type_key + r"\shell\open\command"), '"%s" /o "%%1"' % installed_scr)
        self.assertEqual(default_value(type_key + r"\DefaultIcon"), installed_scr + ",0")

        # Opened with no dialog open: the dialog opens with it selected.
        self.shell_open(self.passed_on("Comet.pyl", preset_file("Comet by Ann", SHARED)))
        window = find_window(CONFIGURE, 30)
        self.assertIsNotNone(window, "the dialog didn't open")
        self.client = wait_for_running_dialog(window)
        copy = os.path.join(self.target, "Comet.pyl")
        self.assertTrue(wait_for(lambda: os.path.exists(copy), 15), "the preset wasn't copied")
        self.assertTrue(self.wait_for_preview_step())
        if SHOTS:
            save_screenshot(os.path.join(SHOTS, "opened-preset.png"))

        # Opened while the dialog is open: the second start gives it to that dialog.
        # Its name holds a character that the code page lacks, which the copy keeps.
        second = self.shell_open(self.passed_on("Zephyr \u2605.pyl", preset_file("Zephyr", VAGARY)), wait=True)
        self.assertTrue(wait_for(lambda: os.path.exists(os.path.join(self.target, "Zephyr \u2605.pyl")), 20),
                        "the open dialog didn't take the second preset")
        # The second start ends once it has given the file over.
        self.assertEqual(wait_exit(second, 30), 0, "the second start stayed")
        self.assertTrue(self.wait_for_preview_step())
        # The dialog's process is the shell's, not the test's: closed as a user closes it.
        settings = os.path.join(self.target, "PyroLum.cfg")
        with open(settings, "rb") as f:
            shipped = f.read()
        close_window(CONFIGURE)
        self.assertTrue(wait_for(lambda: find_window(CONFIGURE, 0) is None, 20), "the dialog didn't close")

        def written():
            with open(settings, "rb") as f:
                data = f.read()
            return data if data != shipped else None
        fields, _, slots = read_settings(wait_for(written, 20))
        names = [slot[1:slot.index(b">")].decode() for slot in slots if b">" in slot]
        self.assertIn("Comet by Ann", names)
        self.assertEqual(names[fields[3]], "Zephyr")

        uninstaller = os.path.join(self.target, "Uninstall.exe")
        self.run_to_end(uninstaller, "/S")
        self.assertTrue(wait_for(lambda: not os.path.exists(uninstaller), 60), "the uninstaller didn't finish")
        for key in (CLASSES + r"\.pyl", CLASSES + "\\" + PRESET_TYPE):
            self.assertNotEqual(run_quiet(["wine", "reg", "query", key]).returncode, 0, key + " stayed")


if __name__ == "__main__":
    unittest.main()
