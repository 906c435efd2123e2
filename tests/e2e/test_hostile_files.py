"""Damaged and hostile files fed to the real program. The saver, whatever settings file
it finds, shows bursts until a key ends it (those of a fresh installation when the file
is unusable), and never writes; the dialog, whatever
preset files and settings file it finds, opens, and when closed writes a sound settings
file that holds only what it read correctly, leaving the preset files as they were.
Either way nothing faults: no crash dialog, no fault report, exit code 0."""
import hashlib
import os
import random
import re
import shutil
import struct
import tempfile
import time
import unittest

from harness import (UNSAVED_SETTINGS, WineTestCase, bounding_box_of_non_black, close_window,
                     crash_signs, directory_snapshot, end_faulting_programs, find_window,
                     message_text, preset_file, preset_slot_text, screenshot, set_install_dir,
                     settings_bytes, stop, visible_window_names, wait_exit, xdotool)

SAVER = "PYl"
CONFIGURE = "Configure"
INT_MAX, INT_MIN = 2**31 - 1, -2**31
VAGARY = "172.74.82.79.56.64.0.5.1.28.103.108.3.180.180."
# Values at and beyond every limit: ranges and divisors below 1, coreTime 0, the ends of
# the integers, huge radii and speeds, a burst every step.
EXTREME = "2147483647.-5.-2147483648.0.99999.1.7.2147483647.-3.-1.-5.0.-2147483647.0.0."
EXTREME_AS_READ = "2147483647.1.-2147483648.1.99999.1.7.2147483647.-3.-1.-5.0.-2147483647.1.1."
HOSTILE_PARAMETERS = (EXTREME, "0.0.0.0.0.0.100000.100000.2147483647.2147483647.0.0.0.1.1.",
                      "-1.-1.-1.-1.-1.-1.-2147483648.-1.-2147483648.6.-2147483648.-2147483648.-1."
                      "-2147483648.-2147483648.", "", "1.2.3")
# Three presets of different values: the library of the saver's settings files and the
# preset files of the dialog.
PRESETS = {"Aster": VAGARY, "Borealis": "2.118.136.20.179.73.35.14.9.1.157.43.2.324.1.",
           "Cinder": "10.247.10.247.2.247.21.3.7.3.124.38.2.180.180."}
LIBRARY = ["<%s>%s\n" % preset for preset in PRESETS.items()]
PARAMETERS_LINE = re.compile(rb"<currr>(-?\d+\.){15}\n")


def setUpModule():
    end_faulting_programs()


def seeded_bytes(seed, size):
    return random.Random(seed).randbytes(size)


def parts_of(data):
    """Where the readers find each part of a settings file: the ends of the two lines,
    of the record and of the current-parameters line."""
    header = data.index(b"\n") + 1
    version = data.index(b"\n", header) + 1
    record = version + 1040
    return header, version, record, data.index(b"\n", record) + 1


def record_bytes(data):
    """The record as a reader takes it: the 1040 bytes after the second line feed, or
    None when the file ends before they are complete."""
    first = data.find(b"\n")
    second = data.find(b"\n", first + 1) if first >= 0 else -1
    record = data[second + 1:second + 1041] if second >= 0 else b""
    return record if len(record) == 1040 else None


def parameters_of(text):
    """The parameter string after the first ">" of a well-formed preset text."""
    return text[text.index(b">") + 1:].rstrip(b"\n")


