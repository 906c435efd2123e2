"""What the end-to-end tests share: Wine processes, the registry value InstallDir, the
screen and the input devices of the private X display that scripts/test starts."""
import hashlib
import os
import re
import shutil
import struct
import subprocess
import tempfile
import time
import unittest

TOP = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
BUILD = os.environ.get("PYROLUME_WIN32_BUILD", os.path.join(TOP, "build", "win32"))
SCR = os.path.join(BUILD, "shell", "Pyrolume.scr")
INSTALLER = os.path.join(BUILD, "installer", "PyrolumeSetup.exe")
HELPERS = os.path.join(BUILD, "tests", "e2e", "win32-helpers")
REG_KEY = r"HKCU\Software\Quillmark\Pyrolume"
SCREEN_W, SCREEN_H = 1024, 768
# A directory for the screenshots that tests take for people to look at, or None.
SHOTS = os.environ.get("PYROLUME_SCREENSHOTS")


def run_quiet(args, timeout=60):
    return subprocess.run(args, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, timeout=timeout, check=False)


def windows_path(unix_path):
    out = run_quiet(["winepath", "-w", unix_path]).stdout.decode().strip()
    if not out:
        raise RuntimeError("winepath gave nothing for " + unix_path)
    return out


def set_install_dir(unix_dir):
    value = windows_path(unix_dir).rstrip("\\")
    run_quiet(["wine", "reg", "add", REG_KEY, "/v", "InstallDir", "/t", "REG_SZ",
               "/d", value, "/f"])


def clear_install_dir():
    delete_registry(REG_KEY)


def registry_value(key, name):
    """The data of a registry value as reg shows it ("0x1" for a DWORD), or None."""
    out = run_quiet(["wine", "reg", "query", key, "/v", name]).stdout.decode(errors="replace")
    found = re.search(r"^[ \t]+" + re.escape(name) + r"[ \t]+REG_\w+(?:[ \t]+(.*?))?[ \t\r]*$",
                      out, re.M | re.I)
    return (found.group(1) or "") if found else None


def delete_registry(key, name=None):
    """Deletes the value name of key, or the whole key when no name is given."""
    run_quiet(["wine", "reg", "delete", key, *(["/v", name] if name else []), "/f"])


def start(exe, *args, stderr=subprocess.DEVNULL, cwd=None):
    return subprocess.Popen(["wine", exe, *args], stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=stderr, cwd=cwd)


def start_scr(*args, **options):
    return start(SCR, *args, **options)


def wait_exit(proc, timeout):
    """The exit code, or None when the process still runs after timeout seconds."""
    try:
        return proc.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        return None


def stop(proc):
    if proc.poll() is None:
        proc.kill()
        proc.wait(timeout=10)


def wait_for(condition, timeout, interval=0.05):
    """The first true value condition() returns within timeout seconds, else None."""
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value or time.monotonic() > end:
            return value or None
        time.sleep(interval)


def xdotool(*args):
    run_quiet(["xdotool", *[str(a) for a in args]])


_root_sizes = {}


def root_size():
    """(width, height) of the whole X screen, all monitors together."""
    display = os.environ.get("DISPLAY", "")
    if display not in _root_sizes:
        out = run_quiet(["xwininfo", "-root"]).stdout.decode()
        _root_sizes[display] = tuple(int(re.search(name + r":\s+(\d+)", out).group(1))
                                     for name in ("Width", "Height"))
    return _root_sizes[display]


def screenshot():
    """The whole screen as rows of (r, g, b) bytes: returns (width, height, data)."""
    raw = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                         check=True, timeout=30).stdout
    return (*root_size(), raw)


def pixel(shot, x, y):
    w, _, data = shot
    i = (y * w + x) * 3
    return tuple(data[i:i + 3])


