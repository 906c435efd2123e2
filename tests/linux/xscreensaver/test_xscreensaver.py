"""The installed Debian package with Debian's own XScreenSaver: the package's contents
and lintian, the daemon running the programs line the README gives, and the settings
tool's pane and preview. tests/linux/xscreensaver/run installs the package and starts a
private display first."""
import ctypes
import glob
import io
import os
import pwd
import re
import shutil
import signal
import subprocess
import sys
import tarfile
import tempfile
import unittest
from unittest import mock
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(TOP, "tests", "e2e"))
sys.path.insert(0, os.path.join(TOP, "tests", "linux"))
from harness import (bounding_box_of_non_black, preset_file, save_screenshot, screenshot,  # noqa: E402
                     settings_bytes, wait_exit, wait_for)
from test_pyrolume import TestWindow, region  # noqa: E402

DEB = os.environ.get("PYROLUME_DEB", "")
PROGRAM = "/usr/libexec/xscreensaver/pyrolume"
PANE = "/usr/share/xscreensaver/config/pyrolume.xml"
BUILD = os.environ.get("PYROLUME_NATIVE_BUILD", os.path.join(TOP, "build", "native"))
SHOTS = os.environ.get("PYROLUME_XSCREENSAVER_SHOTS", os.path.join(BUILD, "tests", "linux", "xscreensaver-shots"))
USER = pwd.getpwnam("nobody")
AS_USER = ["setpriv", "--reuid=%d" % USER.pw_uid, "--regid=%d" % USER.pw_gid, "--clear-groups"]

# Where the settings tool puts its windows (its own "settingsGeom" setting), and its
# controls there, on Debian 12's GTK theme: with no window manager, the pointer finds
# them by place.
MAIN_WINDOW_SETTINGS_BUTTON = (812, 540)
SETTINGS_DIALOG_AT = (540, 60)
PRESET_MENU = (150, 166)      # in the settings dialog
INTERLACED_BOX = (38, 202)
SAVE_BUTTON = (418, 576)


def readme_programs_line():
    """The programs: entry the README tells users to add, as it stands there."""
    with open(os.path.join(TOP, "README.md")) as f:
        lines = [line for line in f.read().splitlines() if re.match(r"^\s+pyrolume\b.*\\n\\$", line)]
    assert len(lines) == 1, lines
    return lines[0]


def project_version():
    with open(os.path.join(TOP, "CMakeLists.txt")) as f:
        return re.search(r"project\(Pyrolume VERSION (\S+)", f.read()).group(1)


# Modules whose daemon ends are handed to this test process rather than to init, so
# that every module this run started stays one of its descendants.
ctypes.CDLL(None, use_errno=True).prctl(36, 1, 0, 0, 0)   # PR_SET_CHILD_SUBREAPER


