"""The preview inside a host window of another process, as the display settings show it."""
import os
import subprocess
import unittest

from harness import HELPERS, SCR, WineTestCase, windows_path

HOST = os.path.join(HELPERS, "preview-host.exe")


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

    def test_dead_or_missing_host_ends_at_once(self):
        code, lines = run_host("--dead-handle", "--wait", "8000")
        self.assertTrue(any(l.startswith("saver ended 0") for l in lines), lines)
        for args in (["/p", "0"], ["/p"]):
            with self.subTest(args=args):
                self.assertEndsWithin(self.scr(*args), 20)


if __name__ == "__main__":
    unittest.main()
