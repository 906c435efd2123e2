"""The two dialogs from the keyboard alone, with real keys: Tab and Shift+Tab through
their controls and the marks that show where the focus is, the controls' own keys, Enter,
Escape and Alt+F4."""
import os
import unittest

from harness import (CONFIGURE, NAMING, SHOTS, DialogTestCase, find_window, focus_in,
                     read_settings, save_screenshot, screenshot, wait_for, xdotool)

VAGARY = "172.74.82.79.56.64.0.5.1.28.103.108.3.180.180."
PRESET_NAMES = ("Aster", "Borealis", "Cinder")
# Where the focus goes, in tab order: each control's window class and its place in the
# dialog's client area. Down the left column of "Render options", then down the right one.
TAB_ORDER = [("ComboBox", 352, 40),          # picture size
             ("Button", 352, 72),            # "Interlaced"
             ("Button", 352, 88),            # "Random preset"
             ("ComboBox", 480, 40),          # preset list
             ("PyrolumeControl", 488, 72),   # help
             ("PyrolumeControl", 544, 72),   # save
             # Then the sliders of "Controls", down the box.
             ("rukSlider", 344, 153), ("rukSlider", 440, 153), ("rukSlider", 536, 153),  # red, green, blue
             ("rukSlider", 376, 184), ("rukSlider", 376, 216), ("rukSlider", 376, 248),  # radius, speed, life
             ("rukSlider", 376, 280), ("rukSlider", 376, 320), ("rukSlider", 376, 338)]  # shade, radial X, Y
SAVE = TAB_ORDER.index(("PyrolumeControl", 544, 72))
SAVE_BUTTON = (544, 72, 84, 33)
# The shade slider (0..5), and the column of its thumb's middle with fadeStep 3.
SHADE_SLIDER = (376, 280, 257, 25)
SHADE_THUMB_MIDDLE = 154 + 11
# The caption of "Random preset", right of its box, where its focus frame shows.
RANDOM_CAPTION = (352 + 16, 88, 100, 17)
NAMING_TAB_ORDER = [("Edit", 176, 48), ("Edit", 176, 88), ("Edit", 176, 128),
                    ("PyrolumeControl", 176, 168),   # save
                    ("PyrolumeControl", 8, 168)]     # cancel