def processes_of(user, name):
    """pid -> argument list of the user's processes running the program name that this
    test run started: another run on the machine (another clone's tests, another root's)
    may run the same program as the same user at the same time."""
    parents, found = {}, {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                parents[int(entry)] = int(f.read().rpartition(")")[2].split()[1])
            if os.stat("/proc/" + entry).st_uid != user.pw_uid:
                continue
            with open("/proc/%s/cmdline" % entry, "rb") as f:
                args = f.read().split(b"\0")[:-1]
        except OSError:
            continue
        if args and os.path.basename(args[0].decode()) == name:
            found[int(entry)] = [a.decode() for a in args]

    def ours(pid):
        while pid > 1:
            if pid == os.getpid():
                return True
            pid = parents.get(pid, 0)
        return False
    return {pid: args for pid, args in found.items() if ours(pid)}


def pane_command_lines(saver, settings_path):
    """The command lines the settings pane can produce, each differing from the
    defaults in one choice: every option of a menu, every boolean both ways, every
    number at its ends and its default, and a file. All on top of the command."""
    command = saver.get("name") + " " + saver.find("command").get("arg")
    lines = [command]
    for e in saver.iter():
        if e.tag == "number":
            for value in (e.get("low"), e.get("default"), e.get("high")):
                lines.append(command + " " + e.get("arg").replace("%", value))
        elif e.tag == "boolean":
            for key in ("arg-set", "arg-unset"):
                if e.get(key):
                    lines.append(command + " " + e.get(key))
        elif e.tag == "option" and e.get("arg-set"):
            lines.append(command + " " + e.get("arg-set"))
        elif e.tag == "file":
            lines.append(command + " " + e.get("arg").replace("%", settings_path))
    return lines


def preset_menu_labels():
    """The presets of the pane's menu, in its order."""
    return [o.get("_label") for o in ElementTree.parse(PANE).getroot().iter("option")
            if (o.get("arg-set") or "").startswith("--preset ")]


def shows_bursts(shot, left=0, top=0, width=None, height=None):
    """A burst's worth of lit pixels in the rectangle."""
    w, h, _ = shot
    width, height = width or w - left, height or h - top
    box = bounding_box_of_non_black((width, height, region(shot, left, top, width, height)))
    return box is not None and box[2] - box[0] > 40 and box[3] - box[1] > 40


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, timeout=10)


def focused_window():
    """The X window that has the keyboard focus, as xdotool names it."""
    return subprocess.run(["xdotool", "getwindowfocus"], stdout=subprocess.PIPE, text=True).stdout.strip()


def visible_windows():
    """The X windows on the screen, any name or none."""
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "."], stdout=subprocess.PIPE, text=True)
    return set(out.stdout.split())


def click(x, y):
    xdotool("mousemove", x, y, "click", "1")


