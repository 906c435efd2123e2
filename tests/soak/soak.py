"""The soak (tests/soak/run starts it on its own display): the full-screen saver running
for a long time must not grow, and the configuration dialog opened and closed again and
again must keep the settings file and every preset file exactly as expected."""
import argparse
import glob
import os
import re
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from harness import (SCREEN_H, SCREEN_W, TOP, close_window, crash_signs, end_faulting_programs,  # noqa: E402
                     directory_snapshot, find_window, preset_slot_text, read_settings, screenshot,
                     set_install_dir, settings_bytes, start_scr, stop, wait_exit, xdotool)

SHIPPED_PRESETS = sorted(glob.glob(os.path.join(TOP, "assets", "presets", "*.pyl")))
# Ranges and angular divisors are read as at least 1.
RAISED = (1, 3, 5, 7, 13, 14)


def shipped_preset_files():
    files = {}
    for path in SHIPPED_PRESETS:
        with open(path, "rb") as f:
            files[os.path.basename(path)] = f.read()
    return files


def memory_kib(pid):
    """(resident, anonymous resident, private data) memory of a process in KiB. Private
    data is what Windows counts as private bytes: writable memory committed to the
    process alone, touched or not."""
    with open("/proc/%d/status" % pid) as f:
        status = f.read()
    fields = ("VmRSS", "RssAnon", "VmData")
    return tuple(int(re.search(field + r":\s+(\d+)", status).group(1)) for field in fields)


def read_errors(log):
    log.seek(0)
    return log.read().decode(errors="replace")


def soak_saver(install_dir, minutes, tolerance_kib):
    """The saver at 1024x768 with random picks from the shipped presets; memory sampled
    every minute. True when it ran throughout, ended cleanly and didn't grow."""
    library = [preset_slot_text(data).decode("latin-1") for data in shipped_preset_files().values()]
    with open(os.path.join(install_dir, "PyroLum.cfg"), "wb") as f:
        f.write(settings_bytes(mode_index=5, random_preset=1, preset_index=0, library=library))
    # Any pointer move would end the saver: park the pointer before it starts.
    xdotool("mousemove", SCREEN_W - 1, SCREEN_H - 1)
    with tempfile.TemporaryFile() as log:
        proc = start_scr("/s", stderr=log)
        try:
            if find_window("PYl", 30) is None:
                print("the saver didn't show")
                return False
            with open("/proc/%d/cmdline" % proc.pid, "rb") as f:
                if b"Pyrolume.scr" not in f.read():
                    print("process %d is not the saver" % proc.pid)
                    return False
            start = time.monotonic()
            samples = []
            print("minute  resident KiB  anonymous KiB  private data KiB  picture")
            for minute in range(minutes + 1):
                time.sleep(max(0.0, start + 60 * minute - time.monotonic()))
                if proc.poll() is not None:
                    print("the saver ended by itself at minute %d, exit code %s" % (minute, proc.returncode))
                    return False
                samples.append(memory_kib(proc.pid))
                drawn = any(screenshot()[2])
                print("%6d  %12d  %13d  %16d  %s" % (minute, *samples[-1], "drawn" if drawn else "black"),
                      flush=True)
            xdotool("key", "space")
            code = wait_exit(proc, 20)
            signs = crash_signs(read_errors(log))
        finally:
            stop(proc)
    if code != 0 or signs:
        print("the saver didn't end cleanly: exit code %s, %s" % (code, signs))
        return False
    # The first minute may still fill caches; from then on nothing may grow.
    growth = [max(s[i] for s in samples[1:]) - samples[1][i] for i in range(3)]
    print("growth after minute 1: resident %d KiB, anonymous %d KiB, private data %d KiB (tolerance %d KiB)"
          % (*growth, tolerance_kib))
    return max(growth) <= tolerance_kib


