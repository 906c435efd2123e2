// Where the full-screen saver's pictures go when one window covers every monitor: each
// monitor gets a picture of its own, placed for its own size and shape as a lone screen
// of that size places it, and never drawn beyond its monitor's edges, so that a picture
// larger than a small monitor doesn't spill onto its neighbour.
#pragma once
#include <cstdint>
#include <vector>

#include "saver/PicturePlacement.h"
#include "saver/PictureChanges.h"

// A rectangle of the desktop, in the system's pixels: the primary monitor's top left
// corner is 0, 0, so the others may lie at negative coordinates.
struct ScreenRect {
    int left, top, width, height;

    bool operator==(const ScreenRect& other) const {
        return left == other.left && top == other.top && width == other.width && height == other.height;
    }
    bool operator!=(const ScreenRect& other) const { return !(*this == other); }
};

struct MonitorPlacement {
    ScreenRect monitor;
    PicturePlacement placement;  // within the monitor
    int left, top;               // the image's top left corner in the covering window
    PictureRect shown;           // the part of the image that lies on the monitor, in image pixels
};

// The smallest rectangle that holds every monitor; 0 x 0 at 0, 0 for none.
ScreenRect coveringRect(const std::vector<ScreenRect>& monitors);

// The pictures of modeIndex for the monitors, in their order, for a window that covers
// window. Monitors without area, and any that repeats one before it (a mirrored
// monitor), get none.
std::vector<MonitorPlacement> placeOnMonitors(const std::vector<ScreenRect>& monitors, const ScreenRect& window,
                                              int32_t modeIndex);
