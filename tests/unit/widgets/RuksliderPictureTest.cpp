// The slider's pictures: the track and thumb pixels, the frame composed from them,
// clipping of thumbs that writes have put anywhere, and rebuilding at a new size.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "tests/unit/widgets/SliderFixture.h"
#include "widgets/SliderPictures.h"

namespace {

using namespace sliderColour;

struct PixelCase {
    int column, row;
    uint32_t colour;
};

TEST_F(DrawnSlider, TrackIsSunkenWithDiagonalDots) {
    const PixelImage& track = slider.trackImage;
    ASSERT_EQ(track.width, 97);
    ASSERT_EQ(track.height, 18);
    for (const PixelCase& p : {
             PixelCase{0, 0, lightEdge},    // bottom-left corner
             PixelCase{96, 17, lightEdge},  // top-right corner
             PixelCase{0, 17, darkEdge},    // top-left corner
             PixelCase{96, 0, lightEdge},   // bottom-right corner
             PixelCase{0, 8, darkEdge},
             PixelCase{40, 17, darkEdge},
             PixelCase{96, 8, lightEdge},
             PixelCase{40, 0, lightEdge},
             PixelCase{3, 3, trackDotOddRow},
             PixelCase{4, 4, trackDotEvenRow},
             PixelCase{8, 3, trackDotOddRow},  // the next line of dots
             PixelCase{3, 4, trackFace},
             PixelCase{2, 2, trackFace},  // too near the border for a dot
             PixelCase{94, 14, trackDotEvenRow},
             PixelCase{95, 15, trackFace},
             PixelCase{1, 1, trackFace},
         }) {
        EXPECT_EQ(track.at(p.column, p.row), p.colour) << p.column << "," << p.row;
    }
}

TEST_F(DrawnSlider, DefaultThumbIsRaisedWithGripsAndDots) {
    const PixelImage& thumb = slider.thumbImage;
    ASSERT_EQ(thumb.width, 22);
    ASSERT_EQ(thumb.height, 16);
    for (const PixelCase& p : {
             PixelCase{0, 0, darkEdge},    PixelCase{21, 15, darkEdge},
             PixelCase{0, 15, lightEdge},  PixelCase{21, 0, darkEdge},
             PixelCase{0, 7, lightEdge},   PixelCase{10, 15, lightEdge},
             PixelCase{3, 4, gripLine},    PixelCase{3, 12, gripLine},
             PixelCase{18, 4, gripLine},   PixelCase{18, 12, gripLine},
             PixelCase{3, 3, thumbFace},   PixelCase{3, 13, thumbFace},
             PixelCase{6, 6, darkEdge},   // dot, even row
             PixelCase{7, 7, lightEdge},  // dot, odd row
             PixelCase{11, 11, lightEdge}, PixelCase{12, 6, darkEdge},
             PixelCase{5, 5, thumbFace},  // too near the grip for a dot
             PixelCase{17, 11, thumbFace}, PixelCase{10, 9, thumbFace},
         }) {
        EXPECT_EQ(thumb.at(p.column, p.row), p.colour) << p.column << "," << p.row;
    }
}

TEST_F(DrawnSlider, MinimumWidthThumbHasOneGripAndNoDots) {
    drag(2, {40});  // left edge past the minimum width
    const PixelImage& thumb = slider.thumbImage;
    ASSERT_EQ(thumb.width, 7);
    for (int r = 1; r < thumb.height - 1; ++r)
        for (int c = 1; c < thumb.width - 1; ++c)
            EXPECT_EQ(thumb.at(c, r), c == 3 && 3 < r && r < 13 ? gripLine : thumbFace) << c << "," << r;
}

TEST_F(DrawnSlider, OnePixelThumbIsADarkColumnAndZeroPixelsDrawNothing) {
    slider.SetintWidth(2);
    ASSERT_EQ(slider.thumbImage.width, 1);
    for (int r = 0; r < 16; ++r)
        EXPECT_EQ(slider.frameImage.at(2, r + 1), darkEdge) << r;

    slider.SetintWidth(0);
    EXPECT_EQ(slider.frameImage.pixels, slider.trackImage.pixels);
}

TEST_F(DrawnSlider, FrameShowsTheThumbOverRowsOneToHeightMinusTwo) {
    const PixelImage& frame = slider.frameImage;
    const PixelImage& track = slider.trackImage;
    const PixelImage& thumb = slider.thumbImage;
    EXPECT_EQ(frame.at(2, 1), thumb.at(0, 0));
    EXPECT_EQ(frame.at(23, 16), thumb.at(21, 15));
    EXPECT_EQ(frame.at(10, 8), thumb.at(8, 7));
    EXPECT_EQ(frame.at(1, 8), track.at(1, 8));
    EXPECT_EQ(frame.at(24, 8), track.at(24, 8));
    EXPECT_EQ(frame.at(10, 0), lightEdge) << "track's bottom line below the thumb";
    EXPECT_EQ(frame.at(10, 17), darkEdge) << "track's top line above the thumb";
}

// Any thumb, wherever writes put it, shows exactly its part inside the frame.
void expectThumbClipped(const rukSlider& s) {
    const PixelImage& frame = s.frameImage;
    ASSERT_EQ(frame.width, s.cachedWidth);
    ASSERT_EQ(frame.height, s.cachedHeight);
    for (int r = 0; r < frame.height; ++r)
        for (int c = 0; c < frame.width; ++c) {
            const int64_t thumbColumn = int64_t(c) - s.thumbPos;
            const bool covered =
                r >= 1 && r <= s.thumbImage.height && thumbColumn >= 0 && thumbColumn < s.thumbImage.width;
            const uint32_t expected = covered ? s.thumbImage.at(int(thumbColumn), r - 1) : s.trackImage.at(c, r);
            ASSERT_EQ(frame.at(c, r), expected) << c << "," << r;
        }
}

struct PlacementCase {
    const char* name;
    float fpos;
    int32_t intWidth;  // of 100
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class Placements : public DrawnSlider, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placements, ThumbIsClippedToTheFrame) {
    const PlacementCase& c = GetParam();
    slider.SetintWidth(c.intWidth);
    slider.SetFPos(c.fpos);
    slider.Paint();
    expectThumbClipped(slider);
}

INSTANTIATE_TEST_SUITE_P(Cases, Placements,
                         ::testing::Values(PlacementCase{"PartlyLeftOfTheTrack", -0.1f, 22},
                                           PlacementCase{"PartlyPastTheRightEnd", 0.9f, 22},
                                           PlacementCase{"WhollyPastTheRightEnd", 1.0f, 22},
                                           PlacementCase{"WiderThanTheControl", 0.02f, 100},
                                           PlacementCase{"WiderAndLeftOfTheControl", -0.5f, 100},
                                           PlacementCase{"FarRight", 1e12f, 22}, PlacementCase{"FarLeft", -1e12f, 22}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RuksliderNew, IntPosOfTheWholeScaleBeforeTheFirstDrawIsClipped) {
    rukSlider s;
    s.resize(97, 18);
    s.SetintPos(100);
    ASSERT_EQ(s.thumbPos, -1);
    expectThumbClipped(s);
}

TEST_F(DrawnSlider, ResizeResetsTheThumbAtTheNextDraw) {
    drag(24, {42});  // right edge out to 40
    ASSERT_EQ(slider.thumbWidth, 40);
    slider.Paint();
    EXPECT_EQ(slider.thumbWidth, 40) << "no rebuild without a size change";

    slider.resize(150, 20);
    EXPECT_EQ(slider.thumbWidth, 40);
    slider.Paint();
    EXPECT_EQ(slider.thumbWidth, 22);
    EXPECT_EQ(slider.thumbHeight, 18);
    EXPECT_EQ(slider.thumbPos, 2);
    EXPECT_EQ(slider.trackImage.width, 150);
    EXPECT_EQ(slider.trackImage.height, 20);
    EXPECT_EQ(slider.fracWidth, 22.0f / 150.0f);
    expectThumbClipped(slider);
}

struct SmallSizeCase {
    int width, height;
    int32_t thumbWidth, thumbHeight;
};

// Controls too narrow for the default thumb, or too low for thumb rows, still draw
// and drag inside their frame.
TEST(RuksliderSmall, DrawsAndDragsInsideItsFrame) {
    for (const SmallSizeCase& c :
         {SmallSizeCase{22, 18, 20, 16}, SmallSizeCase{8, 18, 6, 16}, SmallSizeCase{3, 18, 1, 16},
          SmallSizeCase{1, 18, 0, 16}, SmallSizeCase{0, 0, 0, 0}, SmallSizeCase{97, 2, 22, 0},
          SmallSizeCase{97, 1, 22, 0}, SmallSizeCase{-5, -5, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        rukSlider s;
        s.resize(c.width, c.height);
        s.Paint();
        EXPECT_EQ(s.thumbWidth, c.thumbWidth);
        EXPECT_EQ(s.thumbHeight, c.thumbHeight);
        expectThumbClipped(s);
        for (int press : {2, 3, 5, 2 + c.thumbWidth}) {
            s.MouseDown(rukSlider::mbLeft, press, 0);
            s.MouseMove(press + 30, 0);
            s.MouseMove(press - 60, 0);
            s.MouseUp(rukSlider::mbLeft, press - 60, 0);
            expectThumbClipped(s);
            EXPECT_TRUE(std::isfinite(s.fracPos) && std::isfinite(s.fracWidth));
        }
        s.SetintPos(50);
        s.SetintWidth(50);
        expectThumbClipped(s);
    }
}

}  // namespace
