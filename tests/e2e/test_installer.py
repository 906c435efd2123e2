"""The installer as a scripted install runs it, silently and into a directory of its own;
then the saver it installed, an upgrade over it, and its uninstaller."""
import filecmp
import os
import re
import shutil
import struct
import unittest

from harness import (BUILD, INSTALLER, REG_KEY, SCR, TOP, WineTestCase,
                     bounding_box_of_non_black, close_window, delete_registry, find_window,
                     preset_file, preset_slot_text, read_settings, registry_value, run_quiet,
                     screenshot, start, settings_bytes, wait_for, wait_for_running_dialog,
                     windows_path)

ASSETS = os.path.join(TOP, "assets")
SHIPPED_PRESETS = sorted(n for n in os.listdir(os.path.join(ASSETS, "presets")) if n.endswith(".pyl"))
SHIPPED_SETTINGS = os.path.join(BUILD, "installer", "default-settings", "PyroLum.cfg")
# The help page as the build makes it, with its pictures in its folder help.
PAGE = os.path.join(BUILD, "installer", "page")
HELP_PICTURES = ["help/" + name for name in sorted(os.listdir(os.path.join(PAGE, "help")))]
# Every installed file and the file it must be a copy of.
SOURCES = {"Pyrolume.scr": SCR, "Pyrolume.html": os.path.join(PAGE, "Pyrolume.html"),
           "PyroLum.cfg": SHIPPED_SETTINGS,
           **{name: os.path.join(PAGE, name) for name in HELP_PICTURES},
           **{name: os.path.join(ASSETS, "presets", name) for name in SHIPPED_PRESETS}}
UNINSTALLER = "Uninstall.exe"
DESKTOP_KEY = r"HKCU\Control Panel\Desktop"
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pyrolume"
USER_PARAMETERS = "1.2.3.4.5.6.7.8.9.10.11.12.13.14.15."
# The user's own files: a settings file, a preset of their own, and one saved over a
# shipped preset's file.
USER_FILES = {
    "PyroLum.cfg": settings_bytes(preset_index=0, library=["<Mine>%s\n" % USER_PARAMETERS]),
    "Mine.pyl": preset_file("Mine", USER_PARAMETERS),
    "Vagary.pyl": preset_file("Vagary", USER_PARAMETERS),
}


def project_version():
    with open(os.path.join(BUILD, "CMakeCache.txt")) as f:
        return re.search(r"^CMAKE_PROJECT_VERSION:STATIC=(.*)$", f.read(), re.M).group(1)


def file_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def fixed_file_version(path):
    """The file version of a Windows program's version resource, as "a.b.c.d"."""
    data = file_bytes(path)
    at = data.find(struct.pack("<I", 0xFEEF04BD))
    if at < 0:
        return None
    most, least = struct.unpack_from("<2I", data, at + 8)
    return "%d.%d.%d.%d" % (most >> 16, most & 0xFFFF, least >> 16, least & 0xFFFF)


def unix_path(windows):
    return run_quiet(["winepath", "-u", windows]).stdout.decode().strip()


def is_short_path(windows):
    """True when every part after the drive is an 8.3 name: no spaces, nothing longer."""
    return all(re.fullmatch(r"[^ .]{1,8}(\.[^ .]{1,3})?", part)
               for part in windows.split("\\")[1:])


def preset_names(slots):
    return [slot[1:slot.index(b">")].decode("latin-1") for slot in slots]


def shipped_preset_names():
    names = []
    for name in SHIPPED_PRESETS:
        line = file_bytes(SOURCES[name]).split(b"\n")[1]
        names.append(line[1:line.index(b">")].decode("latin-1"))
    return names


