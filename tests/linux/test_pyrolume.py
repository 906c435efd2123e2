"""pyrolume, the XScreenSaver module, on the display that scripts/test started: the
windows it draws into, what it shows there, how it ends, and its settings-dialog
description."""
import contextlib
import glob
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree
from unittest import mock

TOP = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(TOP, "tests", "e2e"))
from harness import (ENDLESS_KINDS, SCREEN_H, SCREEN_W, bounding_box_of_non_black,  # noqa: E402
                     find_window, make_endless_file, preset_file, save_screenshot, screenshot,
                     settings_bytes, wait_exit, wait_for, window_geometry)

BUILD = os.environ.get("PYROLUME_NATIVE_BUILD", os.path.join(TOP, "build", "native"))
PYROLUME = os.path.join(BUILD, "linux", "pyrolume")
RENDER = os.path.join(BUILD, "tools", "pyrolume-render")
TEST_WINDOW = os.path.join(BUILD, "tests", "linux", "pyrolume-test-window")
XML = os.path.join(TOP, "linux", "pyrolume.xml")
MAN_PAGE = os.path.join(TOP, "linux", "pyrolume.6x")
# Screenshots worth looking at are kept here.
SHOTS = os.environ.get("PYROLUME_LINUX_SHOTS", os.path.join(BUILD, "tests", "linux", "shots"))

# Still, bright particles on rings of every radius up to beyond the corners, all out of
# the core at once and never fading: the picture fills right up to its edges.
FILL = "200.50.200.50.200.50.0.700.0.0.100000.100000.0.180.180."
VAGARY_SLOT = 2
PICTURE_SIZES = {0: (320, 240), 1: (400, 300), 2: (512, 384), 3: (640, 480), 4: (800, 600),
                 5: (1024, 768)}   # by modeIndex
GREY = (0x40, 0x40, 0x40)   # the test window's own background


def region(shot, left, top, width, height):
    """The rgb bytes of a rectangle of a screenshot, row after row."""
    w, _, data = shot
    return b"".join(data[((top + y) * w + left) * 3:((top + y) * w + left + width) * 3]
                    for y in range(height))


def raw_to_rgb(raw, width, height):
    """A picture as pyrolume-render dumps it (32-bit words, bottom line first) as the
    screen shows it: rgb bytes, top line first."""
    rows = []
    for y in reversed(range(height)):
        line = raw[y * width * 4:(y + 1) * width * 4]
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
        rows.append(bytes(rgb))
    return rows


