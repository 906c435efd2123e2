// One monitor's part of the full-screen saver: bursts of its own, from a view and engine
// pair placed for that monitor's size and shape, and the painting of its picture into
// the monitor's part of the window that covers them all, never beyond its edges.
#pragma once
#include <windows.h>
#include <cstdint>
#include <optional>
#include <vector>

#include "saver/BurstPair.h"
#include "saver/MonitorLayout.h"
#include "saver/PictureScaler.h"
#include "settings/SaverSettings.h"
#include "ui/PictureOutput.h"

class MonitorBursts {
public:
    // Makes the pair (and, for a picture scaled to the monitor, its image) for place and
    // starts it from settings. False, with nothing made, when memory runs out.
    bool start(const MonitorPlacement& place, const SaverSettings& settings);

    BurstPair bursts;
    MonitorPlacement place{};
    std::optional<PictureScaler> scaler;  // when scaled: into image, which is painted
    std::vector<uint32_t> image;
    // When unscaled: where the display picture changed since the last tick's picture.
    std::optional<PictureChanges> changes;

    // The whole picture.
    void paintWhole(HWND window);
    // The parts of pixels, a picture of the placement's image size, that lie on the
    // monitor.
    void show(HWND window, const uint32_t* pixels, const std::vector<PictureRect>& parts);
    std::vector<ui::PicturePart> shownParts;

    // A tick's picture: only the part that changed since the last, of the rows the
    // filter wrote where they are lit or were lit.
    void paintTick(HWND window);
};
