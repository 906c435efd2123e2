"""The configuration dialog as a user meets it: what it opens with, a slider dragged with
the real pointer, the settings file it leaves when closed and what the saver makes of
it, and a preset saved through the naming dialog."""
import os
import unittest

from harness import (CONFIGURE, NAMING, SCREEN_H, SCREEN_W, SHOTS, DialogTestCase,
                     bounding_box_of_non_black, close_window, find_window, pixel, probe,
                     read_settings, save_screenshot, screenshot, settings_bytes, wait_for,
                     xdotool)

# Every file holds the same parameters, so random picks never move the sliders and a
# drag starts from a known place.
VAGARY = "172.74.82.79.56.64.0.5.1.28.103.108.3.180.180."
PRESET_NAMES = ("Aster", "Borealis", "Cinder")
# The shade slider (0..5, 257 pixels wide) in the "Controls" box: with fadeStep 3 its
# 22-pixel thumb starts at column trunc(257 * 3 / 5) = 154.
SHADE_SLIDER = (336 + 40, 128 + 152, 257, 25)
SHADE_THUMB_MIDDLE = 154 + 11
# Dragged 70 pixels left the thumb sits at column 84: fadeStep trunc(5 * 84 / 257) = 1.
SHADE_DRAG = -70
DRAGGED = "172.74.82.79.56.64.0.5.1.28.103.108.1.180.180."
SAVE_BUTTON = (336 + 208 + 42, 0 + 72 + 16)
NAMING_SAVE_BUTTON = (176 + 92, 168 + 24)
NAMING_CANCEL_BUTTON = (8 + 76, 168 + 24)
# The preset list in the "Render options" box, and a column of its dropped list right of
# the short names below.
PRESET_LIST = (336 + 144, 0 + 40, 145, 24)
LIST_COLUMN = PRESET_LIST[0] + 130
# Presets with a burst, and so a random pick, every few steps.
QUICK = "172.74.82.79.56.64.0.5.1.28.4.108.3.180.180."
QUICK_NAMES = ["P%02d" % i for i in range(12)]
# Bursts in red only and in blue only: the full-screen saver shows which one is in force.
RED = "200.55.0.1.0.1.0.5.1.28.103.108.3.180.180."
BLUE = "0.1.0.1.200.55.0.5.1.28.103.108.3.180.180."


def spread_bursts(shot, picture_width):
    """The box of what the saver shows once its bursts have spread over a quarter of the
    picture's width, or None."""
    box = bounding_box_of_non_black(shot)
    return box if box and box[2] - box[0] >= picture_width // 4 else None