def stretched(rows, width, height, to_width, to_height):
    """Rows of rgb bytes scaled by dropping or repeating whole rows and columns."""
    out = []
    for y in range(to_height):
        row = rows[y * height // to_height]
        out.append(b"".join(row[(x * width // to_width) * 3:(x * width // to_width) * 3 + 3]
                            for x in range(to_width)))
    return b"".join(out)


def centred_on_black(rows, width, height, area_width, area_height):
    """An area_width x area_height rgb area, black, with the picture's middle at its
    middle (offsets truncated toward zero, as the saver computes them)."""
    offset_x = int((area_width - width) / 2)
    offset_y = int((area_height - height) / 2)
    area = bytearray(area_width * area_height * 3)
    for y in range(max(0, offset_y), min(area_height, offset_y + height)):
        left = max(0, offset_x)
        right = min(area_width, offset_x + width)
        row = rows[y - offset_y]
        area[(y * area_width + left) * 3:(y * area_width + right) * 3] = \
            row[(left - offset_x) * 3:(right - offset_x) * 3]
    return bytes(area)


def render(*args):
    """The display or working picture pyrolume-render makes, as raw bytes."""
    with tempfile.TemporaryDirectory() as work:
        dump = os.path.join(work, "picture.raw")
        subprocess.run([RENDER, *args, dump], check=True, timeout=60)
        with open(dump, "rb") as f:
            return f.read()


def read_up_to(stream, text, timeout):
    """Reads the stream up to a line that holds text; False if none comes within timeout
    seconds. Reads the file descriptor itself, so that nothing waits in a buffer."""
    end = time.monotonic() + timeout
    line = b""
    while time.monotonic() < end:
        if not select.select([stream], [], [], max(0, end - time.monotonic()))[0]:
            break
        byte = os.read(stream.fileno(), 1)
        if not byte:
            break
        line = b"" if byte == b"\n" else line + byte
        if text.encode() in line:
            return True
    return False


def differing_pixels(a, b):
    return sum(1 for k in range(0, min(len(a), len(b)), 3) if a[k:k + 3] != b[k:k + 3])


@contextlib.contextmanager
def private_display(depth=24, *options, size=(SCREEN_W, SCREEN_H)):
    """A display of its own (private_server), set as DISPLAY for the block."""
    with private_server(depth, *options, size=size) as (_, display):
        yield display


@contextlib.contextmanager
def private_server(depth=24, *options, size=(SCREEN_W, SCREEN_H)):
    """The X server of a display of its own and the display, its screen of that depth
    and size, with the server's options, set as DISPLAY for the block. Xvfb picks a free number itself and says it
    once it accepts clients, so the server answering there is this one: a number judged
    free by its lock files may belong to a server another program (another root, whose
    /tmp isn't ours) started, since X's abstract sockets are shared machine-wide."""
    read_end, write_end = os.pipe()
    # -noreset: a server that resets when its last client leaves drops those that connect
    # meanwhile.
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx%d" % (*size, depth),
                             "-nolisten", "tcp", "-noreset", *options],
                            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        # An Xvfb that fails ends and closes the pipe, which ends the read.
        with os.fdopen(read_end, "rb") as said:
            read_end = None
            number = said.readline().strip().decode() if select.select([said], [], [], 30)[0] else ""
        if not number:
            raise RuntimeError("no Xvfb started")
        display = ":" + number
        with mock.patch.dict(os.environ, DISPLAY=display):
            yield xvfb, display
    finally:
        if read_end is not None:
            os.close(read_end)
        if xvfb.poll() is None:
            xvfb.terminate()
        xvfb.wait(timeout=10)


def as_read_back(rgb, bits):
    """rgb bytes as a screenshot reads them back from a screen of bits a colour: each
    value widened to those bits as pyrolume writes it (its top bits, or its bits
    repeated), then scaled back to 0..255 with the fraction dropped."""
    out = bytearray(rgb)
    for channel, count in enumerate(bits):
        table = bytearray()
        for value in range(256):
            widened = int(("{:08b}".format(value) * 2)[:count], 2)
            table.append(widened * 255 // ((1 << count) - 1))
        out[channel::3] = out[channel::3].translate(bytes(table))
    return bytes(out)


class TestWindow:
    """A window made by someone else, as XScreenSaver's settings dialog makes one."""

    def __init__(self, width, height, depth=None):
        self.proc = subprocess.Popen([TEST_WINDOW, str(width), str(height), *([str(depth)] if depth else [])],
                                     stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True)
        self.id = self.proc.stdout.readline().strip()

    def command(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline().strip()
        if answer != "done":
            assert self.proc.stdout.readline().strip() == "done"
        return answer

    def pixel(self, x, y):
        """The window's pixel value at (x, y), as the server holds it."""
        return int(self.command("pixel %d %d" % (x, y)), 16)

    def close(self):
        if self.proc.poll() is None:
            self.proc.stdin.close()
            self.proc.wait(timeout=10)
            self.proc.stdout.close()


def ask_to_close(window):
    subprocess.run([TEST_WINDOW, "close", window], check=True, timeout=10)


class PyrolumeTestCase(unittest.TestCase):
    def setUp(self):
        # What an earlier test drew on the root window stays there (the server never
        # resets): each test starts from a black screen.
        subprocess.run(["xsetroot", "-solid", "black"], check=True, timeout=10)
        self.work = tempfile.mkdtemp(prefix="pyrolume-linux-")
        # The user's own preset files stay out of the tests.
        self.env = dict(os.environ, XDG_DATA_HOME=os.path.join(self.work, "data"))
        self.env.pop("XSCREENSAVER_WINDOW", None)
        self.procs = []
        self.windows = []
        os.makedirs(SHOTS, exist_ok=True)

    def tearDown(self):
        for p in self.procs:
            if p.poll() is None:
                p.kill()
                p.wait(timeout=10)
            p.stdout.close()
            p.stderr.close()
        for w in self.windows:
            w.close()
        shutil.rmtree(self.work, ignore_errors=True)

    def pyrolume(self, *args, env=None):
        p = subprocess.Popen([PYROLUME, *args], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, env=env or self.env, text=True)
        self.procs.append(p)
        return p

    def make_window(self, width, height, depth=None):
        w = TestWindow(width, height, depth)
        self.windows.append(w)
        return w

    def preset_dir(self, **presets):
        """A preset directory holding one file per name=parameters."""
        directory = os.path.join(self.work, "presets")
        os.makedirs(directory, exist_ok=True)
        for name, parameters in presets.items():
            with open(os.path.join(directory, name + ".pyl"), "wb") as f:
                f.write(preset_file(name, parameters))
        return directory

    def settings_file(self, **fields):
        path = os.path.join(self.work, "PyroLum.cfg")
        with open(path, "wb") as f:
            f.write(settings_bytes(**fields))
        return path

    def assertEndsWith(self, proc, code, seconds=5):
        self.assertEqual(code, wait_exit(proc, seconds), proc.args)

    def assertStops(self, proc, sig=signal.SIGTERM):
        """The daemon's way to stop a module: the module ends by the signal, as
        every other module does."""
        proc.send_signal(sig)
        self.assertEndsWith(proc, -sig)

    def assertRuns(self, proc, seconds=1.0):
        if wait_exit(proc, seconds) is not None:
            self.fail("ended early: %s" % proc.stderr.read())

    def assertShows(self, expected, left, top, width, height, what, timeout=20, bits=(8, 8, 8), stopped=None):
        """Waits until the screen's rectangle holds exactly the expected bytes, as a
        screen of bits a colour shows them. stopped: a pyrolume run with -steps and
        -verbose, whose last picture is to be compared: once it says it is shown, what
        the screen holds is the answer, so a wrong picture fails at once."""
        expected = as_read_back(expected, bits)
        if stopped:
            self.assertTrue(read_up_to(stopped.stderr, "pyrolume: stopped after", 30), "the bursts never stopped")
            timeout = 2   # for a repaint after a late exposure only

        def shown():
            return region(screenshot(), left, top, width, height)
        if not wait_for(lambda: shown() == expected, timeout, 0.3):
            shown = shown()
            save_screenshot(os.path.join(SHOTS, what + ".png"))
            self.fail("%s: %d of %d pixels differ" % (what, differing_pixels(shown, expected),
                                                       width * height))


class Modes(PyrolumeTestCase):
    def test_a_window_of_its_own_shows_bursts_and_ends_when_it_is_closed(self):
        proc = self.pyrolume("-window")
        window = find_window("Pyrolume", 10)
        self.assertIsNotNone(window, "no window called Pyrolume")
        x, y, width, height = window_geometry(window)
        self.assertEqual((640, 480), (width, height))
        def burst():
            shot = screenshot()
            box = bounding_box_of_non_black(shot)
            return (shot, box) if box and box[2] - box[0] > 100 else None
        shown = wait_for(burst, 20)
        self.assertIsNotNone(shown, "no burst")
        self.assertIsNone(proc.poll(), "ended early")
        first, box = shown
        save_screenshot(os.path.join(SHOTS, "window.png"))
        self.assertGreaterEqual(box[0], x)
        self.assertLess(box[2], x + width)
        self.assertLess(box[3], y + height)
        self.assertTrue(wait_for(lambda: region(first, x, y, width, height) !=
                                 region(screenshot(), x, y, width, height), 10), "the picture stands still")
        ask_to_close(window)
        self.assertEndsWith(proc, 0)

    def test_a_preset_text_or_a_passed_on_preset_file_is_the_preset_in_force(self):
        # Quick bursts in red only, and in blue only from a file outside the preset places.
        red = "<Red by Ann>200.55.0.1.0.1.0.5.1.28.4.108.3.180.180."
        downloads = os.path.join(self.work, "Downloads")
        os.makedirs(downloads)
        blue = os.path.join(downloads, "Blue.pyl")
        with open(blue, "wb") as f:
            f.write(preset_file("Blue by Ann", "0.1.0.1.200.55.0.5.1.28.4.108.3.180.180."))
        for preset, channel in ((red, 0), (blue, 2)):
            with self.subTest(preset=preset):
                proc = self.pyrolume("-window", "--preset", preset)
                window = find_window("Pyrolume", 10)
                self.assertIsNotNone(window, "no window called Pyrolume")
                x, y, width, height = window_geometry(window)
                shot = wait_for(lambda: (lambda s: s if any(region(s, x, y, width, height)) else None)(screenshot()),
                                20)
                self.assertIsNotNone(shot, "no burst")
                shown = region(shot, x, y, width, height)
                self.assertTrue(any(shown[channel::3]), "no burst in the preset's colour")
                self.assertFalse(any(any(shown[c::3]) for c in range(3) if c != channel), "another preset's colours")
                ask_to_close(window)
                self.assertEndsWith(proc, 0)

    def test_the_picture_is_centred_on_black_in_every_mode(self):
        presets = self.preset_dir(Fill=FILL)
        cases = [  # where, window size (None: the screen), picture size
            ("-root", None, (1024, 768)),
            ("-root", None, (640, 480)),
            ("-window-id", (800, 600), (320, 240)),
            ("-window-id", (640, 480), (1024, 768)),   # larger than the window: its middle
            ("XSCREENSAVER_WINDOW", (800, 600), (512, 384)),
        ]
        for where, window_size, (width, height) in cases:
            with self.subTest(where=where, window=window_size, picture=(width, height)):
                env = dict(self.env)
                args = ["-preset-dir", presets, "-preset", "Fill", "-size", "%dx%d" % (width, height)]
                area_w, area_h = window_size or (SCREEN_W, SCREEN_H)
                window = self.make_window(*window_size) if window_size else None
                if where == "-window-id":
                    args = ["-window-id", window.id, *args]
                else:
                    args = ["-root", *args]
                    if window:
                        env["XSCREENSAVER_WINDOW"] = window.id
                proc = self.pyrolume(*args, env=env)
                left, top = int((area_w - width) / 2), int((area_h - height) / 2)
                inside = (max(0, left), max(0, top), min(area_w, left + width) - 1,
                          min(area_h, top + height) - 1)
                corners = ((0, 0), (area_w - 1, area_h - 1))

                def shown():
                    shot = screenshot()
                    return shot, bounding_box_of_non_black((area_w, area_h, region(shot, 0, 0, area_w, area_h)))

                def filled():
                    shot, box = shown()
                    near = box and all(abs(box[k] - inside[k]) <= 8 for k in range(4))
                    grey = bytes(GREY) in [region(shot, px, py, 1, 1) for px, py in corners]
                    return (shot, box) if near and not grey else None
                shot, box = wait_for(filled, 20) or shown()
                save_screenshot(os.path.join(SHOTS, "centred-%s-%dx%d.png" % (where.strip("-"), width,
                                                                            height)))
                self.assertIsNone(proc.poll(), "ended early")
                # The rings fill the picture to within a few pixels of its edges, and
                # nothing of the window's own grey is left around it.
                self.assertIsNotNone(box)
                for k in range(4):
                    self.assertLessEqual(abs(box[k] - inside[k]), 8, (box, inside))
                self.assertNotIn(bytes(GREY), [region(shot, px, py, 1, 1) for px, py in corners])
                self.assertStops(proc)
                if window:
                    window.close()

    def test_drawing_into_a_window_ends_when_that_window_is_destroyed(self):
        # Drawing, the requests that follow the destruction fail; with the bursts
        # stopped (-steps) only the notice of it comes.
        for args in ([], ["-steps", "1"]):
            with self.subTest(args=args):
                window = self.make_window(400, 300)
                proc = self.pyrolume("-window-id", window.id, *args)
                self.assertRuns(proc)
                window.command("destroy")
                self.assertEndsWith(proc, 0)

    def test_a_window_of_its_own_carries_what_window_managers_read_and_takes_geometry(self):
        proc = self.pyrolume("-window", "-geometry", "300x200-10-20", "-name", "fire", "-class", "Fires")
        window = find_window("Pyrolume", 10)
        self.assertIsNotNone(window, "no window called Pyrolume")
        self.assertEqual((SCREEN_W - 300 - 10, SCREEN_H - 200 - 20, 300, 200), window_geometry(window))
        props = subprocess.run(["xprop", "-id", window], stdout=subprocess.PIPE, text=True).stdout
        self.assertIn('WM_CLASS(STRING) = "fire", "Fires"', props)
        self.assertIn("_NET_WM_PID(CARDINAL) = %d" % proc.pid, props)
        self.assertIn('WM_COMMAND(STRING) = { "%s", "-window", "-geometry", "300x200-10-20"' % PYROLUME, props)
        self.assertIn("WM_CLIENT_MACHINE", props)
        self.assertStops(proc)

    def test_q_and_escape_end_a_window_of_its_own(self):
        for key in ("q", "Q", "Escape"):
            with self.subTest(key=key):
                proc = self.pyrolume("-window", "-geometry", "+0+0")
                window = find_window("Pyrolume", 10)
                self.assertIsNotNone(window, "no window called Pyrolume")
                subprocess.run(["xdotool", "mousemove", "100", "100", "key", key], check=True, timeout=10)
                self.assertEndsWith(proc, 0)

    def test_x_resources_give_the_size_under_the_command_line(self):
        # Kept while no client is connected, as a desktop's session keeps them.
        with private_display(24, "-noreset"):
            env = dict(self.env, DISPLAY=os.environ["DISPLAY"])
            subprocess.run(["xrdb", "-nocpp", "-merge"], input="pyrolume.size: 512x384\n", text=True, check=True, env=env)
            cases = [  # arguments, the window's size
                ([], (512, 384)),
                (["-xrm", "*size: 320x240"], (512, 384)),   # the fuller name wins, as X has it
                (["-xrm", "pyrolume.size: 320x240"], (320, 240)),
                (["-xrm", "pyrolume.size: 320x240", "-size", "400x300"], (400, 300)),
                (["-name", "other"], (640, 480)),
                (["-xrm", "pyrolume.size: 333"], (640, 480)),   # in place of the other: said, left out
            ]
            for args, size in cases:
                with self.subTest(args=args):
                    proc = self.pyrolume("-window", *args, env=env)
                    window = find_window("Pyrolume", 10)
                    self.assertIsNotNone(window, "no window called Pyrolume")
                    self.assertEqual(size, window_geometry(window)[2:])
                    self.assertStops(proc)
                    self.assertEqual(len([a for a in args if "333" in a]), len(proc.stderr.read().splitlines()))

    def test_files_and_displays_it_cant_use_get_one_line(self):
        fifo = os.path.join(self.work, "fifo")
        os.mkfifo(fifo)
        no_display = {k: v for k, v in self.env.items() if k != "DISPLAY"}
        cases = [  # arguments, environment, status (None: it runs), the line
            (["-root", "-settings", fifo], None, 1, "the settings file %s is no regular file" % fifo),
            (["-root", "-settings", self.work], None, 1, "the settings file %s is no regular file" % self.work),
            (["-root"], no_display, 1, "no display is named: DISPLAY is unset and there is no --display"),
            (["-root", "-display", ":999"], None, 1, "cannot open the display :999"),
            (["-root", "-preset-dir", os.path.join(self.work, "none")], None, None,
             "cannot read the preset directory %s/none (No such file or directory); the built-in presets "
             "take turns" % self.work),
        ]
        for args, env, status, line in cases:
            with self.subTest(args=args):
                proc = self.pyrolume(*args, env=env)
                if status is None:
                    self.assertRuns(proc)
                    self.assertTrue(wait_for(lambda: bounding_box_of_non_black(screenshot()), 20), "no burst")
                    self.assertStops(proc)
                else:
                    self.assertEndsWith(proc, status)
                self.assertEqual(["pyrolume: " + line], proc.stderr.read().splitlines())

    def test_a_screen_without_true_colour_gets_one_line(self):
        # A window of its own has a choice: on this PseudoColor screen, nothing better
        # than 8-bit true colour.
        for options, visual, modes in (([], "PseudoColor", (["-root"], ["-window"])),
                                       (["-cc", "0"], "StaticGray", (["-root"],))):
            with private_display(8, *options):
                for args in modes:
                    with self.subTest(visual=visual, args=args):
                        proc = self.pyrolume(*args, env=dict(self.env, DISPLAY=os.environ["DISPLAY"]))
                        self.assertEndsWith(proc, 1)
                        lines = proc.stderr.read().splitlines()
                        self.assertEqual(1, len(lines), lines)
                        self.assertTrue(lines[0].startswith("pyrolume: "), lines[0])
                        self.assertIn("true colour", lines[0])
                        self.assertIn(visual, lines[0])

    def test_a_window_of_its_own_on_a_16_bit_screen_takes_its_deepest_true_colour(self):
        with private_display(16):
            proc = self.pyrolume("-window", env=dict(self.env, DISPLAY=os.environ["DISPLAY"]))
            window = find_window("Pyrolume", 10)
            self.assertIsNotNone(window, "no window called Pyrolume")
            info = subprocess.run(["xwininfo", "-id", window], stdout=subprocess.PIPE, text=True).stdout
            self.assertIn("Depth: 32", info)
            self.assertTrue(wait_for(lambda: bounding_box_of_non_black(screenshot()), 20), "no burst")
            self.assertStops(proc)

    def test_verbose_says_its_counts_when_the_x_server_goes_away_too(self):
        with private_server() as (server, display):
            proc = self.pyrolume("-window", "-verbose", env=dict(self.env, DISPLAY=display))
            self.assertTrue(wait_for(lambda: bounding_box_of_non_black(screenshot()), 20), "no burst")
            server.kill()
            self.assertEndsWith(proc, 1, 10)
            said = proc.stderr.read()
        self.assertIn("pyrolume: the connection to the X server was lost\n", said)
        self.assertRegex(said, r"pyrolume: [1-9]\d* steps and [1-9]\d* pictures in \d+\.\d s\n$")

    def test_a_settings_file_it_cannot_use_counts_as_none_and_the_bursts_fill_the_screen(self):
        # Missing, or cut inside its record: the fresh installation's bursts, not black.
        damaged = os.path.join(self.work, "damaged.cfg")
        with open(damaged, "wb") as f:
            f.write(b"^Z Pyrolume config file.\nVersion1\n" + bytes(100))
        for path in (os.path.join(self.work, "none.cfg"), damaged):
            with self.subTest(path=os.path.basename(path)):
                proc = self.pyrolume("-root", "-settings", path)
                self.assertTrue(wait_for(lambda: bounding_box_of_non_black(screenshot()), 10), "no burst")
                self.assertStops(proc)
                self.assertIn("starting as without one", proc.stderr.read())

    def test_a_shutdown_signal_ends_it_by_that_signal(self):
        window = self.make_window(300, 200)
        cases = [(["-window"], signal.SIGTERM), (["--root", "--delay", "0"], signal.SIGTERM),
                 (["-root", "-size", "1024x768", "-fps"], signal.SIGINT),
                 (["--window-id", window.id], signal.SIGHUP),
                 (["-root", "-settings", os.path.join(self.work, "none.cfg")], signal.SIGTERM)]
        for args, sig in cases:
            with self.subTest(args=args, signal=sig):
                proc = self.pyrolume(*args)
                self.assertRuns(proc)
                self.assertStops(proc, sig)

    def test_bad_command_lines_are_refused_with_one_line(self):
        cases = [  # arguments, status, what the message says
            (["--bogus"], 2, "unknown option '--bogus'"),
            (["-size", "333x222"], 2, "-size wants one of"),
            (["--delay"], 2, "--delay needs a value"),
            (["-window-id", "junk"], 2, "-window-id wants a window number"),
            (["--root", "--preset", "No such preset"], 2, "no preset is called 'No such preset'"),
            (["--root", "--preset", "<Half>1.2.3."], 2, "'<Half>1.2.3.' is no preset text"),
            (["--root", "--preset", "/etc/hostname"], 2, "the file '/etc/hostname' is no preset file"),
            (["--window-id", "0x7fffffff"], 1, "there is no window 0x7fffffff"),
            (["-geometry", "800x600+"], 2, "-geometry wants a size and place"),
        ]
        for args, status, message in cases:
            with self.subTest(args=args):
                proc = self.pyrolume(*args)
                self.assertEndsWith(proc, status)
                lines = proc.stderr.read().splitlines()
                self.assertEqual(1, len(lines), lines)
                self.assertIn("pyrolume: " + message, lines[0])
                self.assertEqual(status == 2, "pyrolume --help" in lines[0], lines[0])

    def test_help_lists_the_options_on_standard_output_and_the_manual_page_explains_each(self):
        proc = self.pyrolume("--help")
        self.assertEndsWith(proc, 0)
        usage = proc.stdout.read()
        self.assertIn("--window-id ID", usage)
        self.assertEqual("", proc.stderr.read())
        options = set(re.findall(r"--[a-z][a-z-]*", usage))
        self.assertGreater(len(options), 25)
        page = subprocess.run(["man", "--warnings", "-l", MAN_PAGE], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              text=True, env=dict(self.env, MANWIDTH="80", LANG="C.UTF-8"))
        self.assertEqual("", page.stderr)
        for option in sorted(options):
            self.assertRegex(page.stdout, re.escape(option) + r"\b", option)

    def test_fps_draws_the_rates_on_the_pictures_bottom_left_as_large_as_the_window_asks(self):
        cases = [  # window, -size, the picture's bottom left corner
            ((800, 600), [], (0, 600)),
            ((800, 600), ["-size", "320x240"], (240, 420)),   # smaller, to fit the picture
        ]
        for window_size, args, (left, bottom) in cases:
            with self.subTest(window=window_size, args=args):
                window = self.make_window(*window_size)
                proc = self.pyrolume("-window-id", window.id, "-fps", *args)

                def label():
                    # The white text's box, once the first rates are measured.
                    shot = screenshot()
                    area = region(shot, left, bottom - 120, 320, 120)
                    white = bytearray(len(area))
                    for k in range(0, len(area), 3):
                        if area[k:k + 3] == b"\xff\xff\xff":
                            white[k:k + 3] = b"\xff\xff\xff"
                    return bounding_box_of_non_black((320, 120, bytes(white)))
                box = wait_for(label, 20)
                save_screenshot(os.path.join(SHOTS, "fps-%s.png" % "-".join(args or ["largest"])))
                self.assertStops(proc)
                self.assertEqual(proc.stdout.read(), "")
                self.assertTrue(box, "no rates on the picture")
                # Two lines near the corner: at 600 lines about a twelfth of the height,
                # less where the picture is too narrow for that size.
                height = box[3] - box[1] + 1
                self.assertLessEqual(box[0], 12)
                self.assertGreaterEqual(box[3], 120 - 12)
                self.assertTrue(0.05 * 600 <= height <= 0.1 * 600 if not args else 0.03 * 600 <= height, height)
                window.close()


class SamePicture(PyrolumeTestCase):
    """With a seed, what pyrolume shows is the picture pyrolume-render makes."""
    SEED = "20240607"

    LIBRARY = ["<One>172.74.82.79.56.64.0.5.1.28.103.108.3.180.180.\n",
               "<Two>2.247.2.247.2.247.0.7.7.29.124.76.2.180.180.\n",
               "<Three>131.118.141.106.151.98.13.1.1.54.230.16.3.56.1.\n"]

    def assertShowsWhatTheWindowsSaverShows(self, fields, steps, window_size=None, window_depth=None,
                                            bits=(8, 8, 8), what=None):
        """pyrolume -settings in a window of window_size and window_depth (None: -root on
        the screen) against pyrolume-render --settings, which starts as the Windows saver
        does."""
        path = self.settings_file(**fields)
        raw = render("--settings", path, "--seed", self.SEED, "--steps", str(steps), "--dump-display")
        width, height = PICTURE_SIZES.get(fields["mode_index"], (640, 480))
        area_w, area_h = window_size or (SCREEN_W, SCREEN_H)
        expected = centred_on_black(raw_to_rgb(raw, width, height), width, height, area_w, area_h)
        window = self.make_window(*window_size, window_depth) if window_size else None
        where = ["-window-id", window.id] if window else ["-root"]
        proc = self.pyrolume(*where, "-settings", path, "-seed", self.SEED, "-steps", str(steps), "-verbose",
                             env=dict(self.env, DISPLAY=os.environ["DISPLAY"]))
        self.assertShows(expected, 0, 0, area_w, area_h, what or "settings-mode%d" % fields["mode_index"],
                         bits=bits, stopped=proc)
        if window_depth == 32:
            # Margin and picture opaque, else a compositing desktop would show through.
            for x, y in ((0, 0), (area_w // 2, area_h // 2)):
                self.assertEqual(0xFF, window.pixel(x, y) >> 24, (x, y))
        self.assertStops(proc)
        if window:
            window.close()

    def test_a_settings_file_shows_what_the_windows_saver_shows(self):
        cases = [  # settings fields, steps, window size
            (dict(mode_index=2, random_preset=1, preset_index=1, library=self.LIBRARY), 400, None),
            (dict(mode_index=5, interlaced=1, preset_index=0, library=self.LIBRARY), 333, None),
            (dict(mode_index=9), 250, None),
            (dict(mode_index=5, preset_index=2, library=self.LIBRARY), 301, (640, 480)),
        ]
        for fields, steps, window_size in cases:
            with self.subTest(fields=fields, steps=steps, window=window_size):
                self.assertShowsWhatTheWindowsSaverShows(fields, steps, window_size)

    def test_without_shared_memory_the_picture_is_the_same(self):
        # As on a remote display: every picture goes through the connection.
        with private_display(24, "-extension", "MIT-SHM"):
            extensions = subprocess.run(["xdpyinfo"], stdout=subprocess.PIPE, text=True).stdout
            self.assertNotIn("MIT-SHM", extensions)
            self.assertShowsWhatTheWindowsSaverShows(dict(mode_index=4, random_preset=1,
                                                          library=self.LIBRARY), 280)

    def test_every_true_colour_depth_shows_the_same_picture(self):
        cases = [  # screen depth, window depth (None: -root), bits a colour
            (16, None, (5, 6, 5)),
            (15, None, (5, 5, 5)),
            (30, None, (10, 10, 10)),
            (24, 32, (8, 8, 8)),   # a depth-32 window, whose alpha must say opaque
        ]
        for screen_depth, window_depth, bits in cases:
            with self.subTest(screen=screen_depth, window=window_depth), private_display(screen_depth):
                self.assertShowsWhatTheWindowsSaverShows(
                    dict(mode_index=2, preset_index=1, library=self.LIBRARY), 300,
                    (640, 480) if window_depth else None, window_depth, bits,
                    "depth-%d-window-%s" % (screen_depth, window_depth))

    def test_a_small_window_stretches_the_preview_picture_and_a_resize_starts_anew(self):
        steps = "20"   # the preview runs one step each 50 ms
        work = raw_to_rgb(render("--size", "400x300", "--no-display", "--builtin", str(VAGARY_SLOT),
                                 "--seed", self.SEED, "--steps", steps, "--dump-work"), 200, 150)
        display = render("--size", "800x600", "--builtin", str(VAGARY_SLOT), "--seed", self.SEED,
                         "--steps", steps, "--dump-display")
        window = self.make_window(300, 200)
        proc = self.pyrolume("-window-id", window.id, "-preset", "Vagary", "-seed", self.SEED,
                             "-steps", steps, "-size", "800x600", "-verbose")
        self.assertShows(stretched(work, 200, 150, 300, 200), 0, 0, 300, 200, "preview-300x200", stopped=proc)
        window.command("resize 160 120")
        self.assertShows(stretched(work, 200, 150, 160, 120), 0, 0, 160, 120, "preview-160x120", stopped=proc)
        window.command("resize 800 600")
        self.assertShows(b"".join(raw_to_rgb(display, 800, 600)), 0, 0, 800, 600, "resized-800x600", stopped=proc)
        self.assertStops(proc)


class Fill(PyrolumeTestCase):
    def root_box(self, width, height):
        raw = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"],
                             stdout=subprocess.PIPE, check=True, timeout=30).stdout
        return bounding_box_of_non_black((width, height, raw))

    def test_without_a_size_the_bursts_fill_the_screen_to_its_edges(self):
        presets = self.preset_dir(Fill=FILL)
        for width, height in ((1920, 1080), (1366, 768), (1080, 1920)):
            with self.subTest(screen=(width, height)), private_display(24, size=(width, height)):
                proc = self.pyrolume("-root", "-preset-dir", presets, "-preset", "Fill",
                                     env=dict(self.env, DISPLAY=os.environ["DISPLAY"]))

                def box():
                    return self.root_box(width, height)
                # To within a few pixels of each edge, as in the fixed pictures: the blur
                # keeps the picture's first and last rows black.
                edges = (0, 0, width - 1, height - 1)
                self.assertTrue(wait_for(lambda: all(abs(a - b) <= 8 for a, b in zip(box() or (-99,) * 4, edges)),
                                         20, 0.3), box())
                self.assertStops(proc)

    def test_on_a_portrait_screen_a_burst_is_as_large_against_the_width_as_on_1024x768(self):
        # Still particles on one ring of radius 96 working pixels: with its glow the
        # 1024x768 picture shows it 435 pixels across, 0.425 of its width.
        presets = self.preset_dir(Ring="200.50.200.50.200.50.96.0.0.0.100000.100000.0.180.180.")
        width, height = 1080, 1920
        with private_display(24, size=(width, height)):
            proc = self.pyrolume("-root", "-preset-dir", presets, "-preset", "Ring",
                                 env=dict(self.env, DISPLAY=os.environ["DISPLAY"]))
            boxes = [None]

            def settled():
                boxes.append(self.root_box(width, height))
                return boxes[-1] if boxes[-1] and boxes[-1] == boxes[-2] else None
            box = wait_for(settled, 20, 0.3)
            self.assertIsNotNone(box, "no burst shows, or it never settles")
            across = box[2] - box[0] + 1
            self.assertAlmostEqual(across / width, 435 / 1024, delta=0.02)
            self.assertAlmostEqual((box[3] - box[1] + 1) / across, 1, delta=0.05)  # round
            self.assertAlmostEqual((box[1] + box[3]) / 2, height / 2, delta=height * 0.02)
            self.assertStops(proc)


def preset_key(name):
    """The plain key a preset is chosen by: lower case, every run of other characters
    than letters and digits one "-", none at the ends."""
    key = re.sub(r"[^A-Za-z0-9\x80-\xff]+", "-", name).strip("-").lower()
    return key or ("-" if name else "")


def shipped_preset_names():
    names = []
    for path in sorted(glob.glob(os.path.join(TOP, "assets", "presets", "*.pyl"))):
        with open(path, "rb") as f:
            line = f.read().split(b"\n")[1].decode("latin-1")
        names.append(line[1:line.index(">")].strip())
    return names


class EndlessFiles(PyrolumeTestCase):
    """Files without end, or far beyond any sound one, as the settings file or among the
    preset files: the module reads no more of them than a sound file holds, so it starts
    at once."""

    def make(self, path, kind):
        writer = make_endless_file(path, kind)
        if writer:
            self.addCleanup(lambda: (writer.kill(), writer.wait(timeout=10)))

    def assertShowsAWindowAtOnce(self):
        self.assertIsNotNone(find_window("Pyrolume", 5), "no window")

    def test_an_endless_settings_file_gets_one_line_and_ends_or_shows_black(self):
        for k, kind in enumerate(ENDLESS_KINDS):
            with self.subTest(kind):
                path = os.path.join(self.work, "endless%d.cfg" % k)
                self.make(path, kind)
                proc = self.pyrolume("-window", "-settings", path)
                ended_or_shown = wait_for(lambda: proc.poll() is not None or find_window("Pyrolume", 0), 5)
                self.assertTrue(ended_or_shown, "neither an end nor a window")
                if proc.poll() is None:
                    self.assertStops(proc)
                lines = proc.stderr.read().splitlines()
                self.assertEqual(1, len(lines), lines)

    def test_endless_preset_files_are_no_presets(self):
        presets = self.preset_dir(Fill=FILL)
        for k, kind in enumerate(ENDLESS_KINDS):
            self.make(os.path.join(presets, "endless%d.pyl" % k), kind)
        proc = self.pyrolume("-window", "-preset-dir", presets)
        self.assertShowsAWindowAtOnce()
        self.assertTrue(wait_for(lambda: bounding_box_of_non_black(screenshot()), 10), "no bursts")
        self.assertStops(proc)


class SettingsPane(PyrolumeTestCase):
    saver = ElementTree.parse(XML).getroot()

    def test_the_description_follows_the_conventions_of_xscreensavers_own(self):
        self.assertEqual(("screensaver", "pyrolume", "Pyrolume"),
                         (self.saver.tag, self.saver.get("name"), self.saver.get("_label")))
        self.assertEqual("--root", self.saver.find("command").get("arg"))
        ids = [e.get("id") for e in self.saver.iter() if e.get("id")]
        self.assertEqual(len(ids), len(set(ids)), "ids repeat")
        description = self.saver.find("_description").text.strip()
        self.assertRegex(description.splitlines()[-1], r"^Written by [^;]+; \d{4}\.$")
        for e in self.saver.iter():
            for key in ("arg", "arg-set", "arg-unset"):
                if e.get(key):
                    with self.subTest(argument=e.get(key)):
                        # Two dashes, and words that no shell needs quoted, so that the
                        # pane reads back what it wrote.
                        self.assertTrue(e.get(key).startswith("--"))
                        for word in e.get(key).split():
                            self.assertRegex(word, r"^[A-Za-z0-9_.,%/-]+$")
        # A menu is one switch with several values, and its default adds nothing.
        for menu in self.saver.iter("select"):
            args = [o.get("arg-set") for o in menu.iter("option")]
            self.assertEqual(None, args[0], menu.get("id"))
            self.assertEqual(1, args.count(None), menu.get("id"))
            self.assertEqual(1, len({a.split()[0] for a in args if a}), menu.get("id"))
        for number in self.saver.iter("number"):
            self.assertLessEqual(int(number.get("low")), int(number.get("default")))
            self.assertLessEqual(int(number.get("default")), int(number.get("high")))

    def test_it_uses_only_what_the_descriptions_of_xscreensaver_use(self):
        installed = glob.glob("/usr/share/xscreensaver/config/*.xml")
        installed = [p for p in installed if os.path.basename(p) != "pyrolume.xml"]
        self.assertTrue(installed, "no xscreensaver-data, which scripts/setup installs")
        used = set()
        for path in installed:
            for e in ElementTree.parse(path).getroot().iter():
                used |= {(e.tag, attribute) for attribute in e.attrib} | {(e.tag, None)}
        for e in self.saver.iter():
            self.assertIn((e.tag, None), used, e.tag)
            for attribute in e.attrib:
                self.assertIn((e.tag, attribute), used)

    def test_every_preset_of_the_menu_is_chosen_by_its_key(self):
        menu = [o for o in self.saver.iter("option") if (o.get("arg-set") or "").startswith("--preset ")]
        self.assertEqual(sorted(shipped_preset_names()), sorted(o.get("_label") for o in menu))
        for option in menu:
            self.assertEqual("--preset " + preset_key(option.get("_label")), option.get("arg-set"))


if __name__ == "__main__":
    unittest.main()
