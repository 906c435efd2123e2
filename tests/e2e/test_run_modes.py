"""The command line picks a mode; one process per mode; everything else ends at once."""
import unittest

from harness import WineTestCase, bounding_box_of_non_black, find_window, screenshot, wait_for

SAVER = "PYl"


class SaverTestCase(WineTestCase):
    def assertSaverRuns(self, proc):
        """Waits until the saver's window shows bursts, and checks that it still runs."""
        self.assertIsNotNone(find_window(SAVER, 30), "the saver's window didn't show")
        self.assertTrue(wait_for(lambda: bounding_box_of_non_black(screenshot()), 30), "the saver shows nothing")
        self.assertIsNone(proc.poll(), "the saver ended")


class CommandLine(SaverTestCase):
    def test_texts_that_name_no_mode_end_at_once_with_code_0(self):
        for args in (["/a"], ["/a", "1234"], ["/x"], ["s"]):
            with self.subTest(args=args):
                self.assertEndsWithin(self.scr(*args), 20)

    def test_every_spelling_of_the_saver_switch_runs_the_saver(self):
        self.write_settings()
        for args in (["/s"], ["/S"], ["-s"], ["-saver"]):
            with self.subTest(args=args):
                proc = self.scr(*args)
                self.assertSaverRuns(proc)
                proc.kill()
                proc.wait()
                self.assertTrue(wait_for(lambda: find_window(SAVER, 0) is None, 10), "the saver's window stayed")


class OneProcessPerMode(SaverTestCase):
    def test_second_saver_ends_at_once_and_the_first_goes_on(self):
        self.write_settings()
        first = self.scr("/s")
        self.assertSaverRuns(first)
        self.assertEndsWithin(self.scr("/s"), 20)
        self.assertIsNone(first.poll())
        first.kill()
        first.wait()
        self.assertTrue(wait_for(lambda: find_window(SAVER, 0) is None, 10), "the saver's window stayed")
        again = self.scr("/s")
        self.assertSaverRuns(again)

    def test_saver_and_configuration_run_side_by_side(self):
        # The dialog first: opened over the running saver it would take the activation,
        # which ends the saver as a key does.
        self.write_settings()
        config = self.scr("/c")
        self.assertIsNotNone(find_window("Configure", 30), "the dialog didn't show")
        saver = self.scr("/s")
        self.assertSaverRuns(saver)
        self.assertIsNone(config.poll(), "the dialog ended")


if __name__ == "__main__":
    unittest.main()