class InstallerTestCase(WineTestCase):
    def setUp(self):
        super().setUp()
        self.forget_installations()
        self.addCleanup(self.forget_installations)
        self.target = os.path.join(self.install_dir, "Pyrolume")

    def forget_installations(self):
        """Nothing of ours registered, so no value of an earlier run passes for one that
        the installer under test wrote."""
        delete_registry(REG_KEY)
        delete_registry(DESKTOP_KEY, "SCRNSAVE.EXE")
        delete_registry(UNINSTALL_KEY)

    def install(self, target=None):
        args = ["/S"] + (["/D=" + windows_path(target)] if target else [])
        proc = start(INSTALLER, *args)
        self.procs.append(proc)
        self.assertEndsWithin(proc, 60)

    def uninstall(self, target):
        uninstaller = os.path.join(target, UNINSTALLER)
        proc = start(uninstaller, "/S")
        self.procs.append(proc)
        # It starts a copy of itself from the temporary directory, which can remove the
        # original, and ends; the copy removes that file last before the directory.
        self.assertEndsWithin(proc, 60)
        self.assertTrue(wait_for(lambda: not os.path.exists(uninstaller), 60),
                        "the uninstaller didn't finish")
        wait_for(lambda: not os.path.exists(target), 2)

    def assertHolds(self, path, data):
        self.assertEqual(file_bytes(path), data, path)

    def assertCopies(self, target, names):
        for name in names:
            with self.subTest(file=name):
                self.assertTrue(filecmp.cmp(os.path.join(target, name), SOURCES[name],
                                            shallow=False))


class Install(InstallerTestCase):
    def test_files_registry_values_and_versions(self):
        self.install(self.target)
        self.assertCountEqual(os.listdir(self.target), [*{name.split("/")[0] for name in SOURCES}, UNINSTALLER])
        self.assertCountEqual(os.listdir(os.path.join(self.target, "help")),
                              [os.path.basename(name) for name in HELP_PICTURES])
        self.assertEqual(len(HELP_PICTURES), len(SHIPPED_PRESETS))
        self.assertLess(sum(os.path.getsize(os.path.join(PAGE, name)) for name in HELP_PICTURES), 4 * 2**20,
                        "the help page's pictures weigh more than a few megabytes")
        self.assertCopies(self.target, SOURCES)

        directory = windows_path(self.target).rstrip("\\")
        self.assertEqual(registry_value(REG_KEY, "InstallDir"), directory)
        saver = registry_value(DESKTOP_KEY, "SCRNSAVE.EXE")
        self.assertTrue(is_short_path(saver), saver)
        self.assertTrue(os.path.samefile(unix_path(saver), os.path.join(self.target, "Pyrolume.scr")))

        version = project_version()
        entry = {"DisplayName": "Pyrolume", "DisplayVersion": version, "Publisher": "Quillmark",
                 "InstallLocation": directory, "DisplayIcon": directory + "\\Pyrolume.scr,0",
                 "UninstallString": '"%s\\%s"' % (directory, UNINSTALLER),
                 "NoModify": "0x1", "NoRepair": "0x1"}
        for name, value in entry.items():
            with self.subTest(value=name):
                self.assertEqual(registry_value(UNINSTALL_KEY, name), value)
        for program in (os.path.join(self.target, "Pyrolume.scr"), INSTALLER):
            with self.subTest(program=program):
                self.assertEqual(fixed_file_version(program), version + ".0")

    def test_without_a_directory_it_installs_into_the_local_application_data(self):
        local = run_quiet(["wine", "cmd", "/c", "echo %LOCALAPPDATA%"]).stdout.decode().strip()
        default = local + "\\Pyrolume"
        target = unix_path(default)
        # Only this test's Wine prefix has the directory; an aborted run may have left it.
        shutil.rmtree(target, ignore_errors=True)
        self.addCleanup(shutil.rmtree, target, True)
        self.install()
        self.assertEqual(registry_value(REG_KEY, "InstallDir"), default)
        self.assertCopies(target, ["Pyrolume.scr"])


class ShippedSettings(unittest.TestCase):
    def test_fill_the_screen_over_the_shipped_presets_in_the_order_windows_lists_them(self):
        fields, _, slots = read_settings(file_bytes(SHIPPED_SETTINGS))
        # Fill the screen (modeIndex 6), and the dialog's defaults: not interlaced,
        # random presets on, the first preset selected.
        self.assertEqual(fields, (6, 0, 1, 0, len(SHIPPED_PRESETS)))
        in_windows_order = sorted(SHIPPED_PRESETS, key=str.upper)
        expected = [preset_slot_text(file_bytes(SOURCES[name])) for name in in_windows_order]
        self.assertEqual([slot.rstrip(b"\0") for slot in slots], expected)