class HostileFilesCase(WineTestCase):
    """One program start, watched for every sign of a fault."""

    def put(self, name, data):
        """Writes a file of the installation directory; None makes a directory of it,
        with a preset file inside, so that no rename can replace it either."""
        path = os.path.join(self.install_dir, name)
        if data is None:
            os.mkdir(path)
            with open(os.path.join(path, "inside.pyl"), "wb") as f:
                f.write(preset_file("Inside", VAGARY))
        else:
            with open(path, "wb") as f:
                f.write(data)

    def empty_install_dir(self):
        for entry in os.listdir(self.install_dir):
            path = os.path.join(self.install_dir, entry)
            if os.path.isdir(path):
                shutil.rmtree(path)
            else:
                os.remove(path)

    def settings_file(self):
        with open(os.path.join(self.install_dir, "PyroLum.cfg"), "rb") as f:
            return f.read()

    def run_program(self, switch, caption, seconds, end):
        """Starts the program, lets it run, ends it with end(), and checks that it showed
        only its own window all along and ended cleanly. Gives the screen as it was
        before the end."""
        with tempfile.TemporaryFile() as errors:
            proc = self.scr(switch, stderr=errors)
            try:
                shown = find_window(caption, 30) is not None
                if shown:
                    time.sleep(seconds)
                running = proc.poll() is None
                windows = set(visible_window_names())
                picture = screenshot()
                if running:
                    end()
                code = wait_exit(proc, 20)
            finally:
                stop(proc)
            errors.seek(0)
            self.assertEqual(crash_signs(errors.read().decode(errors="replace")), [])
        self.assertEqual(windows, {caption}, "other windows than the program's own showed")
        self.assertEqual(code, 0)
        self.assertTrue(shown, "the window didn't show")
        self.assertTrue(running, "the program ended by itself")
        return picture

    def run_saver(self):
        return self.run_program("/s", SAVER, 1.5, lambda: xdotool("key", "space"))

    def run_dialog(self, unsaved=False):
        """Runs the dialog and closes it; unsaved: its settings file can't be written,
        which a message says before the dialog goes."""
        def end():
            close_window(CONFIGURE)
            if unsaved:
                self.assertIn(UNSAVED_SETTINGS, message_text() or "", "no message of the unsaved settings")
                xdotool("key", "Return")
        self.run_program("/c", CONFIGURE, 1.5, end)

    def assertSoundSettings(self, data):
        """A settings file as the dialog writes it, parsed: (fields, reserved, current
        parameters, slot texts)."""
        head = b"^Z Pyrolume config file.\nVersion1\n"
        self.assertEqual(data[:len(head)], head)
        _, version, record, line = parts_of(data)
        fields = struct.unpack("<5i", data[version:version + 20])
        self.assertRegex(data[record:line], PARAMETERS_LINE)
        block = data[line:]
        self.assertEqual(len(block), 255 * fields[4])
        self.assertLessEqual(fields[4], 128)
        slots = [block[i:i + 255] for i in range(0, len(block), 255)]
        for slot in slots:
            self.assertIn(b"\0", slot)
        return (fields, data[version + 20:record], data[record + len(b"<currr>"):line - 1],
                [slot.split(b"\0")[0] for slot in slots])


GOOD = settings_bytes(mode_index=0, random_preset=1, preset_index=1, library=LIBRARY)
HEADER, VERSION, RECORD, LINE = parts_of(GOOD)


def with_fields(**fields):
    fields.setdefault("mode_index", 0)
    fields.setdefault("library", LIBRARY)
    return settings_bytes(**fields)


def long_lines(**fields):
    """A settings file whose header and version lines are 100 kB long."""
    data = with_fields(**fields)
    return b"^" * 100000 + b"\n" + b"V" * 100000 + data[VERSION - 1:]


FULL_LIBRARY = [("<Full%d>%s" % (k, VAGARY)).ljust(255, "9") for k in range(128)]
TEN_MEGABYTES = (settings_bytes(mode_index=1, random_preset=1, preset_index=100, preset_count=50000) +
                 seeded_bytes(1, 10 * 2**20))

