"""The files the dialog writes and reads, whoever writes beside it. Two dialogs of two Wine
prefixes (two users of one installation directory) closing at once leave exactly one
writer's settings file, byte for byte. A settings file that is a link stays a link and
the file it names gets the settings. A save ended before its rename leaves its temporary
file, which the next save removes. Preset files whose names the code page can't hold
are read like any other."""
import os
import shutil
import subprocess
import tempfile
import unittest

from harness import (CONFIGURE, HELPERS, REG_KEY, SCR, TOP, DialogTestCase, end_faulting_programs,
                     preset_file, read_settings, run_quiet, set_install_dir, settings_bytes,
                     wait_exit, wait_for, windows_path)

PRESETS = {"Aster": "172.74.82.79.56.64.0.5.1.28.103.108.3.180.180.",
           "Borealis": "2.118.136.20.179.73.35.14.9.1.157.43.2.324.1.",
           "Cinder": "10.247.10.247.2.247.21.3.7.3.124.38.2.180.180."}
# Two settings files that the two writers read, so that what each writes is its own.
FIRST = settings_bytes(mode_index=1, current=PRESETS["Aster"], reserved=b"A" * 1020)
SECOND = settings_bytes(mode_index=4, interlaced=1, current=PRESETS["Cinder"], reserved=b"B" * 1020)


def setUpModule():
    end_faulting_programs()


def second_prefix(test):
    """The environment of a second Wine prefix, as a second user has one, with a Wine
    server of its own for the test's time; it shares drive C: with the first."""
    prefix = tempfile.mkdtemp(prefix=os.environ["WINEPREFIX"] + ".second.")
    test.addCleanup(shutil.rmtree, prefix, True)
    subprocess.run([os.path.join(TOP, "tests", "win32", "share-prefix"), os.environ["WINEPREFIX"], prefix],
                   check=True)
    env = dict(os.environ, WINEPREFIX=prefix)
    subprocess.run(["wineserver", "-p"], env=env, check=True)
    test.addCleanup(subprocess.run, ["wineserver", "-k"], env=env, check=False)
    return env


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def temporaries(directory):
    return [name for name in os.listdir(directory) if name.endswith(".tmp")]


def visible_dialogs():
    found = run_quiet(["xdotool", "search", "--onlyvisible", "--name", "^Configure$"])
    return len(found.stdout.split())


def temporary_pattern_found(directory):
    return [name for name in temporaries(directory) if ".~" in name]


