/*
 * Checks how a saver window is laid over several monitors: first the rectangle that covers them
 * all, then the picture each monitor gets inside it. Monitor positions are in desktop coordinates
 * and may be negative, while placements are in window pixels, so the covering rectangle's left and
 * top are subtracted in between. One table of layouts feeds the first two tests, and the second
 * also takes its window rectangle from there. The remaining tests build their own monitor lists
 * for clipping, filling and skipped monitors.
 */
#include <gtest/gtest.h>

#include <vector>

#include "saver/MonitorLayout.h"

namespace {

struct LayoutCase {
    const char* name;
    std::vector<ScreenRect> monitors;
    ScreenRect covering;
};

// Rectangles are left, top, width, height. For the primary on the right, the left edge is -2560
// and the right edge 1920, so the width is 4480; both bottoms lie at 1080, so from -360 the height
// is 1440.
const LayoutCase layouts[] = {
    {"one", {{0, 0, 1024, 768}}, {0, 0, 1024, 768}},
    {"side by side", {{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}}, {0, 0, 3840, 1080}},
    {"stacked", {{0, 0, 1920, 1080}, {0, -1080, 1920, 1080}}, {0, -1080, 1920, 2160}},
    {"primary on the right, mixed sizes", {{0, 0, 1920, 1080}, {-2560, -360, 2560, 1440}}, {-2560, -360, 4480, 1440}},
    {"three, primary in the middle",
     {{0, 0, 1920, 1080}, {-1920, 0, 1920, 1080}, {1920, 0, 1920, 1080}},
     {-1920, 0, 5760, 1080}},
    {"portrait beside landscape", {{0, 0, 1080, 1920}, {1080, 420, 1920, 1080}}, {0, 0, 3000, 1920}},
    {"one tiny monitor", {{0, 0, 1920, 1080}, {1920, 0, 200, 150}}, {0, 0, 2120, 1080}},
};

TEST(MonitorLayout, TheWindowCoversEveryMonitor) {
    for (const LayoutCase& c : layouts) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(coveringRect(c.monitors), c.covering);
    }
    EXPECT_EQ(coveringRect({}), (ScreenRect{0, 0, 0, 0}));
    // A monitor without area must not stretch the window: counted, the first one would pull the
    // left and top to -50.
    EXPECT_EQ(coveringRect({{-50, -50, 0, 0}, {10, 20, 30, 40}}), (ScreenRect{10, 20, 30, 40}));
}

// Every monitor gets the picture a lone screen of its size gets, moved to the monitor's
// place in the window, and drawn only within the monitor.
TEST(MonitorLayout, EachMonitorGetsItsOwnPictureWithinItsEdges) {
    for (const LayoutCase& c : layouts) {
        for (int32_t mode : {0, 5, fillModeIndex}) {
            SCOPED_TRACE(testing::Message() << c.name << ", mode " << mode);
            const std::vector<MonitorPlacement> placed = placeOnMonitors(c.monitors, c.covering, mode);
            // The loop pairs both lists by index, which holds because no layout in the table has a
            // mirrored or empty monitor.
            ASSERT_EQ(placed.size(), c.monitors.size());
            for (size_t i = 0; i < placed.size(); ++i) {
                const ScreenRect& m = c.monitors[i];
                const MonitorPlacement& p = placed[i];
                const PicturePlacement alone = placeSaverPictureForMode(m.width, m.height, mode);
                EXPECT_EQ(p.monitor, m);
                EXPECT_EQ(p.placement.view.width, alone.view.width);
                EXPECT_EQ(p.placement.view.height, alone.view.height);
                EXPECT_EQ(p.placement.imageWidth, alone.imageWidth);
                EXPECT_EQ(p.left, m.left - c.covering.left + alone.left);
                EXPECT_EQ(p.top, m.top - c.covering.top + alone.top);
                // The part drawn, in window pixels, is the image's part inside the monitor.
                const int monitorLeft = m.left - c.covering.left, monitorTop = m.top - c.covering.top;
                ASSERT_FALSE(p.shown.empty());
                // The shown part is counted from the image's own corner, so adding the image's
                // position gives window pixels. Right and bottom are exclusive edges.
                EXPECT_EQ(p.left + p.shown.left, std::max(p.left, monitorLeft));
                EXPECT_EQ(p.top + p.shown.top, std::max(p.top, monitorTop));
                EXPECT_EQ(p.left + p.shown.right, std::min(p.left + alone.imageWidth, monitorLeft + m.width));
                EXPECT_EQ(p.top + p.shown.bottom, std::min(p.top + alone.imageHeight, monitorTop + m.height));
            }
        }
    }
}

TEST(MonitorLayout, APictureLargerThanATinyMonitorShowsOnlyItsMiddleThere) {
    const std::vector<ScreenRect> monitors{{0, 0, 1920, 1080}, {1920, 0, 200, 150}};
    const std::vector<MonitorPlacement> placed = placeOnMonitors(monitors, coveringRect(monitors), 5);
    ASSERT_EQ(placed.size(), 2u);
    // The offset is -412, so the image starts at 1508 and its first 412 columns would fall on the
    // large monitor; the shown part therefore starts at 412.
    EXPECT_EQ(placed[1].left, 1920 + (200 - 1024) / 2);
    EXPECT_EQ(placed[1].top, (150 - 768) / 2);
    EXPECT_EQ(placed[1].shown.left, 412);
    EXPECT_EQ(placed[1].shown.top, 309);
    EXPECT_EQ(placed[1].shown.width(), 200);
    EXPECT_EQ(placed[1].shown.height(), 150);
    // On the large one, the whole picture.
    EXPECT_EQ(placed[0].shown.width(), 1024);
    EXPECT_EQ(placed[0].shown.height(), 768);
}

TEST(MonitorLayout, FillCoversEveryMonitorWhateverItsShape) {
    const std::vector<ScreenRect> monitors{{0, 0, 1080, 1920}, {-2560, 0, 2560, 1440}, {1080, 0, 1280, 1024}};
    for (const MonitorPlacement& p : placeOnMonitors(monitors, coveringRect(monitors), fillModeIndex)) {
        SCOPED_TRACE(p.monitor.width);
        EXPECT_EQ(p.shown.width(), p.monitor.width);
        EXPECT_EQ(p.shown.height(), p.monitor.height);
        // The leftmost monitor, at -2560, becomes window column 0, so the one at 1080 starts at
        // 3640. The topmost edge is 0, so tops stay unchanged.
        EXPECT_EQ(p.left, p.monitor.left + 2560);
        EXPECT_EQ(p.top, p.monitor.top);
    }
}

TEST(MonitorLayout, MonitorsWithoutAreaOrMirroredGetNoPicture) {
    // The second repeats the first and the third has no width. The fourth shares the third's
    // corner but has area, so it stays, as the second placement.
    const std::vector<ScreenRect> monitors{
        {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, {1920, 0, 0, 1080}, {1920, 0, 1024, 768}};
    const std::vector<MonitorPlacement> placed = placeOnMonitors(monitors, coveringRect(monitors), 3);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].monitor, monitors[0]);
    EXPECT_EQ(placed[1].monitor, monitors[3]);
    EXPECT_TRUE(placeOnMonitors({}, {0, 0, 0, 0}, 3).empty());
}

}  // namespace