# Settings files for the saver: (what it is, its bytes or None for a directory, whether
# the saver must take it for no file and start as a fresh installation does, because the
# file ends inside the record or a line before it runs on).
SAVER_CASES = [
    ("empty", b"", True),
    ("cut inside the header line", GOOD[:5], True),
    ("cut after the header line", GOOD[:HEADER], True),
    ("cut inside the version line", GOOD[:HEADER + 4], True),
    ("cut before the record", GOOD[:VERSION], True),
    ("cut inside the record's fields", GOOD[:VERSION + 10], True),
    ("cut inside the reserved bytes", GOOD[:RECORD - 1], True),
    ("cut after the record", GOOD[:RECORD], False),
    ("cut inside the current-parameters line", GOOD[:RECORD + 20], False),
    ("cut before the line feed of the current-parameters line", GOOD[:LINE - 1], False),
    ("cut before the library", GOOD[:LINE], False),
    ("cut inside the first slot", GOOD[:LINE + 100], False),
    ("cut inside the last slot", GOOD[:-1], False),
    ("presetCount 2^31-1 over three slots", with_fields(random_preset=1, preset_count=INT_MAX), False),
    ("128 slots without zero bytes, presetIndex 127",
     with_fields(random_preset=1, preset_index=127, library=FULL_LIBRARY), False),
    ("a 10 MB file claiming 50000 slots", TEN_MEGABYTES, False),
    ("a 100 kB current-parameters line", with_fields(current=VAGARY + "7" * 100000), False),
    ("100 kB header and version lines", long_lines(random_preset=1), True),
    ("64 kB of random bytes", seeded_bytes(2, 65536), False),
    ("a random record, line and library", b"x\ny\n" + seeded_bytes(3, 4000), False),
    ("presetCount -1 with random presets",
     with_fields(random_preset=1, preset_index=0, preset_count=-1), False),
    ("presetCount and presetIndex -2^31", with_fields(preset_index=INT_MIN, preset_count=INT_MIN), False),
    ("presetIndex one past the slots", with_fields(preset_index=3), False),
    ("presetIndex 2^31-1", with_fields(preset_index=INT_MAX), False),
    ("presetIndex -2", with_fields(preset_index=-2), False),
    ("presetCount 0 with random presets", with_fields(random_preset=1, library=()), False),
    ("modeIndex 99, interlaced 7, randomPreset -1",
     with_fields(mode_index=99, interlaced=7, random_preset=-1), False),
    ("modeIndex -2^31", with_fields(mode_index=INT_MIN), False),
    ("modeIndex 5 with extreme current parameters", with_fields(mode_index=5, current=EXTREME), False),
    ("a library of extreme presets picked at random",
     with_fields(random_preset=1, preset_index=0,
                 library=["<H%d>%s" % (k, p) for k, p in enumerate(HOSTILE_PARAMETERS)]), False),
    ("PyroLum.cfg is a directory", None, True),
]


class SaverWithDamagedSettings(HostileFilesCase):
    def test_runs_ends_on_a_key_and_writes_nothing(self):
        for name, data, unusable in SAVER_CASES:
            with self.subTest(name):
                self.empty_install_dir()
                self.put("PyroLum.cfg", data)
                before = directory_snapshot(self.install_dir)
                shown = self.run_saver()
                self.assertEqual(directory_snapshot(self.install_dir), before, "the saver wrote")
                if unusable:
                    self.assertIsNotNone(bounding_box_of_non_black(shown), "no bursts without usable settings")


PRESET_HEADER = b"Pyrolume preset.Version 1.0\n"
# Preset files of every damaged shape, and a directory that looks like one; all but the
# directory and the file whose first line runs on are read, each into one slot.
HOSTILE_PRESETS = {
    "long second line.pyl": PRESET_HEADER + b"<Long>" + b"1." * 200 + b"\n\n",
    "huge second line.pyl": PRESET_HEADER + b"<Huge>" + b"7." * 50000 + b"\n",
    "long first line.pyl": b"P" * 100000 + b"\n<After a long line>" + VAGARY.encode() + b"\n",
    "no bracket.pyl": PRESET_HEADER + b"NoBracket" + VAGARY.encode() + b"\n",
    "binary.pyl": b"\xff\xfe\x00\r\n<Bin\x01\xff\r>" + bytes(range(11, 200)) + b"\0after zero\n",
    "random.pyl": seeded_bytes(4, 4096),
    "empty.pyl": b"",
    "one line.pyl": PRESET_HEADER[:-1],
    "no line feed.pyl": PRESET_HEADER + b"<NoFeed>" + VAGARY.encode(),
    "extreme.pyl": preset_file("Extreme", EXTREME),
    "huge speed.pyl": preset_file("Huge speed", HOSTILE_PARAMETERS[1]),
    "plain.pyl": preset_file("Plain", VAGARY),
    "x.pyl": None,
}


class DialogWithHostilePresetFiles(HostileFilesCase):
    def test_reads_each_file_into_a_bounded_slot_and_leaves_them_alone(self):
        for name, data in HOSTILE_PRESETS.items():
            self.put(name, data)
        before = directory_snapshot(self.install_dir)
        self.run_dialog()
        written = self.settings_file()
        fields, _, _, slots = self.assertSoundSettings(written)
        self.assertCountEqual(slots, [preset_slot_text(d) for d in HOSTILE_PRESETS.values()
                                      if d is not None and preset_slot_text(d) is not None])
        # Random presets are on by default, and each pick shows in the list.
        self.assertEqual(fields[2], 1)
        self.assertIn(fields[3], range(len(slots)))
        before["PyroLum.cfg"] = hashlib.sha256(written).hexdigest()
        self.assertEqual(directory_snapshot(self.install_dir), before)

        # The saver picks among the same texts at random.
        self.run_saver()
        self.assertEqual(self.settings_file(), written)

    def test_more_than_128_files_fill_the_library_and_no_more(self):
        files = {"p%03d.pyl" % k: preset_file("p%03d" % k, "%d.%s" % (k, VAGARY.split(".", 1)[1]))
                 for k in range(140)}
        for name, data in files.items():
            self.put(name, data)
        self.run_dialog()
        fields, _, current, slots = self.assertSoundSettings(self.settings_file())
        self.assertEqual(fields[4], 128)
        self.assertEqual(len(set(slots)), 128)
        self.assertLessEqual(set(slots), {preset_slot_text(d) for d in files.values()})
        self.assertIn(current, {parameters_of(s) for s in slots})


