"""The full-screen saver on the screens of today: filling a wide screen edge to edge
with bursts as large against its height as the 1024x768 picture shows them, and bursts
of their own on every monitor of several, whatever their sizes, shapes and places, also
on one plugged in while the saver runs. Each class runs on a display of its own
(tests/screens/run) with the monitors PYROLUME_MONITORS names, as scripts/monitors.sh
reads them."""
import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from harness import (SHOTS, TOP, WineTestCase, find_window, wait_for, window_geometry)  # noqa: E402

FILL_MODE = 6
# Still, bright particles on rings of every radius up to beyond the corners, all out of
# the core at once and never fading: the lit area grows to the picture's edges.
EVERYWHERE = "200.50.200.50.200.50.0.700.0.0.100000.100000.0.180.180."
# The same particles on one ring of radius 96 working pixels, a quarter of the working
# picture's 384 lines. With its glow the 1024x768 picture on a 1024x768 screen shows it
# 435 pixels across: 0.567 of the screen's height, 0.425 of its width.
RING = "200.50.200.50.200.50.96.0.0.0.100000.100000.0.180.180."
RING_LOOK = 0.567
# A preset of the usual kind: bursts that come and go.
USUAL = "2.118.136.20.179.73.35.14.9.1.157.43.2.324.1."
RING_ACROSS = 435 / 1024
SAVER = "PYl"
# A desktop that isn't black, so that a part the saver doesn't cover shows.
DESKTOP = "#3060a0"


def monitors():
    """The monitors as (left, top, width, height) on the X screen, the first the
    primary: a size alone lies to the right of the one before, the first at 0,0."""
    placed, left = [], 0
    for word in os.environ.get("PYROLUME_MONITORS", "1024x768").split():
        w, h, x, y = re.fullmatch(r"(\d+)x(\d+)(?:\+(\d+)\+(\d+))?", word).groups()
        x, y = (int(x), int(y)) if x is not None else (left, 0)
        placed.append((x, y, int(w), int(h)))
        left = x + int(w)
    return placed


def covering(rects):
    left, top = min(r[0] for r in rects), min(r[1] for r in rects)
    return (left, top, max(r[0] + r[2] for r in rects) - left, max(r[1] + r[3] for r in rects) - top)


def lit_box(rect):
    """(left, top, right, bottom), inclusive and counted from rect's corner, of what is
    not black in that (left, top, width, height) part of the screen, or None."""
    # Everything not black turns white, framed in black, so the trim finds its box.
    return box_of(rect, ["-fill", "white", "+opaque", "black"])


def desktop_box(rect):
    """The same for what shows the desktop, not covered by the saver."""
    return box_of(rect, ["-fill", "white", "-opaque", DESKTOP, "-fill", "black", "+opaque", "white"])


def box_of(rect, marking):
    shot = subprocess.run(["import", "-window", "root", "miff:-"], stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, check=True, timeout=30).stdout
    box = subprocess.run(["convert", "miff:-", "-crop", "%dx%d+%d+%d" % (rect[2], rect[3], rect[0], rect[1]),
                          "+repage", *marking, "-bordercolor", "black", "-border", "1", "-format", "%@", "info:"],
                         input=shot, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True,
                         timeout=30).stdout.decode()
    w, h, x, y = (int(n) for n in re.fullmatch(r"(\d+)x(\d+)\+(\d+)\+(\d+)", box).groups())
    return (x - 1, y - 1, x + w - 2, y + h - 2) if w and h else None


def settled_box(rect, timeout=15):
    """The lit box of rect once it stays the same between two looks, or None."""
    boxes = [None]

    def settled():
        boxes.append(lit_box(rect))
        return boxes[-1] if boxes[-1] and boxes[-1] == boxes[-2] else None
    return wait_for(settled, timeout, 0.3)


