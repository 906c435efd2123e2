"""When the configuration dialog can't write its settings file at close, one message
names the file and says that the settings were not saved; then the dialog closes as
always, and the old file stays as it was. The places tried: a full disk, a read-only
one, a directory in the file's place, the installation directory removed while the
dialog is open, and an installation directory too long for the program's paths, which
must not send the settings to the drive's root instead. And a preset file that Windows
takes for a device is no preset."""
import os
import shutil
import subprocess
import tempfile
import unittest

from harness import (CONFIGURE, REG_KEY, SCREEN_H, SCREEN_W, UNSAVED_SETTINGS, DialogTestCase,
                     bounding_box_of_non_black, close_window, directory_snapshot,
                     end_faulting_programs, find_window, message_text, preset_file,
                     read_settings, run_quiet, screenshot, settings_bytes, wait_for, xdotool)

VAGARY = "172.74.82.79.56.64.0.5.1.28.103.108.3.180.180."
OLD_SETTINGS = settings_bytes(mode_index=1, library=["<Old>%s\n" % VAGARY])


def setUpModule():
    end_faulting_programs()


def run_root(*args):
    subprocess.run(args, check=True, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                   stderr=subprocess.PIPE, timeout=30)


class UnsavedSettingsCase(DialogTestCase):
    def setUp(self):
        super().setUp()
        self.write_presets(["Aster"], VAGARY)
        with open(self.settings_path(), "wb") as f:
            f.write(OLD_SETTINGS)

    def settings_path(self):
        return os.path.join(self.install_dir, "PyroLum.cfg")

    def mount_tmpfs(self, *options):
        """A small file system of its own at the installation directory, holding what the
        directory held; unmounted again whatever the test's outcome."""
        held = tempfile.mkdtemp(prefix="pyrolume-e2e-held-")
        self.addCleanup(shutil.rmtree, held, True)
        shutil.copytree(self.install_dir, held, dirs_exist_ok=True)
        run_root("mount", "-t", "tmpfs", "-o", "size=256k,mode=0755", "tmpfs", self.install_dir)
        self.addCleanup(self.unmount)
        shutil.copytree(held, self.install_dir, dirs_exist_ok=True)

    def unmount(self):
        # Lazily when Wine's server still holds the directory.
        if subprocess.run(["umount", self.install_dir], stderr=subprocess.DEVNULL).returncode != 0:
            subprocess.run(["umount", "-l", self.install_dir], stderr=subprocess.DEVNULL)

    def close_and_read_message(self, proc):
        """Closes the dialog, gives what its message says and answers it as a user would."""
        close_window(CONFIGURE)
        text = message_text()
        self.assertIsNotNone(text, "no message")
        xdotool("key", "Return")
        self.assertEndsWithin(proc, 20)
        return text

    def assertUnsavedAtClose(self, before_close=None):
        before = directory_snapshot(self.install_dir)
        proc = self.open_dialog()
        if before_close:
            before_close()
        text = self.close_and_read_message(proc)
        self.assertIn(UNSAVED_SETTINGS, text)
        self.assertIn(os.path.basename(self.install_dir) + "\\PyroLum.cfg", text)
        if os.path.exists(self.install_dir):
            self.assertEqual(directory_snapshot(self.install_dir), before, "a file changed")


class FailedSaveAtClose(UnsavedSettingsCase):
    def test_a_full_disk(self):
        self.mount_tmpfs()
        filler = os.open(os.path.join(self.install_dir, "filler"), os.O_WRONLY | os.O_CREAT, 0o644)
        try:
            while os.write(filler, b"\0" * 4096):
                pass
        except OSError:
            pass
        finally:
            os.close(filler)
        self.assertUnsavedAtClose()

    def test_a_read_only_disk(self):
        self.mount_tmpfs()
        run_root("mount", "-o", "remount,ro", self.install_dir)
        self.assertUnsavedAtClose()

    def test_a_directory_in_the_files_place(self):
        os.remove(self.settings_path())
        os.mkdir(self.settings_path())
        self.assertUnsavedAtClose()

    def test_the_installation_directory_removed_while_the_dialog_is_open(self):
        self.assertUnsavedAtClose(lambda: shutil.rmtree(self.install_dir))
        self.assertFalse(os.path.exists(self.install_dir), "the directory came back")