class FileWriters(DialogTestCase):
    def setUp(self):
        super().setUp()
        self.write_presets(PRESETS, PRESETS["Aster"])

    def settings_path(self):
        return os.path.join(self.install_dir, "PyroLum.cfg")

    def put_settings(self, data, path=None):
        with open(path or self.settings_path(), "wb") as f:
            f.write(data)

    def start_in(self, env):
        proc = subprocess.Popen(["wine", SCR, "/c"],
                                env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        self.procs.append(proc)
        return proc

    def close_in(self, env):
        return subprocess.Popen(["wine", os.path.join(HELPERS, "close-window.exe"), CONFIGURE], env=env,
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)

    def test_two_prefixes_closing_at_once_leave_one_whole_file(self):
        second = second_prefix(self)
        subprocess.run(["wine", "reg", "add", REG_KEY, "/v", "InstallDir", "/t", "REG_SZ", "/d",
                        windows_path(self.install_dir).rstrip("\\"), "/f"], env=second,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       check=False)
        first = dict(os.environ)

        def open_with(env, data, count):
            self.put_settings(data)
            proc = self.start_in(env)
            self.assertTrue(wait_for(lambda: visible_dialogs() == count, 30), "the dialog didn't show")
            return proc

        # What each writes when it is the only one.
        written = []
        for env, data in ((first, FIRST), (second, SECOND)):
            proc = open_with(env, data, 1)
            self.close_in(env).wait(30)
            self.assertEqual(wait_exit(proc, 20), 0)
            written.append(read_bytes(self.settings_path()))
        self.assertNotEqual(written[0], written[1])
        self.assertEqual(len(read_settings(written[0])[2]), len(PRESETS))

        for round in range(30):
            procs = [open_with(first, FIRST, 1), open_with(second, SECOND, 2)]
            closers = [self.close_in(first), self.close_in(second)]
            for closer in closers:
                closer.wait(30)
            self.assertEqual([wait_exit(proc, 20) for proc in procs], [0, 0])
            result = read_bytes(self.settings_path())
            self.assertIn(result, written, "round %d left a file of neither writer" % round)
            self.assertEqual(temporaries(self.install_dir), [])

    def test_a_linked_settings_file_stays_a_link_and_its_file_gets_the_settings(self):
        elsewhere = tempfile.mkdtemp(prefix="pyrolume-e2e-linked-")
        self.addCleanup(shutil.rmtree, elsewhere, True)
        real = os.path.join(elsewhere, "settings.cfg")
        self.put_settings(FIRST, real)
        os.symlink(real, self.settings_path())
        self.close_dialog(self.open_dialog())
        self.assertEqual(os.readlink(self.settings_path()), real)
        fields, current, slots = read_settings(read_bytes(real))
        self.assertEqual(fields[:2], (1, 0))
        self.assertEqual(len(slots), len(PRESETS), "the dialog's library reached the linked file")
        self.assertEqual(os.listdir(elsewhere), ["settings.cfg"])
        self.assertEqual(temporaries(self.install_dir), [])

    def test_a_save_ended_before_its_rename_leaves_litter_that_the_next_save_removes(self):
        shim = os.path.join(tempfile.mkdtemp(prefix="pyrolume-e2e-shim-"), "kill-before-rename.so")
        self.addCleanup(shutil.rmtree, os.path.dirname(shim), True)
        subprocess.run(["gcc", "-m32", "-shared", "-fPIC", "-nostdlib", "-O2", "-o", shim,
                        os.path.join(os.path.dirname(__file__), "kill-before-rename.c")], check=True)
        self.put_settings(FIRST)
        proc = self.start_in(dict(os.environ, LD_PRELOAD=shim))
        self.assertTrue(wait_for(lambda: visible_dialogs() == 1, 30), "the dialog didn't show")
        self.close_in(os.environ).wait(30)
        self.assertNotEqual(wait_exit(proc, 20), 0, "the save wasn't ended")
        left = temporary_pattern_found(self.install_dir)
        self.assertEqual(len(left), 1)
        self.assertTrue(left[0].startswith("PyroLum.cfg.~"))
        self.assertGreater(os.path.getsize(os.path.join(self.install_dir, left[0])), 0)
        self.assertEqual(read_bytes(self.settings_path()), FIRST, "the old file stays whole")

        self.close_dialog(self.open_dialog())
        self.assertEqual(temporaries(self.install_dir), [])
        self.assertEqual(len(read_settings(read_bytes(self.settings_path()))[2]), len(PRESETS))

    def test_preset_files_whose_names_the_code_page_lacks_are_read(self):
        names = {"\u65e5\u672c.pyl".encode(): "Nihon", b"caf\xe9.pyl": "Latin"}
        for file_name, preset in names.items():
            with open(os.path.join(os.fsencode(self.install_dir), file_name), "wb") as f:
                f.write(preset_file(preset, PRESETS["Borealis"]))
        self.close_dialog(self.open_dialog())
        slots = read_settings(read_bytes(self.settings_path()))[2]
        read = sorted(slot[1:slot.index(b">")].decode() for slot in slots)
        self.assertEqual(read, sorted([*PRESETS, *names.values()]))

    def test_an_installation_directory_whose_name_the_code_page_lacks_is_used(self):
        self.addCleanup(shutil.rmtree, self.install_dir, True)
        self.install_dir = os.path.join(self.install_dir, "\u65e5\u672c")
        os.mkdir(self.install_dir)
        set_install_dir(self.install_dir)
        self.write_presets(PRESETS, PRESETS["Cinder"])
        self.put_settings(FIRST)
        self.close_dialog(self.open_dialog())
        fields, current, slots = read_settings(read_bytes(self.settings_path()))
        self.assertEqual(fields[0], 1)
        self.assertEqual(len(slots), len(PRESETS))
        self.assertEqual(temporaries(self.install_dir), [])


if __name__ == "__main__":
    unittest.main()
