// The saver's picture sizes, in the order of the configuration dialog's list, which is
// also the settings file's modeIndex: six fixed pictures, centred on the screen, and a
// seventh that fills the screen. The fill picture keeps the look of the largest fixed
// one: its working picture has the screen's proportions and holds the whole of that
// one's (below), and the output scales it to the screen.
#pragma once
#include <cstdint>

struct PictureSize {
    int32_t width;
    int32_t height;
};

struct PictureSizeEntry {
    const char* name;  // the dialog's list entry: "320x240" ... "Fill the screen"
    const char* key;   // the command lines' word: "320x240" ... "fill"
    PictureSize size;  // the fixed picture; 0 x 0 for fill, whose size the screen gives
};

constexpr int32_t pictureSizeCount = 7;
constexpr int32_t fixedPictureSizeCount = 6;  // modeIndex 0 to 5
constexpr int32_t fillModeIndex = 6;
// "640x480": the dialog's choice without a settings file, and the saver's size for any
// modeIndex it doesn't know (as a reader that knows only the fixed sizes also reads 6).
constexpr int32_t defaultModeIndex = 3;

// modeIndex 0 .. pictureSizeCount - 1.
const PictureSizeEntry& pictureSizeEntry(int32_t modeIndex);

// modeIndex 0..5: 320x240, 400x300, 512x384, 640x480, 800x600, 1024x768; any other
// value, fill's 6 included, 640x480.
PictureSize pictureSizeForMode(int32_t modeIndex);

// The working picture of fill always holds the whole look of the 1024x768 picture. On a
// screen at least as wide as 4:3 it has that picture's rows and as many columns as give
// the screen's proportions, up to the widest (a screen of 16:3, three 1920x1080 monitors
// side by side), so a burst is as large against the screen's height as there; a wider
// screen shows it centred, with black at the sides, where no trail reaches. On a
// narrower one (portrait, 5:4) it has that picture's columns and as many rows as give
// the screen's proportions, up to the tallest (a screen of 1:4), so a burst is as large
// against the screen's width as there and none is cut at the sides; a narrower screen
// shows it centred, with black above and below.
constexpr int32_t fillWorkRows = 384;
constexpr int32_t fillWorkColumns = 512;
constexpr int32_t fillWidestWork = 2048;
constexpr int32_t fillTallestWork = 2048;
