"""The full-screen saver as a user meets it: the picture, and the input that ends it."""
import os
import unittest

from harness import (SCREEN_H, SCREEN_W, SHOTS, WineTestCase, bounding_box_of_non_black,
                     find_window, save_screenshot, screenshot, start_stand_in_window, stop, wait_for,
                     window_geometry, xdotool)

# Still, bright particles on rings of every radius up to beyond the corners, all out of
# the core at once and never fading: the picture fills right up to its edges.
FILL = "200.50.200.50.200.50.0.700.0.0.100000.100000.0.180.180."
SIZES = {0: (320, 240), 2: (512, 384), 4: (800, 600)}
SAVER = "PYl"


def wait_for_next_picture(timeout=10):
    """Waits until the screen shows another picture than now: the saver has painted
    since, on a tick, and so has handled all input sent before now."""
    now = screenshot()[2]
    return wait_for(lambda: screenshot()[2] != now, timeout)


class Picture(WineTestCase):
    def test_picture_has_the_chosen_size_centred_and_black_around_it(self):
        for mode, (w, h) in SIZES.items():
            with self.subTest(mode=mode):
                self.write_settings(mode_index=mode, current=FILL)
                proc = self.scr("/s")

                def filled():
                    box = bounding_box_of_non_black(screenshot())
                    return box if box and box[2] - box[0] > w * 9 // 10 and box[3] - box[1] > h * 9 // 10 else None
                # The particles reach the picture's edges.
                box = wait_for(filled, 30)
                proc.kill()
                proc.wait()
                self.assertIsNotNone(box, "the picture never filled")
                left, top = (SCREEN_W - w) // 2, (SCREEN_H - h) // 2
                self.assertGreaterEqual(box[0], left)
                self.assertGreaterEqual(box[1], top)
                self.assertLess(box[2], left + w)
                self.assertLess(box[3], top + h)

    def test_without_settings_file_it_shows_bursts_at_once_and_a_key_ends_it(self):
        # As a fresh installation: the picture fills the screen, presets at random.
        proc = self.scr("/s")
        window = find_window(SAVER, 30)
        self.assertIsNotNone(window, "the saver's window didn't show")
        self.assertEqual(window_geometry(window), (0, 0, SCREEN_W, SCREEN_H))
        self.assertTrue(wait_for(lambda: bounding_box_of_non_black(screenshot()), 5), "the screen stays black")
        if SHOTS:
            save_screenshot(os.path.join(SHOTS, "saver-without-settings.png"))
        xdotool("key", "a")
        self.assertEndsWithin(proc, 10)


class Input(WineTestCase):
    def start_running_saver(self):
        self.write_settings(mode_index=0)
        xdotool("mousemove", 500, 300)
        proc = self.scr("/s")
        self.assertTrue(wait_for(lambda: bounding_box_of_non_black(screenshot()), 30),
                        "the saver shows no bursts")
        # The first move is only recorded.
        xdotool("mousemove", 501, 300)
        self.assertTrue(wait_for_next_picture(), "the saver stopped painting")
        self.assertIsNone(proc.poll())
        return proc

    def test_key_button_and_clear_move_end_the_saver(self):
        for action in (["key", "space"], ["click", 1], ["click", 3],
                       ["mousemove", 506, 300], ["mousemove", 501, 295]):
            with self.subTest(action=action):
                proc = self.start_running_saver()
                xdotool(*action)
                self.assertEndsWithin(proc, 10)

    def test_another_program_taking_the_activation_ends_it(self):
        # The window that is active when the saver starts gives the activation up to it;
        # only another window taking it later ends the saver.
        for caption in ("Active before", "Active after"):
            proc, _ = start_stand_in_window(caption)
            self.addCleanup(stop, proc)
            self.assertTrue(find_window(caption, 20), "the stand-in window didn't show")
            if caption == "Active before":
                saver = self.start_running_saver()
        self.assertEndsWithin(saver, 10)

    def test_moves_of_up_to_four_pixels_do_not_end_it(self):
        proc = self.start_running_saver()
        for x, y in ((504, 296), (497, 304), (503, 302)):
            xdotool("mousemove", x, y)
            self.assertTrue(wait_for_next_picture(), "the saver stopped painting")
        self.assertRunsFor(proc, 1)


if __name__ == "__main__":
    unittest.main()
