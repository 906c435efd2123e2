"""The configuration dialog's slider keys and wheel, the check boxes' focus marks and the
preset list's drop-down width, with real keys, a real wheel and screenshots."""
import html.parser
import os
import shutil
import stat
import unittest

from harness import (BUILD, CONFIGURE, SHOTS, TOP, DialogTestCase, delete_registry, focus_in, pixel, read_settings,
                     run_quiet, save_screenshot, screenshot, wait_for, xdotool)

VAGARY = "172.74.82.79.56.64.0.5.1.28.103.108.3.180.180."
BURST_INTERVAL = 103  # the eleventh number, which the time slider's position sets
# The time slider (0..350) in the dialog's client area, and a column of its bare track
# right of the thumb, where a click gives it the focus and changes nothing.
TIME_SLIDER = (376, 248, 257, 25)
TIME_BARE_TRACK = (TIME_SLIDER[0] + 240, TIME_SLIDER[1] + 12)
PICTURE_SIZE_LIST = ("ComboBox", 352, 40)
# The check boxes, and their captions, where the focus frame shows.
INTERLACED = ("Button", 352, 72)
CHECK_BOX_CAPTIONS = {INTERLACED: (352 + 16, 72, 90, 17), ("Button", 352, 88): (352 + 16, 88, 100, 17)}
# The preset list, and a name longer than its closed box.
PRESET_LIST = (480, 40, 145, 24)
LONG_NAME = "Pendant with Crow by vOlTiK and friends"
# Some 500 pixels: dropped from the closed box's place, it would reach past the screen.
LONGER_NAME = "A preset whose name goes on and on, far longer than the dialog leaves room for"
# The help button, the page the installer brings, and where Wine's browser launcher looks
# for the browsers it may start.
HELP_BUTTON = (488 + 20, 72 + 16)
PAGE = os.path.join(BUILD, "installer", "page")
WINE_BROWSER_KEY = r"HKCU\Software\Wine\WineBrowser"
SHIPPED_PRESETS = [n for n in os.listdir(os.path.join(TOP, "assets", "presets")) if n.endswith(".pyl")]


class PageImages(html.parser.HTMLParser):
    """The (src, alt) of every picture of a page."""

    def __init__(self):
        super().__init__()
        self.images = []

    def handle_starttag(self, tag, attrs):
        if tag == "img":
            self.images.append((dict(attrs).get("src", ""), dict(attrs).get("alt", "")))