def keep_screenshot(name):
    if SHOTS:
        os.makedirs(SHOTS, exist_ok=True)
        subprocess.run(["import", "-window", "root", os.path.join(SHOTS, name)], check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def layout_name():
    return "+".join(os.environ.get("PYROLUME_MONITORS", "1024x768").split())


class SaverTestCase(WineTestCase):
    def setUp(self):
        super().setUp()
        subprocess.run(["xsetroot", "-solid", DESKTOP], check=True)

    def start_saver(self, preset, mode=FILL_MODE, **fields):
        self.write_settings(mode_index=mode, current=preset, **fields)
        proc = self.scr("/s")
        window = find_window(SAVER, 30)
        self.assertIsNotNone(window, "the saver's window didn't show")
        return proc, window

    def assertRingAsLargeAsOn1024x768(self, rect):
        """A ring as large against a wide monitor's height, or against a narrow one's
        width, as 1024x768 shows it, round and in the monitor's middle."""
        box = settled_box(rect)
        self.assertIsNotNone(box, "no burst shows on %s, or it never settles" % (rect,))
        width, height = box[2] - box[0] + 1, box[3] - box[1] + 1
        if rect[2] * 3 >= rect[3] * 4:
            self.assertAlmostEqual(height / rect[3], RING_LOOK, delta=RING_LOOK / 10)
        else:
            self.assertAlmostEqual(width / rect[2], RING_ACROSS, delta=RING_ACROSS / 10)
        self.assertAlmostEqual(width / height, 1, delta=0.1)  # round: the proportions kept
        self.assertAlmostEqual((box[0] + box[2]) / 2, rect[2] / 2, delta=rect[2] * 0.02)
        self.assertAlmostEqual((box[1] + box[3]) / 2, rect[3] / 2, delta=rect[3] * 0.02)


class OnTodaysScreens(SaverTestCase):
    def test_the_lit_area_reaches_all_four_edges_of_the_screen(self):
        self.start_saver(EVERYWHERE)
        primary = monitors()[0]
        whole = (0, 0, primary[2] - 1, primary[3] - 1)
        self.assertTrue(wait_for(lambda: lit_box(primary) == whole, 10),
                        "the bursts stop short of the screen's edges: %s" % (lit_box(primary),))
        keep_screenshot("fill-%s.png" % layout_name())

    def test_a_burst_is_as_large_against_the_screen_as_on_a_1024x768_screen(self):
        self.start_saver(RING)
        self.assertRingAsLargeAsOn1024x768(monitors()[0])


@unittest.skipUnless(len(monitors()) >= 2, "needs two monitors")
class OnSeveralMonitors(SaverTestCase):
    def test_every_monitor_is_covered_and_soon_shows_bursts_of_its_own(self):
        _, window = self.start_saver(USUAL)
        whole = covering(monitors())
        self.assertEqual(window_geometry(window), whole)
        for number, rect in enumerate(monitors()):
            self.assertTrue(wait_for(lambda: lit_box(rect), 5), "monitor %d shows no bursts" % number)
        keep_screenshot("bursts-%s.png" % layout_name())

    def test_every_monitor_fills_to_its_edges(self):
        self.start_saver(EVERYWHERE)
        for number, rect in enumerate(monitors()):
            whole = (0, 0, rect[2] - 1, rect[3] - 1)
            self.assertTrue(wait_for(lambda: lit_box(rect) == whole, 10),
                            "monitor %d isn't filled: %s" % (number, lit_box(rect)))

    def test_a_fixed_picture_is_centred_on_every_monitor_and_stays_on_it(self):
        w, h = 1024, 768
        self.start_saver(EVERYWHERE, mode=5)
        for number, rect in enumerate(monitors()):
            # Centred, or where the monitor is smaller, clipped at its edges; the blur
            # keeps a few lines at the picture's edges black.
            left, top = max((rect[2] - w) // 2, 0), max((rect[3] - h) // 2, 0)
            expected = (left, top, min(left + w, rect[2]) - 1, min(top + h, rect[3]) - 1)

            def near():
                box = lit_box(rect)
                return box if box and all(abs(a - b) <= 8 for a, b in zip(box, expected)) else None
            self.assertTrue(wait_for(near, 10), "monitor %d: %s, not %s" % (number, lit_box(rect), expected))
        keep_screenshot("1024x768-%s.png" % layout_name())

    def test_a_burst_is_as_large_on_every_monitor_as_on_a_1024x768_screen(self):
        self.start_saver(RING)
        for rect in monitors():
            self.assertRingAsLargeAsOn1024x768(rect)
        keep_screenshot("ring-%s.png" % layout_name())

    def change_monitors(self, *command):
        subprocess.run(["bash", "-c", '. "$1/scripts/monitors.sh" && "${@:2}"', "monitors", TOP, *command],
                       check=True, timeout=60)

    def assertFilledWithBursts(self, rect, name):
        whole = (0, 0, rect[2] - 1, rect[3] - 1)
        self.assertTrue(wait_for(lambda: lit_box(rect) == whole and desktop_box(rect) is None, 15),
                        "%s isn't filled with bursts: %s, the desktop showing at %s"
                        % (name, lit_box(rect), desktop_box(rect)))

    def test_a_monitor_plugged_in_while_the_saver_runs_gets_bursts_too_and_one_unplugged_is_let_go(self):
        proc, window = self.start_saver(EVERYWHERE)
        before = monitors()
        for number, rect in enumerate(before):
            self.assertFilledWithBursts(rect, "monitor %d" % number)
        whole = covering(before)
        added = (whole[0] + whole[2], 0, 1280, 1024)
        self.change_monitors("add_monitor", "%dx%d+%d+%d" % (added[2], added[3], added[0], added[1]))
        self.addCleanup(self.change_monitors, "remove_monitor")
        self.assertFilledWithBursts(added, "the monitor plugged in")
        self.assertIsNone(proc.poll(), "the saver ended")
        self.assertEqual(window_geometry(window), covering(before + [added]))
        for number, rect in enumerate(before):
            self.assertFilledWithBursts(rect, "monitor %d" % number)
        keep_screenshot("plugged-in-%s.png" % layout_name())
        self.doCleanups()
        self.assertTrue(wait_for(lambda: window_geometry(window) == whole, 15), "the saver still covers %s"
                        % (window_geometry(window),))
        self.assertIsNone(proc.poll(), "the saver ended")
        for number, rect in enumerate(before):
            self.assertFilledWithBursts(rect, "monitor %d" % number)

if __name__ == "__main__":
    unittest.main()
