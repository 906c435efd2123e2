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

class MonitorBursts {
public:
    // Makes the pair (and, for a picture scaled to the monitor, its image) for place and
    // starts it from settings. False, with nothing made, when memory runs out.
    bool start(const MonitorPlacement& place, const SaverSettings& settings);

    BurstPair bursts;
    MonitorPlacement place{};
    std::optional<PictureScaler> scaler;  // when scaled: into image, which is painted
    std::vector<uint32_t> image;
    int ticksPerPaint = 1;  // ticks from one painted picture to the next
    int ticksUnpainted = 0;

    // The whole picture.
    void paintWhole(HWND window);
    // A tick's picture: of a scaled one only the part that changed since the last.
    void paintTick(HWND window);
};
