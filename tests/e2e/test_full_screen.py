"""The full-screen saver as a user meets it: the picture, and the input that ends it."""
import time
import unittest

from harness import (SCREEN_H, SCREEN_W, WineTestCase, bounding_box_of_non_black,
                     screenshot, xdotool)

# Still, bright particles on rings of every radius up to beyond the corners, all out of
# the core at once and never fading: the picture fills right up to its edges.
FILL = "200.50.200.50.200.50.0.700.0.0.100000.100000.0.180.180."
SIZES = {0: (320, 240), 2: (512, 384), 4: (800, 600)}


class Picture(WineTestCase):
    def test_picture_has_the_chosen_size_centred_and_black_around_it(self):
        for mode, (w, h) in SIZES.items():
            with self.subTest(mode=mode):
                self.write_settings(mode_index=mode, current=FILL)
                proc = self.scr("/s")
                time.sleep(4)
                shot = screenshot()
                proc.kill()
                proc.wait()
                left, top = (SCREEN_W - w) // 2, (SCREEN_H - h) // 2
                box = bounding_box_of_non_black(shot)
                self.assertIsNotNone(box, "the picture is all black")
                self.assertGreaterEqual(box[0], left)
                self.assertGreaterEqual(box[1], top)
                self.assertLess(box[2], left + w)
                self.assertLess(box[3], top + h)
                # The particles reach the picture's edges.
                self.assertGreater(box[2] - box[0], w * 9 // 10)
                self.assertGreater(box[3] - box[1], h * 9 // 10)

    def test_without_settings_file_the_screen_stays_black_and_a_key_ends_it(self):
        proc = self.scr("/s")
        time.sleep(2)
        self.assertIsNone(bounding_box_of_non_black(screenshot()))
        xdotool("key", "a")
        self.assertEndsWithin(proc, 10)


class Input(WineTestCase):
    def start_running_saver(self):
        self.write_settings(mode_index=0)
        xdotool("mousemove", 500, 300)
        proc = self.scr("/s")
        time.sleep(2)
        # The first move is only recorded.
        xdotool("mousemove", 501, 300)
        time.sleep(0.5)
        self.assertIsNone(proc.poll())
        return proc

    def test_key_button_and_clear_move_end_the_saver(self):
        for action in (["key", "space"], ["click", 1], ["click", 3],
                       ["mousemove", 506, 300], ["mousemove", 501, 295]):
            with self.subTest(action=action):
                proc = self.start_running_saver()
                xdotool(*action)
                self.assertEndsWithin(proc, 10)

    def test_moves_of_up_to_four_pixels_do_not_end_it(self):
        proc = self.start_running_saver()
        for x, y in ((504, 296), (497, 304), (503, 302)):
            xdotool("mousemove", x, y)
            time.sleep(0.3)
        self.assertRunsFor(proc, 1)


if __name__ == "__main__":
    unittest.main()