def bounding_box_of_non_black(shot):
    """(left, top, right, bottom) inclusive of the pixels that are not black, or None."""
    w, h, data = shot
    left, top, right, bottom = w, h, -1, -1
    for y in range(h):
        row = data[y * w * 3:(y + 1) * w * 3]
        if row.count(0) == len(row):
            continue
        xs = [i // 3 for i in range(0, len(row), 3) if row[i] or row[i + 1] or row[i + 2]]
        left, right = min(left, xs[0]), max(right, xs[-1])
        top, bottom = min(top, y), max(bottom, y)
    return None if right < 0 else (left, top, right, bottom)


def settings_bytes(mode_index=3, interlaced=0, random_preset=0, preset_index=-1,
                   library=(), current="2.118.136.20.179.73.35.14.9.1.157.43.2.324.1.",
                   reserved=b"\0" * 1020, preset_count=None):
    """A settings file laid out as the configuration dialog writes it."""
    count = len(library) if preset_count is None else preset_count
    record = struct.pack("<5i", mode_index, interlaced, random_preset, preset_index, count)
    block = b"".join(t.encode("latin-1").ljust(255, b"\0") for t in library)
    return (b"^Z Pyrolume config file.\n" + b"Version1\n" + record + reserved +
            b"<currr>" + current.encode() + b"\n" + block)


def read_settings(data):
    """(record fields, current-parameters text, library slots) of a settings file."""
    header, version, rest = data.split(b"\n", 2)
    fields = struct.unpack("<5i", rest[:20])
    line_end = rest.index(b"\n", 1040)
    current = rest[1040:line_end + 1]
    block = rest[line_end + 1:]
    slots = [block[i:i + 255] for i in range(0, len(block), 255)]
    return fields, current, slots


# Files without end, or far beyond any sound one, that no reader may follow.
ENDLESS_KINDS = ("a link to /dev/zero", "a pipe without a writer", "a pipe fed without end",
                 "200 MB without a line feed")


def make_endless_file(path, kind):
    """Puts a file of one of the ENDLESS_KINDS at path. Gives the process that feeds a
    pipe, which waits for a reader and writes until the reader goes (stop it when done),
    or None."""
    if kind == "a link to /dev/zero":
        os.symlink("/dev/zero", path)
    elif kind == "200 MB without a line feed":
        with open(path, "wb") as f:
            f.truncate(200 * 2**20)
    else:
        os.mkfifo(path)
        if kind == "a pipe fed without end":
            return subprocess.Popen(["sh", "-c", 'exec cat /dev/zero > "$0"', path],
                                    stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return None


def preset_file(name, parameters):
    """A preset file as the configuration dialog saves it."""
    return ("Pyrolume preset.Version 1.0\n<%s>%s\n\nAuthor: e2e\nAuthors email: \n\n"
            % (name, parameters)).encode()


# The line reader's buffer, and how far past it the reader looks for a line's end: a
# line that runs on further ends the reading of its file.
LINE_BUFFER = 256
LINE_SKIP = 256


def line_runs_on(data):
    """Whether the first line of data runs on past what the line reader reads of it."""
    reach = LINE_BUFFER - 1 + LINE_SKIP
    return len(data) >= reach and b"\n" not in data[:reach]


def preset_slot_text(data):
    """What a preset file's bytes give its library slot: line 2 as the line reader
    stores it in 255 bytes, up to the first zero byte; None when the file is skipped,
    its first line running on."""
    if line_runs_on(data):
        return None
    first_end = data.find(b"\n")
    rest = b"" if first_end < 0 else data[first_end + 1:]
    line_end = rest.find(b"\n")
    line = rest if line_end < 0 else rest[:line_end + 1]
    return line[:254].split(b"\0")[0]


def directory_snapshot(directory):
    """Every entry under directory: a file's digest, or None for a directory."""
    entries = {}
    for root, dirs, files in os.walk(directory):
        for name in dirs:
            entries[os.path.relpath(os.path.join(root, name), directory)] = None
        for name in files:
            with open(os.path.join(root, name), "rb") as f:
                digest = hashlib.sha256(f.read()).hexdigest()
            entries[os.path.relpath(os.path.join(root, name), directory)] = digest
    return entries


class WineTestCase(unittest.TestCase):
    """Each test gets its own installation directory, named in the registry."""

    def setUp(self):
        self.install_dir = tempfile.mkdtemp(prefix="pyrolume-e2e-")
        set_install_dir(self.install_dir)
        self.procs = []

    def tearDown(self):
        for p in self.procs:
            stop(p)
        shutil.rmtree(self.install_dir, ignore_errors=True)

    def scr(self, *args, **options):
        p = start_scr(*args, **options)
        self.procs.append(p)
        return p

    def write_presets(self, names, parameters):
        """A preset file for each name, all with the same parameters."""
        for name in names:
            with open(os.path.join(self.install_dir, name + ".pyl"), "wb") as f:
                f.write(preset_file(name, parameters))

    def write_presets_in_force(self, names, parameters, preset_index):
        """A preset file for each name, and a settings file whose library they are, with
        entry preset_index in force and random presets off."""
        self.write_presets(names, parameters)
        self.write_settings(random_preset=0, preset_index=preset_index,
                            library=["<%s>%s\n" % (name, parameters) for name in names])

    def write_settings(self, **fields):
        with open(os.path.join(self.install_dir, "PyroLum.cfg"), "wb") as f:
            f.write(settings_bytes(**fields))

    def assertRunsFor(self, proc, seconds):
        self.assertIsNone(wait_exit(proc, seconds), "the program ended early")

    def assertEndsWithin(self, proc, seconds, code=0):
        self.assertEqual(wait_exit(proc, seconds), code)


def find_window(caption, timeout):
    """The X window of the visible top-level window with exactly this caption, waiting
    up to timeout seconds; None when it doesn't show."""
    pattern = "^" + "".join("\\" + c if c in ".^$*+?()[]{}|\\" else c for c in caption) + "$"

    def search():
        found = run_quiet(["xdotool", "search", "--onlyvisible", "--name", pattern]).stdout.split()
        return found[0].decode() if found else None
    return wait_for(search, timeout, 0.2)


def give_keys_to(caption):
    """Puts the X input focus on the window with this caption, as a window manager does
    for the window Windows makes active. Without one (Xvfb) Wine asks for the focus
    itself, and on a loaded machine the server can keep it with the window that had it
    before, though Windows' foreground moved: the keys would go there. True once the
    focus is there."""
    window = find_window(caption, 5)
    if window is None:
        return False
    xdotool("windowfocus", "--sync", window)
    focused = run_quiet(["xdotool", "getwindowfocus"]).stdout.decode().strip()
    return focused == window


def visible_window_names():
    """The captions of the visible top-level windows on the screen."""
    found = run_quiet(["xdotool", "search", "--onlyvisible", "--name", "."]).stdout.split()
    return [run_quiet(["xdotool", "getwindowname", w]).stdout.decode(errors="replace").strip()
            for w in found]


# What Wine shows when a program faults: its crash dialog, and a line on standard error
# ("wine: Unhandled page fault ...", "wine: Unhandled exception ...") even with all debug
# channels off; the C++ runtime adds its own line when it aborts.
CRASH_CAPTIONS = ("Program Error", "Wine Debugger")
CRASH_MESSAGE = re.compile(r"Unhandled|page fault|terminate called|abnormal program termination")


def end_faulting_programs():
    """Makes a program that faults end at once with a non-zero exit code, its fault told
    on standard error, instead of waiting behind Wine's crash dialog, which would also
    outlive it and cover the next program started."""
    run_quiet(["wine", "reg", "add", r"HKCU\Software\Wine\WineDbg", "/v", "ShowCrashDialog",
               "/t", "REG_DWORD", "/d", "0", "/f"])


def crash_signs(stderr_text):
    """Every sign of a fault: crash windows on the screen and fault lines in stderr_text."""
    return ([name for name in visible_window_names() if name in CRASH_CAPTIONS] +
            [line for line in stderr_text.splitlines() if CRASH_MESSAGE.search(line)])


def window_geometry(window):
    """(x, y, width, height) of an X window on the screen."""
    out = run_quiet(["xdotool", "getwindowgeometry", "--shell", window]).stdout.decode()
    values = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))


