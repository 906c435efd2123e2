"""scripts/deb-src-entry: the source entry setup adds comes from the mirror the machine
already uses for the release, whichever way its apt sources are written."""
import os
import subprocess
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "deb-src-entry")
KEYRING = "/usr/share/keyrings/debian-archive-keyring.gpg"


def entry(uris, key=None):
    """The entry expected; a key given inline starts on a line of its own."""
    signed = "Signed-By:%s\n" % (key if key.startswith("\n") else " " + key) if key else ""
    return "Types: deb-src\nURIs: %s\nSuites: bookworm\nComponents: main\n%s" % (uris, signed)


class DebSrcEntry(unittest.TestCase):
    def run_on(self, files):
        with tempfile.TemporaryDirectory() as work:
            paths = []
            for name, text in files:
                paths.append(os.path.join(work, name))
                with open(paths[-1], "w") as f:
                    f.write(text)
            return subprocess.run([SCRIPT, "bookworm", *paths], stdout=subprocess.PIPE, text=True, timeout=10)

    def test_the_entry_names_the_mirror_and_key_of_the_release(self):
        cases = [  # the machine's source files, the entry
            ([("debian.sources",
               "Types: deb\n# a comment\nURIs: http://deb.debian.org/debian-security\nSuites: bookworm-security\n"
               "Components: main\n\nTypes: deb\nURIs: http://ftp.fr.debian.org/debian\n"
               "Suites: bookworm bookworm-updates\nComponents: main contrib\nSigned-By: %s\n" % KEYRING)],
             entry("http://ftp.fr.debian.org/debian", KEYRING)),
            ([("sources.list", "# deb http://old.example/debian bookworm main\n"
               "deb http://security.debian.org/debian-security bookworm-security main\n"
               "deb  http://mirror.example.org/debian/  bookworm main non-free\n")],
             entry("http://mirror.example.org/debian/")),
            ([("mirror.list", "deb [arch=amd64,i386 signed-by=/etc/apt/keys/mirror.gpg] http://m.example/d bookworm main\n")],
             entry("http://m.example/d", "/etc/apt/keys/mirror.gpg")),
            # A stanza switched off doesn't count; a key given inline is kept whole.
            ([("a.sources", "Types: deb\nURIs: http://off.example/debian\nSuites: bookworm\nComponents: main\n"
               "Enabled: no\n"),
              ("b.sources", "Types: deb\nURIs: http://on.example/debian\nSuites: bookworm\nComponents: main\n"
               "Signed-By:\n -----BEGIN PGP PUBLIC KEY BLOCK-----\n .\n -----END PGP PUBLIC KEY BLOCK-----\n")],
             entry("http://on.example/debian",
                   "\n -----BEGIN PGP PUBLIC KEY BLOCK-----\n .\n -----END PGP PUBLIC KEY BLOCK-----")),
            # A source-only entry gives no mirror of packages; the first file's last
            # stanza ends with the file.
            ([("src.sources", "Types: deb-src\nURIs: http://src.example/debian\nSuites: bookworm\nComponents: main"),
              ("sources.list", "deb http://last.example/debian bookworm main\n")],
             entry("http://last.example/debian")),
        ]
        for files, expected in cases:
            with self.subTest(files=[name for name, _ in files]):
                result = self.run_on(files)
                self.assertEqual((0, expected), (result.returncode, result.stdout))

    def test_without_a_source_of_the_release_it_fails_with_nothing_printed(self):
        for files in ([("sources.list", "deb http://deb.debian.org/debian trixie main\n")],
                      [("debian.sources", "Types: deb\nURIs: http://deb.debian.org/debian\nSuites: bookworm-updates\n")],
                      []):
            with self.subTest(files=files):
                result = self.run_on(files) if files else subprocess.run(
                    [SCRIPT, "bookworm", "/nonexistent/sources.list"], stdout=subprocess.PIPE, text=True, timeout=10)
                self.assertEqual((1, ""), (result.returncode, result.stdout))


if __name__ == "__main__":
    unittest.main()