class Package(unittest.TestCase):
    def test_the_package_is_named_by_version_and_architecture_and_declares_its_dependencies(self):
        arch = subprocess.run(["dpkg", "--print-architecture"], stdout=subprocess.PIPE, text=True).stdout.strip()
        self.assertEqual("pyrolume_%s_%s.deb" % (project_version(), arch), os.path.basename(DEB))
        fields = subprocess.run(["dpkg-deb", "-f", DEB], stdout=subprocess.PIPE, text=True, check=True).stdout
        self.assertIn("Package: pyrolume\n", fields)
        self.assertIn("Architecture: %s\n" % arch, fields)
        depends = re.search(r"^Depends: (.*)$", fields, re.M).group(1)
        for library in ("libc6", "libstdc++6", "libx11-6", "libxext6"):
            self.assertIn(library, depends)
        self.assertIn("Recommends: xscreensaver\n", fields)

    def test_it_holds_the_program_its_pane_the_presets_and_the_manual_page(self):
        listing = subprocess.run(["dpkg-deb", "-c", DEB], stdout=subprocess.PIPE, text=True, check=True).stdout
        files = {}
        for line in listing.splitlines():
            mode, owner, _, _, _, path = line.split(None, 5)
            if not mode.startswith("d"):
                files[path.lstrip(".")] = (mode, owner)
        presets = {"/usr/share/pyrolume/presets/" + os.path.basename(p)
                   for p in glob.glob(os.path.join(TOP, "assets", "presets", "*.pyl"))}
        self.assertEqual({PROGRAM, PANE, "/usr/share/man/man6/pyrolume.6x.gz", "/usr/share/doc/pyrolume/copyright",
                          "/usr/share/doc/pyrolume/changelog.gz"} | presets, set(files))
        self.assertEqual(("-rwxr-xr-x", "root/root"), files[PROGRAM])
        self.assertEqual({("-rw-r--r--", "root/root")}, {v for k, v in files.items() if k != PROGRAM})

    def test_lintian_finds_no_error_no_warning_and_no_hardening_tag(self):
        result = subprocess.run(["lintian", "--info", "--fail-on", "error,warning", DEB], stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True, timeout=120)
        self.assertEqual(0, result.returncode, result.stdout)
        self.assertNotRegex(result.stdout, r"(?m)^[EW]: |hardening-")

    def test_its_copyright_file_gives_the_mit_licence_in_debians_format(self):
        copyright = subprocess.run(["dpkg-deb", "--fsys-tarfile", DEB], stdout=subprocess.PIPE, check=True).stdout
        with tarfile.open(fileobj=io.BytesIO(copyright)) as tar:
            text = tar.extractfile("./usr/share/doc/pyrolume/copyright").read().decode()
        self.assertTrue(text.startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"))
        self.assertRegex(text, r"(?m)^Files: \*\nCopyright: 2026 Quillmark\nLicense: Expat$")
        self.assertIn("Permission is hereby granted, free of charge", text)


class Installed(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.mkdtemp(prefix="pyrolume-installed-")
        self.addCleanup(shutil.rmtree, self.home, True)

    def test_man_finds_the_manual_page(self):
        where = subprocess.run(["man", "-w", "pyrolume"], stdout=subprocess.PIPE, text=True, check=True)
        self.assertEqual("/usr/share/man/man6/pyrolume.6x.gz", where.stdout.strip())
        page = subprocess.run(["man", "--warnings", "pyrolume"], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              text=True, env=dict(os.environ, MANWIDTH="80", MAN_KEEP_FORMATTING=""))
        self.assertEqual("", page.stderr)
        self.assertIn("--window-id", page.stdout)

    def test_the_shipped_presets_are_found_where_they_are_installed(self):
        own = os.path.join(self.home, "data", "pyrolume", "presets")
        os.makedirs(own)
        shutil.copy(os.path.join(TOP, "assets", "presets", "Vagary.pyl"), os.path.join(own, "My Own.pyl"))
        env = dict(os.environ, HOME=self.home, XDG_DATA_HOME=os.path.join(self.home, "data"))
        cases = [  # the data directories, the preset asked for, whether it is found
            (None, "Big Mac.pyl", True),
            ("/nonexistent", "Big Mac.pyl", True),   # the installation prefix's own
            ("/nonexistent", "my-own", True),        # the user's, by the key of its file name
            (None, "Nothing.pyl", False),
        ]
        for data_dirs, preset, found in cases:
            with self.subTest(data_dirs=data_dirs, preset=preset):
                run_env = dict(env)
                if data_dirs:
                    run_env["XDG_DATA_DIRS"] = data_dirs
                proc = subprocess.Popen([PROGRAM, "--window", "--steps", "1", "--preset", preset], env=run_env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
                status = wait_exit(proc, 1.5)
                if found:
                    if status is not None:
                        self.fail(proc.stderr.read())
                    proc.send_signal(signal.SIGTERM)
                    self.assertEqual(-signal.SIGTERM, wait_exit(proc, 5))
                else:
                    self.assertEqual(2, status)
                    self.assertIn("no preset is called 'Nothing.pyl'", proc.stderr.read())
                proc.stderr.close()

    def test_every_command_line_of_the_pane_runs_as_the_daemon_runs_it(self):
        settings = os.path.join(self.home, "PyroLum.cfg")
        with open(settings, "wb") as f:
            f.write(settings_bytes(mode_index=1))
        lines = pane_command_lines(ElementTree.parse(PANE).getroot(), settings)
        self.assertGreater(len(lines), 30)
        # Through the shell, with the modules' directory on the path; in windows of
        # their own here, and --steps 1 keeps them from loading the display. A few at a
        # time: the daemon runs one, and a crowd of new clients is the server's test.
        env = dict(os.environ, PATH="/usr/libexec/xscreensaver:" + os.environ["PATH"], HOME=self.home)
        for first in range(0, len(lines), 8):
            procs = [(line, subprocess.Popen(["/bin/sh", "-c", "exec %s --window --steps 1" % line], env=env,
                                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True))
                     for line in lines[first:first + 8]]
            for line, proc in procs:
                with self.subTest(line=line):
                    self.assertIsNone(wait_exit(proc, 0.1), proc.stderr.read() if proc.poll() is not None else "")
                    proc.send_signal(signal.SIGTERM)
                    self.assertEqual(("", ""), proc.communicate(timeout=10))
                    self.assertEqual(-signal.SIGTERM, proc.returncode)


class XScreenSaverTestCase(unittest.TestCase):
    """The daemon, run by the unprivileged user with a HOME of its own whose
    .xscreensaver has the programs line of the README."""
    PROGRAMS = [readme_programs_line(), "\t\t\t\tswirl --root\t\t\t\t    \\n\\"]

    def setUp(self):
        self.home = tempfile.mkdtemp(prefix="pyrolume-xscreensaver-")
        os.chown(self.home, USER.pw_uid, USER.pw_gid)
        self.procs = []
        self.addCleanup(self.end_everything)
        os.makedirs(SHOTS, exist_ok=True)
        self.settings = self.write_settings()
        self.log_path = os.path.join(self.home, "daemon.log")
        self.assertEqual("answers", self.start_daemon(), "no daemon; its log:\n" + self.daemon_log())

    def start_daemon(self):
        """Starts the daemon: "answers" once it does, how it ended if it ended first, None
        if it still doesn't answer after 20 s."""
        log = open(self.log_path, "w")
        self.addCleanup(log.close)
        daemon = self.start_as_user("xscreensaver", "-no-splash", "-verbose", log=log)

        def state():
            if daemon.poll() is not None:
                return "ended with %d" % daemon.returncode
            return "answers" if self.command("-time").returncode == 0 else None
        return wait_for(state, 20, 0.2)

    def end_everything(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                if wait_exit(p, 10) is None:
                    p.kill()
                    p.wait(timeout=10)
        shutil.rmtree(self.home, ignore_errors=True)

    def write_settings(self):
        path = os.path.join(self.home, ".xscreensaver")
        with open(path, "w") as f:
            f.write("\n".join(["mode:\t\tone", "selected:\t0", "lock:\t\tFalse", "fade:\t\tFalse",
                               "unfade:\t\tFalse", "splash:\t\tFalse",
                               "settingsGeom:\t0,0 %d,%d" % SETTINGS_DIALOG_AT,
                               "programs:\t\t\t\t\t\t\t\t      \\", *self.PROGRAMS, "", ""]))
        os.chown(path, USER.pw_uid, USER.pw_gid)
        return path

    def user_env(self, **extra):
        env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
        env.update(HOME=self.home, **extra)
        return env

    def start_as_user(self, *args, log=None):
        proc = subprocess.Popen(AS_USER + list(args), env=self.user_env(), stdin=subprocess.DEVNULL,
                                stdout=log or subprocess.DEVNULL, stderr=log or subprocess.DEVNULL)
        self.procs.append(proc)
        return proc

    def command(self, *args):
        return subprocess.run(AS_USER + ["xscreensaver-command", *args], env=self.user_env(),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=20)

    def daemon_log(self):
        with open(self.log_path, errors="replace") as f:
            return f.read()

    def wait_for_pyrolume(self, argument="pyrolume", timeout=20):
        """The user's one pyrolume process (with argument on its command line)."""
        def found():
            running = processes_of(USER, "pyrolume")
            matching = [(pid, args) for pid, args in running.items() if argument in args]
            return matching[0] if len(running) == 1 and matching else None
        process = wait_for(found, timeout, 0.1)
        self.assertTrue(process, "no pyrolume process with %s: %s" % (argument, processes_of(USER, "pyrolume")))
        return process

    def assertGone(self, pid, timeout=10):
        def gone():
            try:
                with open("/proc/%d/stat" % pid) as f:
                    return f.read().split()[2] == "Z"
            except OSError:
                return True
        self.assertTrue(wait_for(gone, timeout, 0.1), "pyrolume %d still runs" % pid)
        self.assertEqual({}, processes_of(USER, "pyrolume"))


class Daemon(XScreenSaverTestCase):
    def test_selecting_pyrolume_shows_bursts_and_deactivating_ends_it(self):
        self.assertEqual(0, self.command("-select", "1").returncode)
        pid, args = self.wait_for_pyrolume()
        self.assertEqual(["pyrolume", "--root"], args)   # the daemon doubles the dash
        self.assertTrue(wait_for(lambda: shows_bursts(screenshot()), 20, 0.3), "no bursts on the screen")
        first = screenshot()
        save_screenshot(os.path.join(SHOTS, "daemon.png"))
        self.assertTrue(wait_for(lambda: screenshot()[2] != first[2], 10, 0.2), "the picture stands still")
        self.assertEqual(0, self.command("-deactivate").returncode)
        self.assertGone(pid)
        log = self.daemon_log()
        self.assertIn('forked "pyrolume --root"', log)
        # Nothing of its own in the log: no usage text, no message, no frame rate.
        self.assertNotRegex(log, r"(?m)^pyrolume|usage: pyrolume|Average \d+ fps")

    def test_the_next_module_ends_it_by_its_signal_and_the_log_shows_a_plain_end(self):
        self.assertEqual(0, self.command("-select", "1").returncode)
        pid, _ = self.wait_for_pyrolume()
        self.assertEqual(0, self.command("-select", "2").returncode)
        self.assertGone(pid)
        self.assertTrue(wait_for(lambda: "(pyrolume) exited" in self.daemon_log(), 10, 0.2), self.daemon_log())
        log = self.daemon_log()
        self.assertIn("(pyrolume) exited normally with SIGTERM", log)
        self.assertNotIn("(pyrolume) exited abnormally", log)
        self.command("-deactivate")


def window_info(pid):
    """What xwininfo says of the window that the daemon gave the module pid."""
    with open("/proc/%d/environ" % pid, "rb") as f:
        env = dict(v.split(b"=", 1) for v in f.read().split(b"\0") if b"=" in v)
    return subprocess.run(["xwininfo", "-id", env[b"XSCREENSAVER_WINDOW"].decode()], stdout=subprocess.PIPE,
                          text=True).stdout


def depth_32_visual():
    """The id of a depth-32 true-colour visual the display offers, as xdpyinfo says it."""
    info = subprocess.run(["xdpyinfo"], stdout=subprocess.PIPE, text=True, check=True).stdout
    return re.search(r"visual id: +(0x[0-9a-f]+)\n +class: +TrueColor\n +depth: +32 planes", info).group(1)


class DepthThirtyTwo(XScreenSaverTestCase):
    """The daemon gives a module the visual its programs line names: a depth-32 window,
    as a compositing desktop's windows are, gets bursts too."""
    def write_settings(self):
        self.PROGRAMS = ["  %s: pyrolume --root  \\n\\" % depth_32_visual()]
        return super().write_settings()

    def test_a_depth_32_window_shows_bursts(self):
        self.assertEqual(0, self.command("-select", "1").returncode)
        pid, _ = self.wait_for_pyrolume()
        self.assertIn("Depth: 32", window_info(pid))
        self.assertTrue(wait_for(lambda: shows_bursts(screenshot()), 20, 0.3), "no bursts on the screen")
        save_screenshot(os.path.join(SHOTS, "depth-32.png"))
        self.assertEqual(0, self.command("-deactivate").returncode)
        self.assertGone(pid)


class Monitors(XScreenSaverTestCase):
    """Two monitors side by side, as Xorg's dummy driver makes them (Xvfb can't): the
    daemon starts one module for each, in a window of that monitor's size, and with the
    default picture each one's bursts fill its monitor."""
    MONITOR = (1024, 768)
    FILL = "200.50.200.50.200.50.0.700.0.0.100000.100000.0.180.180."   # lit to the edges

    def setUp(self):
        started = subprocess.run(
            ["bash", "-c", '. scripts/monitors.sh && start_monitors "$@" >&2 && echo "$DISPLAY $xorg_pid $monitors_dir"',
             "-", *["%dx%d" % self.MONITOR] * 2], cwd=TOP, stdout=subprocess.PIPE, text=True, timeout=60)
        self.assertEqual(0, started.returncode, "no Xorg with two monitors")
        display, pid, directory = started.stdout.split()
        self.addCleanup(shutil.rmtree, directory, True)
        self.addCleanup(os.kill, int(pid), signal.SIGTERM)
        patcher = mock.patch.dict(os.environ, DISPLAY=display)
        patcher.start()
        self.addCleanup(patcher.stop)
        super().setUp()

    def write_settings(self):
        presets = os.path.join(self.home, "presets")
        os.makedirs(presets)
        with open(os.path.join(presets, "Fill.pyl"), "wb") as f:
            f.write(preset_file("Fill", self.FILL))
        self.PROGRAMS = ["  pyrolume --root --preset-dir %s --preset Fill  \\n\\" % presets]
        return super().write_settings()

    def test_each_monitor_gets_a_module_of_its_own_that_fills_it(self):
        self.assertEqual(0, self.command("-select", "1").returncode)
        self.assertTrue(wait_for(lambda: len(processes_of(USER, "pyrolume")) == 2, 20, 0.1),
                        processes_of(USER, "pyrolume"))
        width, height = self.MONITOR
        expected = {(0, width, height), (width, width, height)}

        def places():
            """Where the modules' windows are, or None while a module or its window is
            still being replaced (the select ends the modules it started first)."""
            found = set()
            for pid in processes_of(USER, "pyrolume"):
                try:
                    info = window_info(pid)
                except OSError:
                    return None
                fields = [re.search(pattern, info) for pattern in
                          (r"Absolute upper-left X: +(\d+)", r"Width: (\d+)", r"Height: (\d+)")]
                if not all(fields):
                    return None
                found.add(tuple(int(field.group(1)) for field in fields))
            return found
        self.assertTrue(wait_for(lambda: places() == expected, 20, 0.2), places())

        def boxes():
            raw = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], stdout=subprocess.PIPE,
                                 timeout=30).stdout
            shot = (2 * width, height, raw)
            return [bounding_box_of_non_black((width, height, region(shot, left, 0, width, height)))
                    for left in (0, width)]
        # Each to within a few pixels of its monitor's edges (the blur keeps the
        # picture's first and last rows black).
        edges = (0, 0, width - 1, height - 1)
        filled = wait_for(lambda: all(box and all(abs(a - b) <= 8 for a, b in zip(box, edges)) for box in boxes()),
                          20, 0.3)
        save_screenshot(os.path.join(SHOTS, "two-monitors.png"))
        self.assertTrue(filled, boxes())
        self.command("-deactivate")


class SettingsTool(XScreenSaverTestCase):
    def test_the_preview_command_as_the_tool_builds_it_draws(self):
        # The programs line with the dashes doubled and the preview window appended.
        command = readme_programs_line().strip()[:-len("\\n\\")].split()
        command = [("-" + word if re.match(r"^-[a-z]", word) else word) for word in command]
        window = TestWindow(400, 300)
        self.addCleanup(window.close)
        env = dict(os.environ, PATH="/usr/libexec/xscreensaver:" + os.environ["PATH"])
        proc = subprocess.Popen([*command, "--window-id", window.id], env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        self.procs.append(proc)
        self.assertTrue(wait_for(lambda: shows_bursts(screenshot(), 0, 0, 400, 300), 20, 0.3), "nothing drawn")
        save_screenshot(os.path.join(SHOTS, "preview-command.png"))
        proc.send_signal(signal.SIGTERM)
        self.assertEqual(("", ""), proc.communicate(timeout=10))
        self.assertEqual(-signal.SIGTERM, proc.returncode)

    def test_the_pane_previews_pyrolume_and_reads_back_what_it_saved(self):
        self.start_as_user("xscreensaver-settings")
        _, args = self.wait_for_pyrolume("--window-id")
        self.assertEqual(["pyrolume", "--root", "--window-id"], args[:3])
        preview = int(args[3], 16)
        self.assertTrue(wait_for(lambda: self.window_shows_bursts(preview), 20, 0.3), "the preview draws nothing")
        save_screenshot(os.path.join(SHOTS, "settings-tool.png"))

        # A preset whose name needs quotes in a shell, chosen from the menu and saved.
        self.open_settings_dialog()
        before = visible_windows()
        click(*self.dialog(PRESET_MENU))
        # The menu opens in a window of its own.
        self.assertTrue(wait_for(lambda: visible_windows() - before, 10, 0.05), "the preset menu doesn't open")
        for _ in range(1 + preset_menu_labels().index("Falusion by Pell =^,,^=")):   # below "random"
            xdotool("key", "Down")
        xdotool("key", "Return")
        _, args = self.wait_for_pyrolume("falusion-by-pell")
        self.assertEqual(["--preset", "falusion-by-pell"], args[2:4])
        save_screenshot(os.path.join(SHOTS, "settings-dialog.png"))
        click(*self.dialog(SAVE_BUTTON))
        self.assertTrue(wait_for(lambda: "--preset falusion-by-pell" in self.programs(), 10, 0.2), self.programs())

        # Opened again, the pane shows that preset: another change saved keeps it.
        self.open_settings_dialog()
        click(*self.dialog(INTERLACED_BOX))
        self.wait_for_pyrolume("--interlaced")
        click(*self.dialog(SAVE_BUTTON))
        self.assertTrue(wait_for(lambda: "--interlaced" in self.programs(), 10, 0.2), self.programs())
        self.assertIn("pyrolume --root --preset falusion-by-pell --interlaced", self.programs())

    def programs(self):
        """The programs list as saved, its continued lines joined, blanks made one."""
        with open(self.settings) as f:
            return " ".join(f.read().replace("\\\n", " ").split())

    def window_shows_bursts(self, window):
        raw = subprocess.run(["import", "-window", hex(window), "-depth", "8", "rgb:-"], stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, timeout=30).stdout
        size = subprocess.run(["xwininfo", "-id", hex(window)], stdout=subprocess.PIPE, text=True).stdout
        width = int(re.search(r"Width: (\d+)", size).group(1))
        height = int(re.search(r"Height: (\d+)", size).group(1))
        return len(raw) == width * height * 3 and shows_bursts((width, height, raw))

    def dialog(self, place):
        return SETTINGS_DIALOG_AT[0] + place[0], SETTINGS_DIALOG_AT[1] + place[1]

    def open_settings_dialog(self):
        click(*MAIN_WINDOW_SETTINGS_BUTTON)
        found = wait_for(lambda: self.visible_window("XScreenSaver: Pyrolume Settings", smaller_than=800), 10, 0.2)
        self.assertTrue(found, "no settings dialog")
        xdotool("windowfocus", found)
        self.assertTrue(wait_for(lambda: focused_window() == found, 10, 0.05), "the settings dialog takes no focus")

    def visible_window(self, name, smaller_than):
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name], stdout=subprocess.PIPE,
                             text=True).stdout.split()
        for window in ids:
            geometry = subprocess.run(["xdotool", "getwindowgeometry", window], stdout=subprocess.PIPE,
                                      text=True).stdout
            width = int(re.search(r"Geometry: (\d+)x", geometry).group(1))
            if width < smaller_than:
                return window
        return None


if __name__ == "__main__":
    unittest.main()
