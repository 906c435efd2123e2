"""The range slider under a real pointer: drags of its body and of either end report every
step once with that step's values, the pointer shows the zone under it, a drag that leaves
the control goes on until the button is released, and the screen shows the picture."""
import os
import tempfile
import unittest

from harness import HELPERS, pixel, screenshot, start, stop, wait_for, windows_path, xdotool

PROBE = os.path.join(HELPERS, "slider_probe.exe")
# The probe's slider scales 100..356 over 256 pixels, so IntPos is 100 plus the thumb's
# column and IntWidth its width; the thumb starts at column 50, 40 pixels wide.
THUMB, WIDTH = 50, 40
ROW = 10  # a row across the middle of the control, 20 pixels high

DARK_EDGE, LIGHT_EDGE = (96, 96, 159), (223, 223, 255)
TRACK_FACE, THUMB_FACE, GRIP = (159, 159, 207), (159, 159, 239), (112, 112, 207)


class SliderUnderThePointer(unittest.TestCase):
    def setUp(self):
        fd, self.log = tempfile.mkstemp(prefix="pyrolume-slider-", suffix=".log")
        os.close(fd)
        xdotool("mousemove", 5, 5)  # off the probe's window
        self.proc = start(PROBE, windows_path(self.log))
        ready = wait_for(lambda: self.entries("ready"), 30)
        self.assertIsNotNone(ready, "the probe never showed its slider")
        self.left, self.top = int(ready[0][0]), int(ready[0][1])

    def tearDown(self):
        for button in (1, 2, 3):  # a failed drag must not leave a button held
            xdotool("mouseup", button)
        stop(self.proc)
        os.remove(self.log)

    def entries(self, kind):
        with open(self.log) as f:
            return [line.split()[1:] for line in f if line.split()[:1] == [kind]]

    def changes(self):
        return [(int(p), int(w)) for p, w in self.entries("changed")]

    def move(self, x, y=ROW):
        """Moves the pointer to client pixel x, y of the slider and waits until the probe
        has handled the move. The probe notes the pointer's place from a timer, and a
        timer's message comes only when no input waits: once the new place is noted, every
        report the move brings is in the log."""
        noted = len(self.entries("cursor"))
        place = [str(self.left + x), str(self.top + y)]
        xdotool("mousemove", *place)
        self.assertTrue(wait_for(lambda: [e for e in self.entries("cursor")[noted:] if e[1:] == place], 5),
                        "the probe never saw the pointer at %s" % place)

    def step(self, x, y=ROW):
        """Moves during a drag; returns the reports that the move brought."""
        before = len(self.changes())
        self.move(x, y)
        return self.changes()[before:]

    def shape_at(self, x, y=ROW):
        """Moves the pointer to client pixel x, y and returns the shape the probe sees."""
        self.move(x, y)
        return self.shape_seen_at(x, y)

    def shape_seen_at(self, x, y):
        # Right after a move the probe may still see the pointer Wine showed before the
        # control answered, so wait a while for one of the control's own shapes.
        place = [str(self.left + x), str(self.top + y)]
        def shapes():
            return [e[0] for e in self.entries("cursor") if e[1:] == place]
        settled = wait_for(lambda: [s for s in shapes() if s != "other"], 5)
        if settled:
            return settled[-1]
        seen = shapes()
        return seen[-1] if seen else None

    def drag(self, button, press_x, steps):
        """Presses at press_x, moves through steps of (x, y) and releases at the last one;
        returns the reports of each step."""
        self.move(press_x)
        xdotool("mousedown", button)
        reports = [self.step(x, y) for x, y in steps]
        xdotool("mouseup", button)
        return reports

    def assertNoChangeFromMoves(self, *xs):
        before = len(self.changes())
        for x in xs:
            self.move(x)
        self.assertEqual(len(self.changes()), before)

    def test_body_drag_with_any_button_moves_the_thumb_and_reports_each_step_once(self):
        column = THUMB
        for button in (1, 3, 2):
            with self.subTest(button=button):
                press = column + 20
                reports = self.drag(button, press,
                                    [(press + 5, ROW), (press + 17, ROW), (press + 14, ROW)])
                self.assertEqual(reports, [[(100 + column + 5, WIDTH)],
                                           [(100 + column + 17, WIDTH)],
                                           [(100 + column + 14, WIDTH)]])
                column += 14
                self.assertNoChangeFromMoves(press + 20, press)

    def test_end_drags_resize_the_thumb(self):
        right_end = THUMB + WIDTH - 1
        self.assertEqual(self.drag(1, right_end, [(right_end + 10, ROW), (right_end + 15, ROW)]),
                         [[(150, 50)], [(150, 55)]])
        # Past the minimum width of 7 the left end pushes the thumb along.
        self.assertEqual(self.drag(1, THUMB, [(THUMB - 10, ROW), (THUMB + 60, ROW)]),
                         [[(140, 65)], [(210, 7)]])

    def test_pointer_shows_the_zone_under_it(self):
        right_end = THUMB + WIDTH - 1
        for x, shape in ((THUMB + 20, "hand"), (20, "arrow"), (THUMB, "sizewe"),
                         (THUMB + 3, "hand"), (right_end + 1, "sizewe"),
                         (right_end + 2, "arrow"), (right_end - 1, "sizewe"),
                         (right_end - 2, "hand")):
            with self.subTest(x=x):
                self.assertEqual(self.shape_at(x), shape)

    def test_drag_that_leaves_the_control_tracks_until_the_release(self):
        press = THUMB + 20
        self.move(press)
        xdotool("mousedown", 1)
        # Beyond the right end, still beyond it, back while above the control, then left
        # of the probe's window: the thumb stops at both ends, never at the wrong one.
        self.assertEqual(self.step(600), [(316, WIDTH)])
        self.assertEqual(self.step(700), [(316, WIDTH)])
        self.assertEqual(self.step(650, -50), [(266, WIDTH)])
        self.assertEqual(self.step(-100, -50), [(101, WIDTH)])
        self.assertEqual(self.shape_seen_at(-100, -50), "hand")
        xdotool("mouseup", 1)
        # The moves after the release come after it in the probe's input.
        self.assertNoChangeFromMoves(20, 60, 150)

    def test_screen_shows_the_track_and_the_thumb_and_follows_a_drag(self):
        probes = {(0, 0): DARK_EDGE, (0, 19): LIGHT_EDGE, (255, 0): LIGHT_EDGE,
                  (255, 19): LIGHT_EDGE, (10, ROW): TRACK_FACE, (THUMB - 1, 0): DARK_EDGE,
                  (THUMB, ROW): LIGHT_EDGE, (THUMB + 2, ROW): THUMB_FACE,
                  (THUMB + 3, ROW): GRIP, (THUMB + WIDTH - 1, ROW): DARK_EDGE,
                  (THUMB + WIDTH, ROW): TRACK_FACE}
        wait_for(lambda: self.shown(probes) == probes, 10)  # the first paint
        self.assertEqual(self.shown(probes), probes)

        self.drag(1, THUMB + 20, [(THUMB + 50, ROW)])
        moved = {(THUMB + 2, ROW): TRACK_FACE, (THUMB + 32, ROW): THUMB_FACE,
                 (THUMB + 33, ROW): GRIP}
        wait_for(lambda: self.shown(moved) == moved, 10)
        self.assertEqual(self.shown(moved), moved)

    def shown(self, places):
        shot = screenshot()
        return {(x, y): pixel(shot, self.left + x, self.top + y) for x, y in places}


if __name__ == "__main__":
    unittest.main()
