"""The preview inside a host window of another process, as the display settings show it:
its place and its end with a host window of another process, and its picture with the
desktop window as host. (This Wine never shows a child window that another process made
inside one of its own windows; a host in the saver's own process shows the painting in the
window tests.)"""
import os
import subprocess
import unittest

from harness import (HELPERS, SCR, SCREEN_H, SCREEN_W, WineTestCase, bounding_box_of_non_black,
                     find_window, run_quiet, screenshot, wait_for, window_geometry, windows_path)

HOST = os.path.join(HELPERS, "preview-host.exe")
DESKTOP_HANDLE = os.path.join(HELPERS, "desktop-handle.exe")


def run_host(*args, timeout=60):
    out = subprocess.run(["wine", HOST, windows_path(SCR), *args], stdin=subprocess.DEVNULL,
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=timeout)
    return out.returncode, out.stdout.decode(errors="replace").replace("\r", "").splitlines()


class Preview(WineTestCase):
    def test_covers_the_host_client_area_and_ends_when_the_host_window_goes(self):
        for size in ("152x112", "400x300"):
            with self.subTest(size=size):
                code, lines = run_host("--size", size, "--destroy-after", "2000", "--wait", "8000")
                self.assertIn("child " + size.replace("x", " "), lines)
                self.assertTrue(any(l.startswith("saver ended 0") for l in lines), lines)
                self.assertEqual(code, 0)

    def test_with_the_desktop_as_host_the_screen_shows_the_bursts_stretched_over_it(self):
        desktop = run_quiet(["wine", DESKTOP_HANDLE]).stdout.decode().strip()
        proc = self.scr("/p", desktop)
        shot = wait_for(lambda: (lambda s: s if bounding_box_of_non_black(s) else None)(screenshot()), 20)
        self.assertIsNotNone(shot, "the screen stays black")
        window = find_window("TApplet", 5)
        self.assertIsNotNone(window)
        self.assertEqual(window_geometry(window), (0, 0, SCREEN_W, SCREEN_H))
        # The 200 x 150 working picture stretched to 1024 x 768 by leaving nothing out:
        # every working pixel is a block 5 or 6 screen pixels wide, so no run of one colour
        # within a lit row is shorter than 5.
        left, top, right, bottom = bounding_box_of_non_black(shot)
        runs = []
        for y in range(top, bottom + 1, 7):
            row = shot[2][y * SCREEN_W * 3:(y + 1) * SCREEN_W * 3]
            colours = [row[i:i + 3] for i in range(0, len(row), 3)]
            start = 0
            for x in range(1, SCREEN_W + 1):
                if x == SCREEN_W or colours[x] != colours[start]:
                    if start > 0 and x < SCREEN_W and colours[start] != b"\0\0\0":
                        runs.append(x - start)
                    start = x
        self.assertTrue(runs, "no lit pixels")
        self.assertGreaterEqual(min(runs), 5)
        self.assertRunsFor(proc, 1)

    def test_dead_or_missing_host_ends_at_once(self):
        code, lines = run_host("--dead-handle", "--wait", "8000")
        self.assertTrue(any(l.startswith("saver ended 0") for l in lines), lines)
        for args in (["/p", "0"], ["/p"]):
            with self.subTest(args=args):
                self.assertEndsWithin(self.scr(*args), 20)


if __name__ == "__main__":
    unittest.main()