def differing_columns(strip, other):
    """The columns, counted in pixels, in which two equally sized strips differ."""
    return {i // 3 for a, b in zip(strip, other) for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3]}


class ConfigurationDialog(DialogTestCase):
    def setUp(self):
        super().setUp()
        self.write_presets(PRESET_NAMES, VAGARY)

    def slider_strip(self, shot):
        left, top = self.at(SHADE_SLIDER[:2])
        return [shot[2][((top + row) * SCREEN_W + left) * 3:((top + row) * SCREEN_W + left + SHADE_SLIDER[2]) * 3]
                for row in range(SHADE_SLIDER[3])]

    def drag_shade_slider(self):
        x, y = self.at((SHADE_SLIDER[0] + SHADE_THUMB_MIDDLE, SHADE_SLIDER[1] + 12))
        xdotool("mousemove", x, y)
        xdotool("mousedown", 1)
        for step in range(1, 8):
            xdotool("mousemove", x + SHADE_DRAG * step // 7, y)
        xdotool("mouseup", 1)
        self.assertTrue(self.wait_for_preview_step(), "the preview stopped")

    def highlighted_band(self):
        """(top, bottom) of the first band of screen rows, below the closed list, in which
        the dropped list's column shows the selection's colour, a saturated blue; or None."""
        shot = screenshot()
        x, top = self.at((LIST_COLUMN, PRESET_LIST[1] + PRESET_LIST[3]))
        band = []
        for y in range(top, SCREEN_H):
            r, g, b = pixel(shot, x, y)
            if b > 200 and r < 100:
                band.append(y)
            elif band:
                break
        return (band[0], band[-1]) if band else None

    def band_under(self, y):
        band = self.highlighted_band()
        return band if band and band[0] <= y <= band[1] else None

    def expected_library(self, slots):
        """The library block as the dialog must write it: every file's line 2 in the
        order of their names, then zeros."""
        names = [slot[1:slot.index(b">")].decode() for slot in slots]
        self.assertEqual(names, sorted(PRESET_NAMES))
        return ["<%s>%s\n" % (name, VAGARY) for name in names], names

    def save_as(self, name):
        """Saves the current parameters through the naming dialog as name, with the
        real pointer and keys; returns the preset file's path."""
        xdotool("mousemove", *self.at(SAVE_BUTTON))
        xdotool("click", 1)
        origin = self.open_naming_dialog()
        if SHOTS:
            save_screenshot(os.path.join(SHOTS, "naming.png"))
        # The name field has the focus with its text selected: typing replaces it.
        xdotool("mousemove", *self.at((250, 60), origin))
        # The keys and the click reach the dialog in the order they are sent.
        xdotool("type", "--delay", "50", name)
        xdotool("mousemove", *self.at(NAMING_SAVE_BUTTON, origin))
        xdotool("click", 1)
        saved = os.path.join(self.install_dir, name + ".pyl")
        self.assertTrue(wait_for(lambda: os.path.exists(saved), 15), "no preset file was written")
        # Wine takes a while to hide a window when no window manager answers it.
        self.assertTrue(wait_for(lambda: find_window(NAMING, 0) is None, 15), "the naming dialog stayed open")
        return saved

    def test_first_start_drag_close_restart_and_saver(self):
        proc = self.open_dialog()
        if SHOTS:
            save_screenshot(os.path.join(SHOTS, "configure.png"))
        self.close_dialog(proc)
        fields, current, slots = read_settings(self.settings_file())
        # 640x480, not interlaced, random presets on. The first preset was selected at the
        # start; since then each burst's random pick has moved the selection.
        self.assertEqual(fields[:3], (3, 0, 1))
        self.assertIn(fields[3], range(3))
        self.assertEqual(fields[4], 3)

        proc = self.open_dialog()
        self.drag_shade_slider()
        dragged_strip = self.slider_strip(screenshot())
        self.close_dialog(proc)
        data = self.settings_file()
        fields, current, slots = read_settings(data)
        self.assertEqual(fields, (3, 0, 0, -1, 3))
        self.assertEqual(current, ("<currr>" + DRAGGED + "\n").encode())
        library, _ = self.expected_library(slots)
        # The whole file, byte for byte.
        self.assertEqual(data, settings_bytes(mode_index=3, interlaced=0, random_preset=0,
                                              preset_index=-1, library=library, current=DRAGGED))

        # Opened again: the stored fadeStep 1 puts the thumb at column trunc(257 / 5) = 51,
        # so the strip differs from the one after the drag only where either thumb lies
        # (inside the focus mark that the dragged slider showed). No preset is selected, so
        # closing stores the values again as they are.
        proc = self.open_dialog()

        def inside_focus_mark(strip):
            return [row[2 * 3:-2 * 3] for row in strip[2:-2]]
        changed = {column + 2 for column in differing_columns(inside_focus_mark(self.slider_strip(screenshot())),
                                                               inside_focus_mark(dragged_strip))}
        self.assertIn(60, changed)
        self.assertTrue(changed <= set(range(50, 75)) | set(range(83, 108)), sorted(changed))
        self.close_dialog(proc)
        self.assertEqual(self.settings_file(), data)

        saver = self.scr("/s")
        box = wait_for(lambda: spread_bursts(screenshot(), 640), 30)
        self.assertIsNone(saver.poll())
        self.assertIsNotNone(box, "the saver shows no bursts that spread")
        left, top = (SCREEN_W - 640) // 2, (SCREEN_H - 480) // 2
        self.assertGreaterEqual(box[0], left)
        self.assertGreaterEqual(box[1], top)
        self.assertLess(box[2], left + 640)
        self.assertLess(box[3], top + 480)

    def test_a_pick_from_the_open_list_is_the_entry_under_the_pointer(self):
        for name in PRESET_NAMES:
            os.remove(os.path.join(self.install_dir, name + ".pyl"))
        self.write_presets(QUICK_NAMES, QUICK)
        proc = self.open_dialog()
        xdotool("mousemove", *self.at((PRESET_LIST[0] + 60, PRESET_LIST[1] + 12)))
        xdotool("click", 1)
        # Hovered, the first entry shows the row height; then the pointer rests on the
        # sixth while random picks run, about one a tick.
        x, first_y = self.at((LIST_COLUMN, PRESET_LIST[1] + PRESET_LIST[3] + 6))
        xdotool("mousemove", x, first_y)
        band = wait_for(lambda: self.band_under(first_y), 5)
        self.assertTrue(band, "the open list doesn't highlight the entry under the pointer")
        row_height = band[1] - band[0] + 1
        target = 5
        pointer_y = band[0] + target * row_height + row_height // 2
        xdotool("mousemove", x, pointer_y)
        self.assertTrue(wait_for(lambda: self.band_under(pointer_y), 5))
        # Random picks come about once a tick, and each step of the preview is a tick.
        for _ in range(5):
            self.assertTrue(self.wait_for_preview_step(), "the preview stopped")
            self.assertTrue(self.band_under(pointer_y), "the highlight left the pointer")
        if SHOTS:
            save_screenshot(os.path.join(SHOTS, "open-list.png"))
        xdotool("click", 1)
        self.assertTrue(wait_for(lambda: self.highlighted_band() is None, 5), "the list stayed open")
        self.close_dialog(proc)
        fields, _, slots = read_settings(self.settings_file())
        # Chosen by the click: random picks off, the entry under the pointer selected.
        self.assertEqual(fields[2:4], (0, target))

    def test_saving_a_preset_through_the_naming_dialog(self):
        proc = self.open_dialog()
        saved = self.save_as("Aurora")
        with open(saved, "rb") as f:
            lines = f.read().split(b"\n")
        self.assertEqual(lines[:7], [b"Pyrolume preset.Version 1.0", ("<Aurora>" + VAGARY).encode(), b"",
                                     b"Author: Anonymous", b"Authors email: None of your business! :-)", b"",
                                     b"Check for upgrade at Quillmark https://pyrolume.example.org/"])
        self.assertEqual(lines[7:], [b"Massaraksh i Massaraksh...", b""])

        self.close_dialog(proc)
        fields, current, slots = read_settings(self.settings_file())
        # The new entry stands where the files' names put it, after Aster, and, chosen
        # by the save, is the selected one.
        self.assertEqual(fields[3:], (1, 4))
        self.assertEqual(slots[1], ("<Aurora>%s\n\n" % VAGARY).encode().ljust(255, b"\0"))

    def test_a_saved_preset_whose_name_lists_first_stays_in_force(self):
        # Red Borealis in force among blue presets, saved as Aardvark, which lists first.
        self.write_presets(("Aster", "Cinder"), BLUE)
        self.write_presets(("Borealis",), RED)
        self.write_settings(random_preset=0, preset_index=1,
                            library=["<%s>%s\n" % (name, BLUE if name != "Borealis" else RED)
                                     for name in PRESET_NAMES])
        proc = self.open_dialog()
        self.save_as("Aardvark")
        self.close_dialog(proc)
        expected_names = ["Aardvark", "Aster", "Borealis", "Cinder"]
        for opening in ("after the save", "opened again"):
            fields, _, slots = read_settings(self.settings_file())
            self.assertEqual([slot[1:slot.index(b">")].decode() for slot in slots], expected_names, opening)
            self.assertEqual(fields[2:], (0, 0, 4), opening)
            self.assertTrue(slots[0].startswith(("<Aardvark>" + RED).encode()), opening)
            if opening == "after the save":
                self.close_dialog(self.open_dialog())

        saver = self.scr("/s")
        self.assertIsNotNone(wait_for(lambda: bounding_box_of_non_black(screenshot()), 30), "the saver stays black")
        self.assertIsNone(saver.poll())
        _, _, data = screenshot()
        self.assertTrue(any(data[0::3]), "no red at all")
        self.assertFalse(any(data[1::3]) or any(data[2::3]), "the saver shows another preset than the red one")

    def test_a_close_from_outside_waits_until_the_naming_dialog_ends(self):
        for button, saved in ((NAMING_SAVE_BUTTON, True), (NAMING_CANCEL_BUTTON, False)):
            with self.subTest(saved=saved):
                proc = self.open_dialog()
                xdotool("mousemove", *self.at(SAVE_BUTTON))
                xdotool("click", 1)
                origin = self.open_naming_dialog()
                close_window(CONFIGURE)
                # The close was posted before the keys were typed, and posted messages go
                # before input: once the name shows, the dialog has answered the close.
                xdotool("type", "--delay", "50", "Late")
                self.assertTrue(wait_for(lambda: (probe(NAMING) or {}).get("focus") == ["Edit Late"], 15),
                                "the name typed never showed")
                self.assertIsNone(proc.poll(), "the dialog closed under the naming dialog")
                self.assertIsNotNone(find_window(NAMING, 0), "the naming dialog went")
                xdotool("mousemove", *self.at(button, origin))
                xdotool("click", 1)
                self.assertEndsWithin(proc, 20)
                late = os.path.join(self.install_dir, "Late.pyl")
                self.assertEqual(os.path.exists(late), saved)
                fields, _, slots = read_settings(self.settings_file())
                if saved:
                    self.assertEqual(fields[3:], (3, 4))
                    self.assertEqual(slots[3], ("<Late>%s\n\n" % VAGARY).encode().ljust(255, b"\0"))
                    os.remove(late)
                else:
                    self.assertEqual(fields[4], 3)

    def test_naming_dialog_centred_on_the_dialog_takes_any_character_and_refuses_what_files_cant_hold(self):
        proc = self.open_dialog()
        xdotool("mousemove", *self.at(SAVE_BUTTON))
        xdotool("click", 1)
        origin = self.open_naming_dialog()

        def centre(caption):
            left, top, right, bottom = map(int, probe(caption)["bounds"][0].split())
            return (left + right) / 2, (top + bottom) / 2
        naming, dialog = centre(NAMING), centre(CONFIGURE)
        self.assertLessEqual(abs(naming[0] - dialog[0]), 1, (naming, dialog))
        self.assertLessEqual(abs(naming[1] - dialog[1]), 1, (naming, dialog))

        # Typed over the selected name, a character outside the code page is itself.
        xdotool("type", "--delay", "50", "Nova \u2605")
        self.assertTrue(wait_for(lambda: probe(NAMING)["focus"] == ["Edit Nova \u2605"], 15),
                        "the name field doesn't hold what was typed: %s" % probe(NAMING)["focus"])
        xdotool("mousemove", *self.at(NAMING_SAVE_BUTTON, origin))
        xdotool("click", 1)
        refusal = wait_for(lambda: probe("Pyrolume", "#32770"), 15)
        self.assertIsNotNone(refusal, "no message refused the name")
        text = " ".join(refusal["static"])
        self.assertIn("\u201C\u2605\u201D (U+2605), a character that a preset file can't hold", text)
        if SHOTS:
            save_screenshot(os.path.join(SHOTS, "unfit-name.png"))
        xdotool("key", "Return")
        # Back in the naming dialog, with the name as it was.
        self.assertTrue(wait_for(lambda: (probe(NAMING) or {}).get("focus") == ["Edit Nova \u2605"], 15))
        xdotool("key", "Escape")
        self.assertTrue(wait_for(lambda: find_window(NAMING, 0) is None, 15))
        self.close_dialog(proc)
        self.assertEqual(sorted(os.listdir(self.install_dir)),
                         sorted([n + ".pyl" for n in PRESET_NAMES] + ["PyroLum.cfg"]))


if __name__ == "__main__":
    unittest.main()
