"""Files without end, or far beyond what a sound one holds, fed to the real program: a
device that gives zeros for ever, a pipe that no one writes to, a pipe fed without end,
and 200 MB without a line feed. The saver still covers the screen at once, takes such a
file for none and shows the bursts of a fresh installation, and ends on a key at once; the dialog opens at once, takes nothing from them, and closes as usual."""
import os
import time
import unittest

from harness import (CONFIGURE, ENDLESS_KINDS, UNSAVED_SETTINGS, WineTestCase,
                     bounding_box_of_non_black, close_window, end_faulting_programs, find_window,
                     make_endless_file, message_text, preset_file, read_settings, screenshot, stop,
                     wait_exit, wait_for, xdotool)

SAVER = "PYl"
VAGARY = "172.74.82.79.56.64.0.5.1.28.103.108.3.180.180."
# Far more than it takes to show a window, far less than reading such a file takes.
SHOWS_WITHIN = 5
ENDS_WITHIN = 3


def setUpModule():
    end_faulting_programs()


class EndlessFilesCase(WineTestCase):
    def make(self, path, kind):
        writer = make_endless_file(path, kind)
        if writer:
            self.addCleanup(stop, writer)

    def empty_install_dir(self):
        for name in os.listdir(self.install_dir):
            os.remove(os.path.join(self.install_dir, name))

    def start_and_wait_for(self, switch, caption):
        started = time.monotonic()
        proc = self.scr(switch)
        window = find_window(caption, 30)
        self.assertIsNotNone(window, "no window")
        self.assertLess(time.monotonic() - started, SHOWS_WITHIN, "the window came late")
        return proc


class SaverWithEndlessSettings(EndlessFilesCase):
    def test_covers_the_screen_shows_fresh_bursts_and_ends_on_a_key_at_once(self):
        for kind in ENDLESS_KINDS:
            with self.subTest(kind):
                self.empty_install_dir()
                self.make(os.path.join(self.install_dir, "PyroLum.cfg"), kind)
                proc = self.start_and_wait_for("/s", SAVER)
                self.assertTrue(wait_for(lambda: bounding_box_of_non_black(screenshot()), SHOWS_WITHIN),
                                "no bursts without usable settings")
                xdotool("key", "space")
                self.assertEqual(wait_exit(proc, ENDS_WITHIN), 0)


class DialogWithEndlessFiles(EndlessFilesCase):
    def test_opens_at_once_with_the_sound_presets_only(self):
        for kind in ENDLESS_KINDS:
            with self.subTest(kind):
                self.empty_install_dir()
                with open(os.path.join(self.install_dir, "Sound.pyl"), "wb") as f:
                    f.write(preset_file("Sound", VAGARY))
                self.make(os.path.join(self.install_dir, "PyroLum.cfg"), kind)
                self.make(os.path.join(self.install_dir, "Endless.pyl"), kind)
                proc = self.start_and_wait_for("/c", CONFIGURE)
                close_window(CONFIGURE)
                settings = os.path.join(self.install_dir, "PyroLum.cfg")
                if kind == "200 MB without a line feed":
                    self.assertEqual(wait_exit(proc, 20), 0)
                    with open(settings, "rb") as f:
                        fields, _, slots = read_settings(f.read(100000))
                    self.assertEqual(fields[4], 1)
                    self.assertEqual(slots, [("<Sound>%s\n" % VAGARY).encode().ljust(255, b"\0")])
                else:
                    # Wine puts no file in the place of a device or a pipe.
                    self.assertIn(UNSAVED_SETTINGS, message_text() or "")
                    xdotool("key", "Return")
                    self.assertEqual(wait_exit(proc, 20), 0)
                    self.assertFalse(os.path.isfile(settings))


if __name__ == "__main__":
    unittest.main()
