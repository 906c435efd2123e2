"""The full-screen saver on the screens of today: filling a wide screen edge to edge
with bursts as large against its height as the 1024x768 picture shows them, and
covering every monitor. Each class runs on a display of its own (tests/screens/run)
with the monitors PYROLUME_MONITORS names."""
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from harness import (SHOTS, WineTestCase, bounding_box_of_non_black, find_window,  # noqa: E402
                     root_size, screenshot, wait_for, window_geometry)

FILL_MODE = 6
# Still, bright particles on rings of every radius up to beyond the corners, all out of
# the core at once and never fading: the lit area grows to the picture's edges.
EVERYWHERE = "200.50.200.50.200.50.0.700.0.0.100000.100000.0.180.180."
# The same particles on one ring of radius 96 working pixels, a quarter of the working
# picture's 384 lines. With its glow the 1024x768 picture on a 1024x768 screen shows it
# 435 lines high: 0.567 of the screen's height.
RING = "200.50.200.50.200.50.96.0.0.0.100000.100000.0.180.180."
RING_LOOK = 0.567
SAVER = "PYl"


def monitors():
    """The monitors' (width, height), left to right from 0,0, the first the primary."""
    sizes = os.environ.get("PYROLUME_MONITORS", "1024x768").split()
    return [tuple(int(n) for n in size.split("x")) for size in sizes]


def keep_screenshot(name):
    if SHOTS:
        os.makedirs(SHOTS, exist_ok=True)
        subprocess.run(["import", "-window", "root", os.path.join(SHOTS, name)], check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def crop(shot, left, top, right, bottom):
    """The part of a screenshot from left, top up to (not including) right, bottom."""
    w, _, data = shot
    rows = [data[(y * w + left) * 3:(y * w + right) * 3] for y in range(top, bottom)]
    return right - left, bottom - top, b"".join(rows)


class OnTodaysScreens(WineTestCase):
    def setUp(self):
        super().setUp()
        # A desktop that isn't black, so that a part the saver doesn't cover shows.
        subprocess.run(["xsetroot", "-solid", "#3060a0"], check=True)
        self.screen_w, self.screen_h = monitors()[0]

    def start_filling(self, preset):
        self.write_settings(mode_index=FILL_MODE, current=preset)
        self.scr("/s")
        window = find_window(SAVER, 30)
        self.assertIsNotNone(window, "the saver's window didn't show")
        return window

    def primary_shot(self):
        return crop(screenshot(), 0, 0, self.screen_w, self.screen_h)

    def test_the_lit_area_reaches_all_four_edges_of_the_screen(self):
        self.start_filling(EVERYWHERE)
        whole = (0, 0, self.screen_w - 1, self.screen_h - 1)
        box = wait_for(lambda: bounding_box_of_non_black(self.primary_shot()) == whole, 10)
        keep_screenshot("fill-%dx%d.png" % (self.screen_w, self.screen_h))
        self.assertTrue(box, "the bursts stop short of the screen's edges: %s"
                        % (bounding_box_of_non_black(self.primary_shot()),))

    def test_a_burst_is_as_large_against_the_screens_height_as_on_a_768_line_screen(self):
        self.start_filling(RING)
        # The ring is drawn whole at the first step, and its glow soon stops growing.
        boxes = [None]

        def settled():
            boxes.append(bounding_box_of_non_black(self.primary_shot()))
            return boxes[-1] if boxes[-1] and boxes[-1] == boxes[-2] else None
        box = wait_for(settled, 10, 0.3)
        self.assertIsNotNone(box, "no burst shows, or it never settles")
        width, height = box[2] - box[0] + 1, box[3] - box[1] + 1
        self.assertAlmostEqual(height / self.screen_h, RING_LOOK, delta=RING_LOOK / 10)
        self.assertAlmostEqual(width / height, 1, delta=0.1)  # round: the proportions kept
        centre = ((box[0] + box[2]) / 2, (box[1] + box[3]) / 2)
        self.assertAlmostEqual(centre[0], self.screen_w / 2, delta=self.screen_w * 0.02)
        self.assertAlmostEqual(centre[1], self.screen_h / 2, delta=self.screen_h * 0.02)


@unittest.skipUnless(len(monitors()) >= 2, "needs two monitors")
class OnTwoMonitors(OnTodaysScreens):
    def test_every_monitor_is_covered_and_shows_bursts_of_its_own(self):
        window = self.start_filling(EVERYWHERE)
        total_w = sum(w for w, _ in monitors())
        total_h = max(h for _, h in monitors())
        self.assertEqual(window_geometry(window), (0, 0, total_w, total_h))
        self.assertEqual(root_size(), (total_w, total_h))
        left = 0
        for number, (w, h) in enumerate(monitors()):
            part = (left, 0, left + w, h)
            self.assertTrue(wait_for(lambda: bounding_box_of_non_black(crop(screenshot(), *part)) == (0, 0, w - 1, h - 1),
                                     10), "monitor %d isn't filled with bursts" % number)
            left += w
        keep_screenshot("two-monitors.png")

if __name__ == "__main__":
    unittest.main()