def close_window(caption):
    """Asks the window with this caption to close, as its title bar's button does."""
    run_quiet(["wine", os.path.join(HELPERS, "close-window.exe"), caption])


def client_origin(window, client_w, client_h):
    """Where the client area of a window with a caption and this client size lies on the
    screen: below the caption, inside the frame."""
    x, y, w, h = window_geometry(window)
    border = (w - client_w) // 2
    return x + border, y + h - client_h - border


# The caption of the program's own messages, and what the dialog says when it can't
# write its settings file at close.
MESSAGE_CAPTION = "Pyrolume"
UNSAVED_SETTINGS = "could not be written, so the settings were not saved."


def message_text(caption=MESSAGE_CAPTION):
    """What the message box with this caption says, waiting up to 5 s for it to show;
    None when none shows."""
    out = run_quiet(["wine", os.path.join(HELPERS, "message-text.exe"), caption])
    return out.stdout.decode(errors="replace").replace("\r", "") if out.returncode == 0 else None


def focus_in(caption):
    """Which control of the window with this caption has the keyboard focus: (window
    class, left, top in the window's client area), or None."""
    out = run_quiet(["wine", os.path.join(HELPERS, "focus-probe.exe"), caption]).stdout.decode().split()
    return (out[0], int(out[1]), int(out[2])) if len(out) == 3 else None


def probe(caption, window_class=None, activate=False):
    """What window-probe tells of the top-level window with this caption: each key
    ("enabled", "foreground", "owner", "bounds", "focus", "static", "taskbar") with the
    list of texts printed for it; None when no such window showed within 5 s. activate
    makes the window the foreground window first, as a click on its task-bar entry does."""
    args = ["wine", os.path.join(HELPERS, "window-probe.exe"), caption]
    if window_class:
        args += ["--class", window_class]
    if activate:
        args.append("--activate")
    result = run_quiet(args)
    if result.returncode != 0:
        return None
    found = {}
    for line in result.stdout.decode("utf-8", errors="replace").splitlines():
        key, _, text = line.rstrip("\r").partition(" ")
        found.setdefault(key, []).append(text)
    return found


