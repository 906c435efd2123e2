/*
 * Bounds the monitors with one rectangle and gives each its own picture. placeOnMonitors subtracts
 * the window's corner from desktop positions, so the window must be given in the same coordinates
 * as the monitors. Both functions pass over monitors without area.
 */
#include "saver/MonitorLayout.h"

#include <algorithm>

namespace {

bool hasArea(const ScreenRect& r) {
    return r.width > 0 && r.height > 0;
}

}  // namespace

ScreenRect coveringRect(const std::vector<ScreenRect>& monitors) {
    bool any = false;
    int left = 0, top = 0, right = 0, bottom = 0;
    for (const ScreenRect& m : monitors) {
        if (!hasArea(m))
            continue;
        // The first monitor with area sets the bounds outright; merging it with the initial zeros
        // would stretch a lone 100 .. 900 to 0 .. 900.
        left = any ? std::min(left, m.left) : m.left;
        top = any ? std::min(top, m.top) : m.top;
        right = any ? std::max(right, m.left + m.width) : m.left + m.width;
        bottom = any ? std::max(bottom, m.top + m.height) : m.top + m.height;
        any = true;
    }
    return {left, top, right - left, bottom - top};
}

std::vector<MonitorPlacement> placeOnMonitors(const std::vector<ScreenRect>& monitors, const ScreenRect& window,
                                              int32_t modeIndex) {
    std::vector<MonitorPlacement> placed;
    for (size_t i = 0; i < monitors.size(); ++i) {
        const ScreenRect& m = monitors[i];
        if (!hasArea(m) || std::find(monitors.begin(), monitors.begin() + static_cast<std::ptrdiff_t>(i), m) !=
                               monitors.begin() + static_cast<std::ptrdiff_t>(i))
            continue;
        // An unscaled 640-wide image on a 600-wide monitor gets p.left -20, so shown runs from
        // column 20 up to, not including, 620.
        const PicturePlacement p = placeSaverPictureForMode(m.width, m.height, modeIndex);
        // The image's pixels that fall inside the monitor.
        const PictureRect shown{std::max(0, -p.left), std::max(0, -p.top), std::min(p.imageWidth, m.width - p.left),
                                std::min(p.imageHeight, m.height - p.top)};
        placed.push_back({m, p, m.left - window.left + p.left, m.top - window.top + p.top, shown});
    }
    return placed;
}