DIALOG_PRESETS = {name + ".pyl": preset_file(name, parameters) for name, parameters in PRESETS.items()}
RESERVED = seeded_bytes(5, 1020)
ANY_SLOT = "a slot picked at random"
# 640x480, not interlaced, random presets on; the current parameters are a random pick's.
DEFAULTS = ((3, 0, 1, ANY_SLOT, 3), None)


def slot_parameters(k):
    return lambda slots: parameters_of(slots[k])


# Settings files for the dialog: (what it is, its bytes or None for a directory, the
# fields it writes back, and its current parameters as a function of the slots written,
# whether it keeps the reserved bytes it read).
DIALOG_CASES = [
    ("empty", b"", DEFAULTS, False),
    ("cut inside the record", GOOD[:VERSION + 10], DEFAULTS, False),
    ("PyroLum.cfg is a directory", None, None, False),
    # No list entry and no current-parameters line: the preset file read last stays.
    ("modeIndex 99 and presetIndex 99",
     settings_bytes(mode_index=99, interlaced=1, preset_index=99, current=EXTREME, reserved=RESERVED),
     ((-1, 1, 0, -1, 3), slot_parameters(-1)), True),
    ("a 100 kB current-parameters line of extreme values",
     settings_bytes(mode_index=2, current=EXTREME + "9" * 100000, reserved=RESERVED),
     ((2, 0, 0, -1, 3), lambda slots: EXTREME_AS_READ.encode()), True),
    ("100 kB header and version lines",
     long_lines(mode_index=5, interlaced=1, preset_index=1, current=EXTREME, reserved=RESERVED),
     DEFAULTS, False),
    ("random bytes", b"x\ny\n" + seeded_bytes(6, 3000), None, True),
]


class DialogWithDamagedSettings(HostileFilesCase):
    def test_opens_with_defaults_for_what_it_could_not_read_and_writes_a_sound_file(self):
        for name, data, expected, keeps_reserved in DIALOG_CASES:
            with self.subTest(name):
                self.empty_install_dir()
                for preset, preset_data in DIALOG_PRESETS.items():
                    self.put(preset, preset_data)
                self.put("PyroLum.cfg", data)
                before = directory_snapshot(self.install_dir)
                self.run_dialog(unsaved=data is None)
                after = directory_snapshot(self.install_dir)
                if data is None:
                    # Nothing can take the directory's place; it stays as it was.
                    self.assertEqual(after, before)
                    continue
                del after["PyroLum.cfg"], before["PyroLum.cfg"]
                self.assertEqual(after, before, "a preset file changed")
                fields, reserved, current, slots = self.assertSoundSettings(self.settings_file())
                self.assertCountEqual(slots, [preset_slot_text(d) for d in DIALOG_PRESETS.values()])
                self.assertEqual(reserved, record_bytes(data)[20:] if keeps_reserved else bytes(1020))
                if expected is None:
                    continue
                stored, current_of = expected
                if stored[3] == ANY_SLOT:
                    self.assertIn(fields[3], range(len(slots)))
                    fields = fields[:3] + (ANY_SLOT,) + fields[4:]
                self.assertEqual(fields, stored)
                if current_of:
                    self.assertEqual(current, current_of(slots))


class UnusableInstallationDirectory(HostileFilesCase):
    def test_neither_mode_faults_or_writes_where_no_file_can_be(self):
        self.put("a file", b"not a directory")
        for name in ("a file", "missing"):
            with self.subTest(name):
                set_install_dir(os.path.join(self.install_dir, name))
                before = directory_snapshot(self.install_dir)
                self.assertIsNotNone(bounding_box_of_non_black(self.run_saver()), "no bursts without settings")
                self.run_dialog(unsaved=True)
                self.assertEqual(directory_snapshot(self.install_dir), before)


if __name__ == "__main__":
    unittest.main()