class DialogInput(DialogTestCase):
    def setUp(self):
        super().setUp()
        self.write_presets(("Aster", LONG_NAME), VAGARY)

    def press(self, *keys):
        for key in keys:
            xdotool("key", key)
            self.assertTrue(self.wait_for_preview_step(), "the preview stopped after " + key)

    def area(self, shot, left, top, width, height):
        ox, oy = self.client
        return [shot[2][((oy + top + row) * shot[0] + ox + left) * 3:((oy + top + row) * shot[0] + ox + left + width) * 3]
                for row in range(height)]

    def burst_interval_after(self, *inputs):
        """Opens the dialog, runs each input (a function), closes it with Escape and gives
        the settings file's record fields and the burst interval it stored."""
        settings = os.path.join(self.install_dir, "PyroLum.cfg")
        if os.path.exists(settings):
            os.remove(settings)
        proc = self.open_dialog()
        for step in inputs:
            step()
            self.assertTrue(self.wait_for_preview_step(), "the preview stopped")
        xdotool("key", "Escape")
        self.assertEndsWithin(proc, 20)
        fields, current, _ = read_settings(self.settings_file())
        return fields, int(current[len(b"<currr>"):].split(b".")[10])

    def click_time_slider(self):
        xdotool("mousemove", *self.at(TIME_BARE_TRACK))
        xdotool("click", 1)
        self.assertTrue(wait_for(lambda: focus_in(CONFIGURE) == ("rukSlider",) + TIME_SLIDER[:2], 10),
                        "the click left the focus")

    def test_page_down_moves_a_slider_toward_its_larger_end_and_page_up_back(self):
        for key, larger in (("Next", True), ("Prior", False)):
            with self.subTest(key=key):
                _, interval = self.burst_interval_after(self.click_time_slider, lambda: xdotool("key", key))
                if larger:
                    self.assertGreater(interval, BURST_INTERVAL)
                else:
                    self.assertLess(interval, BURST_INTERVAL)

    def test_the_wheel_moves_the_slider_under_the_pointer_and_not_the_focused_list(self):
        # The picture size list keeps the focus throughout: a wheel that reached it would
        # choose another size. Away from the user raises, as Up does; two notches, as the
        # first may only bring the value back to the preset's after the pointer's move.
        def wheel(button, notches):
            def turn():
                xdotool("mousemove", *self.at(TIME_BARE_TRACK))
                xdotool("click", "--repeat", notches, "--delay", 50, button)
            return turn
        for button, larger in ((4, True), (5, False)):
            with self.subTest(button=button):
                fields, interval = self.burst_interval_after(wheel(button, 2))
                self.assertEqual(fields[0], 3, "the wheel reached the picture size list")
                if larger:
                    self.assertGreater(interval, BURST_INTERVAL)
                else:
                    self.assertLess(interval, BURST_INTERVAL)

    def test_both_check_boxes_show_their_focus_mark_by_tab_and_by_click(self):
        proc = self.open_dialog()
        self.assertEqual(focus_in(CONFIGURE), PICTURE_SIZE_LIST)
        unfocused = {box: self.area(screenshot(), *caption) for box, caption in CHECK_BOX_CAPTIONS.items()}

        def marked(box):
            shot = self.area(screenshot(), *CHECK_BOX_CAPTIONS[box])
            return sum(a != b for row, before in zip(shot, unfocused[box]) for a, b in zip(row, before)) > 20
        for how, box in (("tab", INTERLACED), ("tab", ("Button", 352, 88)), ("click", INTERLACED)):
            with self.subTest(how=how, box=box):
                if how == "tab":
                    self.press("Tab")
                else:
                    # Clicked and toggled back, the box is as before but for the focus.
                    xdotool("mousemove", *self.at((box[1] + 40, box[2] + 8)))
                    xdotool("click", "--repeat", 2, "--delay", 200, 1)
                    self.assertTrue(self.wait_for_preview_step())
                self.assertEqual(focus_in(CONFIGURE), box)
                if SHOTS:
                    save_screenshot(os.path.join(SHOTS, "check-box-focus-%s-%d.png" % (how, box[2])))
                self.assertTrue(wait_for(lambda: marked(box), 5), "no focus mark")
        self.close_dialog(proc)

    def test_the_preset_lists_drop_down_shows_its_longest_name_whole_within_the_screen(self):
        # The selected entry's highlight runs across the whole dropped list.
        for name, width in ((LONG_NAME, 230), (LONGER_NAME, 450)):
            with self.subTest(name=name):
                self.write_presets((name,), VAGARY)
                proc = self.open_dialog()
                self.press("Tab", "Tab", "Tab", "alt+Down")
                if SHOTS:
                    save_screenshot(os.path.join(SHOTS, "preset-list-dropped-%d.png" % len(name)))
                left, top, _, height = PRESET_LIST
                _, y0 = self.at((left, top + height))
                shot = screenshot()
                highlight = [x for y in range(y0, y0 + 40) for x in range(shot[0]) if
                             pixel(shot, x, y)[0] < 100 and pixel(shot, x, y)[1] > 100 and pixel(shot, x, y)[2] > 200]
                self.assertTrue(highlight, "no dropped list")
                self.assertGreater(max(highlight) - min(highlight), width, "the dropped list cuts the name")
                # Its frame takes the last column the screen has.
                self.assertLess(max(highlight), shot[0] - 1, "the dropped list runs off the screen")
                self.press("Escape")
                self.close_dialog(proc)
                os.remove(os.path.join(self.install_dir, name + ".pyl"))

    def test_the_help_button_opens_the_page_beside_its_pictures_in_the_browser(self):
        # A stand-in browser, which Wine's launcher starts as it would start the user's,
        # notes what it was given.
        shutil.copytree(PAGE, self.install_dir, dirs_exist_ok=True)
        said = os.path.join(self.install_dir, "browser-was-given")
        browser = os.path.join(self.install_dir, "stand-in-browser")
        with open(browser, "w") as f:
            f.write('#!/bin/sh\nprintf "%%s\\n" "$@" > "%s.part" && mv "%s.part" "%s"\n' % (said, said, said))
        os.chmod(browser, stat.S_IRWXU)
        run_quiet(["wine", "reg", "add", WINE_BROWSER_KEY, "/v", "Browsers", "/t", "REG_SZ", "/d", browser, "/f"])
        self.addCleanup(delete_registry, WINE_BROWSER_KEY, "Browsers")
        proc = self.open_dialog()
        xdotool("mousemove", *self.at(HELP_BUTTON))
        xdotool("click", 1)
        self.assertTrue(wait_for(lambda: os.path.exists(said), 30), "no browser was started")
        with open(said) as f:
            given = f.read().split()
        page = os.path.join(self.install_dir, "Pyrolume.html")
        self.assertEqual(given, ["file://" + page])
        self.close_dialog(proc)
        # What the browser finds there: a picture for every shipped preset, each with the
        # preset's name in its alternative text.
        pictures = PageImages()
        with open(page, encoding="utf-8") as f:
            pictures.feed(f.read())
        self.assertEqual(len(pictures.images), len(SHIPPED_PRESETS))
        for source, alt in pictures.images:
            self.assertTrue(os.path.isfile(os.path.join(self.install_dir, source)), source)
            self.assertRegex(alt, r"^Bursts of .")


if __name__ == "__main__":
    unittest.main()