class InstalledSaver(InstallerTestCase):
    def test_a_fresh_installation_shows_bursts_at_once(self):
        self.install(self.target)
        # Started the way the system starts the current screen saver, with nothing opened
        # before.
        proc = start(registry_value(DESKTOP_KEY, "SCRNSAVE.EXE"), "/s")
        self.procs.append(proc)
        self.assertTrue(wait_for(lambda: bounding_box_of_non_black(screenshot()), 20),
                        "the screen stays black")
        self.assertIsNone(proc.poll(), "the saver ended")

    def test_configuration_dialog_opens_with_the_shipped_presets(self):
        self.install(self.target)
        proc = start(os.path.join(self.target, "Pyrolume.scr"), "/c")
        self.procs.append(proc)
        window = find_window("Configure", 30)
        self.assertIsNotNone(window, "the dialog didn't show")
        self.assertIsNotNone(wait_for_running_dialog(window), "the dialog's preview shows no running bursts")
        close_window("Configure")
        self.assertEndsWithin(proc, 20)
        # The library the dialog read from the preset files, as it stores it when closed.
        fields, _, slots = read_settings(file_bytes(os.path.join(self.target, "PyroLum.cfg")))
        self.assertEqual(fields[4], len(SHIPPED_PRESETS))
        self.assertCountEqual(preset_names(slots), shipped_preset_names())


class Upgrade(InstallerTestCase):
    def test_upgrade_keeps_the_users_files_and_renews_the_program(self):
        self.install(self.target)
        for name, data in {**USER_FILES, "Pyrolume.scr": b"older", "Pyrolume.html": b"older"}.items():
            with open(os.path.join(self.target, name), "wb") as f:
                f.write(data)
        # Run as a user runs a new version: it finds the last installation's directory.
        self.install()
        for name, data in USER_FILES.items():
            self.assertHolds(os.path.join(self.target, name), data)
        self.assertCopies(self.target, ["Pyrolume.scr", "Pyrolume.html"])


class Uninstall(InstallerTestCase):
    # user_files: left in the directory by the user; other_saver: the user chose another
    # screen saver since; later_install: the same installer run again into another
    # directory, which then owns the registry values. A settings file that differs from the
    # shipped one only at its end is the user's too.
    CASES = [
        {"user_files": USER_FILES, "other_saver": False, "later_install": False},
        {"user_files": {"PyroLum.cfg": file_bytes(SHIPPED_SETTINGS)[:-1]}, "other_saver": False,
         "later_install": False},
        {"user_files": {"PyroLum.cfg": file_bytes(SHIPPED_SETTINGS) + b"\0"}, "other_saver": False,
         "later_install": False},
        {"user_files": {}, "other_saver": False, "later_install": False},
        {"user_files": {}, "other_saver": True, "later_install": False},
        {"user_files": {}, "other_saver": False, "later_install": True},
    ]
    OTHER_SAVER = r"C:\windows\system32\other.scr"

    def test_removes_what_it_installed_and_keeps_what_the_user_made(self):
        for number, case in enumerate(self.CASES):
            with self.subTest(**{k: bool(v) for k, v in case.items()}):
                self.forget_installations()
                target = os.path.join(self.install_dir, "case%d" % number)
                self.install(target)
                for name, data in case["user_files"].items():
                    with open(os.path.join(target, name), "wb") as f:
                        f.write(data)
                if case["other_saver"]:
                    run_quiet(["wine", "reg", "add", DESKTOP_KEY, "/v", "SCRNSAVE.EXE",
                               "/t", "REG_SZ", "/d", self.OTHER_SAVER, "/f"])
                later = os.path.join(self.install_dir, "later%d" % number)
                if case["later_install"]:
                    self.install(later)
                values_before = {(key, name): registry_value(key, name) for key, name in
                                 ((REG_KEY, "InstallDir"), (UNINSTALL_KEY, "InstallLocation"),
                                  (DESKTOP_KEY, "SCRNSAVE.EXE"))}

                self.uninstall(target)

                if case["user_files"]:
                    self.assertCountEqual(os.listdir(target), case["user_files"])
                    for name, data in case["user_files"].items():
                        self.assertHolds(os.path.join(target, name), data)
                else:
                    self.assertFalse(os.path.exists(target), "the empty directory stayed")
                kept = {(REG_KEY, "InstallDir"): case["later_install"],
                        (UNINSTALL_KEY, "InstallLocation"): case["later_install"],
                        (DESKTOP_KEY, "SCRNSAVE.EXE"): case["other_saver"] or case["later_install"]}
                for (key, name), stays in kept.items():
                    self.assertEqual(registry_value(key, name),
                                     values_before[key, name] if stays else None, name)


if __name__ == "__main__":
    unittest.main()