def as_read(parameters):
    """A well-formed parameter string as the engine gives it back."""
    values = [int(v) for v in parameters.split(".")[:15]]
    return "".join("%d." % (max(v, 1) if i in RAISED else v) for i, v in enumerate(values))


def expected_settings(written, preset_files, reserved):
    """The settings file the dialog must write for the soak's settings, with its library
    in the order in which the first close stored the preset files."""
    texts = [slot.split(b"\0")[0] for slot in read_settings(written)[2]]
    if sorted(texts) != sorted(preset_slot_text(data) for data in preset_files.values()):
        return None
    selected = texts[1].decode("latin-1")
    return settings_bytes(mode_index=5, interlaced=1, random_preset=0, preset_index=1,
                          library=[t.decode("latin-1") for t in texts], reserved=reserved,
                          current=as_read(selected[selected.index(">") + 1:].rstrip("\n")))


def cycle_dialog(install_dir, cycles):
    """The dialog opened and closed again and again on the shipped presets, one with an
    over-long second line, and a settings file that selects a preset. True when every
    close leaves exactly the expected settings file and the preset files untouched."""
    preset_files = shipped_preset_files()
    preset_files["Long.pyl"] = b"Pyrolume preset.Version 1.0\n<Long>" + b"3." * 200 + b"\n"
    for name, data in preset_files.items():
        with open(os.path.join(install_dir, name), "wb") as f:
            f.write(data)
    reserved = bytes(range(256)) * 3 + bytes(252)
    settings_path = os.path.join(install_dir, "PyroLum.cfg")
    with open(settings_path, "wb") as f:
        f.write(settings_bytes(mode_index=5, interlaced=1, random_preset=0, preset_index=1,
                               reserved=reserved))
    def presets_now():
        entries = directory_snapshot(install_dir)
        del entries["PyroLum.cfg"]
        return entries

    presets_before = presets_now()
    expected = None
    failures = 0
    for cycle in range(1, cycles + 1):
        with tempfile.TemporaryFile() as log:
            proc = start_scr("/c", stderr=log)
            try:
                shown = find_window("Configure", 30) is not None
                time.sleep(0.5)
                close_window("Configure")
                code = wait_exit(proc, 20)
                signs = crash_signs(read_errors(log))
            finally:
                stop(proc)
        with open(settings_path, "rb") as f:
            written = f.read()
        if expected is None:
            expected = expected_settings(written, preset_files, reserved)
        problems = signs[:]
        if not shown:
            problems.append("the dialog didn't show")
        if code != 0:
            problems.append("exit code %s" % code)
        if written != expected:
            problems.append("the settings file isn't as expected")
        if presets_now() != presets_before:
            problems.append("a preset file changed")
        if problems:
            failures += 1
            print("cycle %d: %s" % (cycle, "; ".join(problems)), flush=True)
        elif cycle % 10 == 0:
            print("cycle %d: settings file and %d preset files as expected" % (cycle, len(preset_files)),
                  flush=True)
    print("%d of %d open-close cycles kept every file as expected" % (cycles - failures, cycles))
    return failures == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--minutes", type=int, default=10)
    parser.add_argument("--cycles", type=int, default=50)
    parser.add_argument("--tolerance-kib", type=int, default=256)
    options = parser.parse_args()
    if options.minutes < 1:
        parser.error("growth is measured from minute 1 on: --minutes must be at least 1")
    end_faulting_programs()
    results = []
    for name, soak, argument in (("saver", soak_saver, (options.minutes, options.tolerance_kib)),
                                 ("dialog", cycle_dialog, (options.cycles,))):
        install_dir = tempfile.mkdtemp(prefix="pyrolume-soak-")
        set_install_dir(install_dir)
        try:
            print("== %s" % name, flush=True)
            results.append(soak(install_dir, *argument))
        finally:
            shutil.rmtree(install_dir, ignore_errors=True)
    print("soak %s" % ("passed" if all(results) else "FAILED"))
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
