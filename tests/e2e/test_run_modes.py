"""The command line picks a mode; one process per mode; everything else ends at once."""
import unittest

from harness import WineTestCase, wait_exit


class CommandLine(WineTestCase):
    def test_texts_that_name_no_mode_end_at_once_with_code_0(self):
        for args in (["/a"], ["/a", "1234"], ["/x"], ["s"], []):
            with self.subTest(args=args):
                self.assertEndsWithin(self.scr(*args), 20)

    def test_every_spelling_of_the_saver_switch_runs_the_saver(self):
        self.write_settings()
        for args in (["/s"], ["/S"], ["-s"], ["-saver"]):
            with self.subTest(args=args):
                proc = self.scr(*args)
                self.assertRunsFor(proc, 3)
                proc.kill()
                proc.wait()


class OneProcessPerMode(WineTestCase):
    def test_second_saver_ends_at_once_and_the_first_goes_on(self):
        self.write_settings()
        first = self.scr("/s")
        self.assertRunsFor(first, 3)
        self.assertEndsWithin(self.scr("/s"), 20)
        self.assertIsNone(first.poll())
        first.kill()
        first.wait()
        again = self.scr("/s")
        self.assertRunsFor(again, 3)

    def test_saver_and_configuration_run_side_by_side(self):
        self.write_settings()
        saver = self.scr("/s")
        config = self.scr("/c")
        self.assertRunsFor(saver, 3)
        self.assertIsNone(wait_exit(config, 1))


if __name__ == "__main__":
    unittest.main()