def start_stand_in_window(caption, bounds=None):
    """Another program's window with this caption, shown and made the foreground window:
    (its process, its window handle). The process ends when the window is closed."""
    args = ["wine", os.path.join(HELPERS, "stand-in-window.exe"), caption]
    if bounds:
        args += ["--bounds", *[str(b) for b in bounds]]
    proc = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL)
    line = proc.stdout.readline().decode().split()
    proc.stdout.close()
    if len(line) != 2 or line[0] != "handle":
        stop(proc)
        raise RuntimeError("the stand-in window didn't start")
    return proc, int(line[1])


CONFIGURE = "Configure"
NAMING = "Don't forget to name your creation!"
CONFIGURE_CLIENT = (647, 398)
NAMING_CLIENT = (377, 221)
# The configuration dialog's preview, in its client area: left, top, width, height.
PREVIEW = (15, 77, 300, 300)
# The naming dialog's name field as focus_in names it.
NAMING_NAME_FIELD = ("Edit", 176, 48)


def dialog_preview(shot, client):
    """The rows of the configuration dialog's preview in a screenshot, the dialog's
    client area at client on the screen."""
    left, top = client[0] + PREVIEW[0], client[1] + PREVIEW[1]
    return [shot[2][((top + row) * shot[0] + left) * 3:((top + row) * shot[0] + left + PREVIEW[2]) * 3]
            for row in range(PREVIEW[3])]


def wait_for_preview_step(client, timeout=10):
    """Waits until the dialog's preview shows another picture than now: the dialog's
    timer has ticked since, and so has handled all input sent before now and painted
    every control that waited for it (a tick comes only when neither waits)."""
    now = dialog_preview(screenshot(), client)
    return wait_for(lambda: dialog_preview(screenshot(), client) != now, timeout)


def wait_for_running_dialog(window, timeout=30):
    """Waits until the configuration dialog in this X window has loaded its settings and
    presets and painted itself: its preview shows bursts, and moves on. Gives its client
    origin on the screen, or None."""
    client = client_origin(window, *CONFIGURE_CLIENT)

    def bursts():
        return any(row.strip(b"\0") for row in dialog_preview(screenshot(), client))
    return client if wait_for(bursts, timeout) and wait_for_preview_step(client) else None


class DialogTestCase(WineTestCase):
    """The configuration dialog of the test's installation directory on the screen."""

    def open_dialog(self, *args):
        """Starts the configuration run (with these arguments, "/c" by default) and waits
        until its dialog runs; gives the process."""
        proc = self.scr(*(args or ["/c"]))
        window = find_window(CONFIGURE, 30)
        self.assertIsNotNone(window, "the dialog didn't show")
        self.client = wait_for_running_dialog(window)
        self.assertIsNotNone(self.client, "the dialog's preview shows no running bursts")
        return proc

    def wait_for_preview_step(self):
        return wait_for_preview_step(self.client)

    def open_naming_dialog(self):
        """Waits for the naming dialog to show with its name field focused, ready for
        keys; returns its client origin on the screen."""
        window = find_window(NAMING, 20)
        self.assertIsNotNone(window, "the naming dialog didn't show")
        self.assertTrue(wait_for(lambda: focus_in(NAMING) == NAMING_NAME_FIELD, 15),
                        "the naming dialog's name field never got the focus")
        return client_origin(window, *NAMING_CLIENT)

    def at(self, point, origin=None):
        ox, oy = origin or self.client
        return ox + point[0], oy + point[1]

    def close_dialog(self, proc):
        close_window(CONFIGURE)
        self.assertEndsWithin(proc, 20)

    def settings_file(self):
        with open(os.path.join(self.install_dir, "PyroLum.cfg"), "rb") as f:
            return f.read()


def save_screenshot(path):
    subprocess.run(["import", "-window", "root", path], stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30, check=True)


def set_clipboard(text):
    """Puts text on the clipboard, as another program the user copies from does."""
    return run_quiet(["wine", os.path.join(HELPERS, "clipboard.exe"), "set", text]).returncode == 0


def clipboard_text():
    """The clipboard's text, or None when it holds none."""
    out = run_quiet(["wine", os.path.join(HELPERS, "clipboard.exe"), "get"])
    return out.stdout.decode("utf-8", errors="replace") if out.returncode == 0 else None


def drop_files(caption, point, *paths):
    """Drops the files at these (Windows) paths on the window with this caption, at point
    in its client area, as letting them go there after a drag from a file manager does."""
    args = ["wine", os.path.join(HELPERS, "drop-files.exe"), caption, *[str(v) for v in point], *paths]
    return run_quiet(args).returncode == 0