class Keyboard(DialogTestCase):
    def setUp(self):
        super().setUp()
        self.write_presets(PRESET_NAMES, VAGARY)

    def press(self, *keys):
        """Presses each key in the configuration dialog and waits until the dialog has
        handled it: its preview has moved on since. (Keys that close a window or open the
        naming dialog, which holds the preview still, are sent with xdotool alone.)"""
        for key in keys:
            xdotool("key", key)
            self.assertTrue(self.wait_for_preview_step(), "the preview stopped after " + key)

    def focus_after(self, key, caption=CONFIGURE):
        """Presses a key that moves the focus and gives the control it moved to, or None
        when it stays."""
        before = focus_in(caption)
        xdotool("key", key)

        def moved():
            now = focus_in(caption)
            return now if now != before else None
        return wait_for(moved, 10)

    def area(self, shot, left, top, width, height):
        ox, oy = self.client
        return [shot[2][((oy + top + row) * shot[0] + ox + left) * 3:((oy + top + row) * shot[0] + ox + left + width) * 3]
                for row in range(height)]

    def test_tab_and_shift_tab_cycle_through_the_controls(self):
        proc = self.open_dialog()
        self.assertEqual(focus_in(CONFIGURE), TAB_ORDER[0])
        unfocused_save = self.area(screenshot(), *SAVE_BUTTON)
        forward = [self.focus_after("Tab") for _ in TAB_ORDER]
        self.assertEqual(forward, TAB_ORDER[1:] + TAB_ORDER[:1])
        backward = [self.focus_after("shift+Tab") for _ in TAB_ORDER]
        self.assertEqual(backward, TAB_ORDER[::-1])
        # The save button, our own drawing, shows its focus with a dotted frame 4 pixels
        # inside its edge: the row of the frame changes, the middle of the picture doesn't.
        for _ in range(len(TAB_ORDER) - SAVE):
            self.focus_after("shift+Tab")
        self.assertEqual(focus_in(CONFIGURE), TAB_ORDER[SAVE])
        focused_save = self.area(screenshot(), *SAVE_BUTTON)
        changed = sum(a != b for a, b in zip(focused_save[4], unfocused_save[4]))
        self.assertGreater(changed, 9, "no focus mark on the save button")
        self.assertEqual(focused_save[16][30 * 3:54 * 3], unfocused_save[16][30 * 3:54 * 3])
        self.close_dialog(proc)

    def test_controls_take_their_keys_and_escape_closes_as_the_close_box_does(self):
        proc = self.open_dialog()
        unfocused_random = self.area(screenshot(), *RANDOM_CAPTION)
        self.press("Down")            # picture size: 640x480 to 800x600
        self.press("Tab", "space")    # "Interlaced" on
        self.press("Tab", "space")    # "Random preset" off
        if SHOTS:
            save_screenshot(os.path.join(SHOTS, "keyboard-random-focused.png"))
        # Toggled, the box still shows its focus: a dotted frame around its caption.
        focused_random = self.area(screenshot(), *RANDOM_CAPTION)
        changed = sum(a != b for row in range(RANDOM_CAPTION[3])
                      for a, b in zip(focused_random[row], unfocused_random[row]))
        self.assertGreater(changed, 20, "no focus mark on the check box")
        xdotool("key", "Escape")
        self.assertEndsWithin(proc, 20)
        fields, _, _ = read_settings(self.settings_file())
        self.assertEqual(fields[:3], (4, 1, 0))

    def test_a_clicked_slider_takes_the_keys_within_its_drag_limits(self):
        proc = self.open_dialog()
        unfocused = []

        def slider_drawn():
            # Under load the slider can still be black when the preview first runs.
            unfocused[:] = self.area(screenshot(), *SHADE_SLIDER)
            return any(unfocused[12])
        self.assertTrue(wait_for(slider_drawn, 10), "the slider didn't draw")
        x, y = self.at((SHADE_SLIDER[0] + SHADE_THUMB_MIDDLE, SHADE_SLIDER[1] + 12))
        xdotool("mousemove", x, y)
        xdotool("click", 1)
        self.assertTrue(wait_for(lambda: focus_in(CONFIGURE) == TAB_ORDER[-3], 10), "the click left the focus")
        self.assertTrue(self.wait_for_preview_step(), "the preview stopped")
        # The focus mark: a dotted frame one pixel inside the edge; the thumb stays.
        focused = self.area(screenshot(), *SHADE_SLIDER)
        self.assertGreater(sum(a != b for a, b in zip(focused[1], unfocused[1])), 100, "no focus mark")
        self.assertEqual(focused[12][3 * 3:-3 * 3], unfocused[12][3 * 3:-3 * 3])
        # fadeStep 3 to 4, the next a key can reach; Home to 0. The picture size stays.
        self.press("Right", "Home")
        # Up the box to the radius slider (0..100); with Shift, End takes the upper end of
        # ringRadius 0 and ringWidth 5 to the end of the track.
        self.press("shift+Tab", "shift+Tab", "shift+Tab")
        self.assertEqual(focus_in(CONFIGURE), TAB_ORDER[-6])
        self.press("shift+End")
        xdotool("key", "Escape")
        self.assertEndsWithin(proc, 20)
        fields, current, _ = read_settings(self.settings_file())
        self.assertEqual(fields, (3, 0, 0, -1, 3))
        self.assertEqual(current, b"<currr>172.74.82.79.56.64.0.99.1.28.103.108.0.180.180.\n")

    def test_escape_on_an_open_list_closes_only_the_list(self):
        proc = self.open_dialog()
        self.press("alt+Down", "Escape")
        self.assertRunsFor(proc, 1.5)
        self.assertIsNotNone(find_window(CONFIGURE, 0))
        xdotool("key", "Escape")
        self.assertEndsWithin(proc, 20)

    def test_alt_f4_closes_wherever_the_focus_is(self):
        cases = {"picture size": [], "preset list": ["Tab"] * 3,
                 "open preset list": ["Tab"] * 3 + ["alt+Down"], "save button": ["Tab"] * 5}
        for where, keys in cases.items():
            with self.subTest(focus=where):
                settings = os.path.join(self.install_dir, "PyroLum.cfg")
                if os.path.exists(settings):
                    os.remove(settings)
                proc = self.open_dialog()
                self.press(*keys)
                xdotool("key", "alt+F4")
                self.assertEndsWithin(proc, 20)
                self.assertTrue(os.path.exists(settings), "closed without writing the settings")

    def test_naming_dialog_enter_saves_and_escape_cancels(self):
        proc = self.open_dialog()
        self.press(*["Tab"] * 5)
        self.assertEqual(focus_in(CONFIGURE), TAB_ORDER[SAVE])
        xdotool("key", "space")
        self.open_naming_dialog()
        self.assertEqual(focus_in(NAMING), NAMING_TAB_ORDER[0])
        forward = [self.focus_after("Tab", NAMING) for _ in NAMING_TAB_ORDER]
        self.assertEqual(forward, NAMING_TAB_ORDER[1:] + NAMING_TAB_ORDER[:1])
        if SHOTS:
            for _ in range(3):
                self.focus_after("Tab", NAMING)
            save_screenshot(os.path.join(SHOTS, "keyboard-naming-save-focused.png"))
            for _ in range(3):
                self.focus_after("shift+Tab", NAMING)

        # Typed into the name field, Enter saves.
        xdotool("type", "--delay", "50", "Keyed")
        xdotool("key", "Return")
        saved = os.path.join(self.install_dir, "Keyed.pyl")
        self.assertTrue(wait_for(lambda: os.path.exists(saved), 15), "Enter saved nothing")
        self.assertTrue(wait_for(lambda: find_window(NAMING, 0) is None, 15))
        self.assertEqual(focus_in(CONFIGURE), TAB_ORDER[SAVE])

        # Enter on the focused save button opens the naming dialog again; Escape there, and
        # Enter on its focused cancel button, save nothing.
        for keys in (["Escape"], ["Tab"] * 4 + ["Return"]):
            with self.subTest(keys=keys):
                xdotool("key", "Return")
                self.open_naming_dialog()
                for key in keys[:-1]:
                    self.focus_after(key, NAMING)
                xdotool("key", keys[-1])
                self.assertTrue(wait_for(lambda: find_window(NAMING, 0) is None, 15))
                self.assertEqual(sorted(os.listdir(self.install_dir)),
                                 sorted([n + ".pyl" for n in PRESET_NAMES] + ["Keyed.pyl"]))
        self.assertRunsFor(proc, 0.5)
        xdotool("key", "Escape")
        self.assertEndsWithin(proc, 20)
        fields, _, _ = read_settings(self.settings_file())
        self.assertEqual(fields[3:], (3, 4))  # the saved preset, selected


if __name__ == "__main__":
    unittest.main()