class TooLongInstallationDirectory(UnsavedSettingsCase):
    """A real directory, with presets and settings, whose name is too long for the
    program's paths. The root of the drive the program starts on holds a settings file
    and a preset file, which it must neither read nor replace."""

    def setUp(self):
        super().setUp()
        deep = self.install_dir
        while len(deep) < 1069:
            deep = os.path.join(deep, "d" * min(200, 1069 - len(deep) - 1))
        os.makedirs(deep)
        self.write_presets_in(deep)
        self.value = "Z:" + deep.replace("/", "\\")
        self.assertEqual(len(self.value), 1071)
        run_quiet(["wine", "reg", "add", REG_KEY, "/v", "InstallDir", "/t", "REG_SZ",
                   "/d", self.value, "/f"])
        # The program's drive is C:, the prefix's own, whose root is the test's alone.
        self.root = os.path.join(os.environ["WINEPREFIX"], "drive_c")
        # The root's settings would show the smallest picture, the middle 320 x 240 of the
        # screen, so bursts beyond it show that the saver started as a fresh installation.
        self.root_files = {"PyroLum.cfg": settings_bytes(mode_index=0, library=["<Root>%s\n" % VAGARY]),
                           "Root.pyl": preset_file("Root", VAGARY)}
        for name, data in self.root_files.items():
            path = os.path.join(self.root, name)
            self.assertFalse(os.path.exists(path), "the drive's root already holds " + name)
            with open(path, "wb") as f:
                f.write(data)
            self.addCleanup(os.remove, path)

    def write_presets_in(self, directory):
        with open(os.path.join(directory, "Deep.pyl"), "wb") as f:
            f.write(preset_file("Deep", VAGARY))
        with open(os.path.join(directory, "PyroLum.cfg"), "wb") as f:
            f.write(OLD_SETTINGS)

    def root_unchanged(self):
        for name, data in self.root_files.items():
            with open(os.path.join(self.root, name), "rb") as f:
                self.assertEqual(f.read(), data, name + " at the root changed")

    def test_the_saver_starts_fresh_and_leaves_the_root_alone(self):
        # No settings file it can name: the fresh installation's bursts, of the built-in
        # presets, as no preset file can be named either.
        proc = self.scr("/s", cwd=self.root)
        self.assertIsNotNone(find_window("PYl", 30))
        left, top = (SCREEN_W - 320) // 2, (SCREEN_H - 240) // 2

        def beyond_the_middle():
            box = bounding_box_of_non_black(screenshot())
            return box and (box[0] < left or box[1] < top or box[2] >= left + 320 or box[3] >= top + 240)

        self.assertTrue(wait_for(beyond_the_middle, 15), "no bursts, or those of the settings at the drive's root")
        xdotool("key", "space")
        self.assertEndsWithin(proc, 10)
        self.root_unchanged()

    def test_the_dialog_says_it_cannot_save(self):
        proc = self.scr("/c", cwd=self.root)
        self.assertIsNotNone(find_window(CONFIGURE, 30), "the dialog didn't show")
        close_window(CONFIGURE)
        text = message_text()
        self.assertIsNotNone(text, "no message")
        xdotool("key", "Return")
        self.assertEndsWithin(proc, 20)
        self.assertIn(UNSAVED_SETTINGS, text)
        self.assertIn("\\ddd", text)
        self.root_unchanged()


class DeviceNamedPresetFiles(DialogTestCase):
    def test_are_no_presets(self):
        self.write_presets(["Aster", "nul", "CON", "com1", "Lpt9"], VAGARY)
        proc = self.open_dialog()
        self.close_dialog(proc)
        _, _, slots = read_settings(self.settings_file())
        self.assertEqual(slots, [("<Aster>%s\n" % VAGARY).encode().ljust(255, b"\0")])


if __name__ == "__main__":
    unittest.main()
