// The slider from the keyboard: which key moves what and how far, the drag's limits,
// the change reports, and the focus mark.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "tests/unit/widgets/SliderFixture.h"
#include "widgets/SliderPictures.h"

namespace {

struct KeyCase {
    const char* name;
    int32_t maxValue;  // the scale starts at 0
    bool resizable;
    rukSlider::Key key;
    bool shift;
    int32_t thumbPos;  // from column 40, 22 wide, in a 97-pixel track
    int32_t thumbWidth;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class Keys : public DrawnSlider, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Keys, MoveTheRangeWithinTheDragsLimits) {
    const KeyCase& c = GetParam();
    slider.SetmaxValue(c.maxValue);
    slider.SetResizable(c.resizable);
    slider.SetFPos(40.5f / 97);
    slider.MouseMove(0, 9);  // derives the values of the thumb's place
    clearRecords();

    slider.KeyDown(c.key, c.shift);
    EXPECT_EQ(slider.thumbPos, c.thumbPos);
    EXPECT_EQ(slider.thumbWidth, c.thumbWidth);
    EXPECT_EQ(slider.thumbImage.width, c.thumbWidth);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(presents, 1);
    EXPECT_EQ(changes[0].intPos, static_cast<int32_t>(c.maxValue * int64_t(c.thumbPos) / 97));
    EXPECT_EQ(changes[0].intWidth, static_cast<int32_t>(c.maxValue * int64_t(c.thumbWidth) / 97));
}

// On a scale of 0..5 column 40 gives 2; 3 starts at column 59, and column 38 gives 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Keys,
    ::testing::Values(KeyCase{"RightRaisesByTheLeastThatChangesTheValue", 5, true, rukSlider::keyRight, false, 59, 22},
                      KeyCase{"UpRaisesAsRightDoes", 5, true, rukSlider::keyUp, false, 59, 22},
                      KeyCase{"LeftLowersByTheLeastThatChangesTheValue", 5, true, rukSlider::keyLeft, false, 38, 22},
                      KeyCase{"DownLowersAsLeftDoes", 5, true, rukSlider::keyDown, false, 38, 22},
                      KeyCase{"AFineScaleMovesOnePixel", 255, true, rukSlider::keyRight, false, 41, 22},
                      KeyCase{"PageDownRaisesByATenthOfTheTrack", 100, true, rukSlider::keyPageDown, false, 49, 22},
                      KeyCase{"PageUpLowersLikewise", 100, true, rukSlider::keyPageUp, false, 31, 22},
                      KeyCase{"HomeGoesToTheFirstColumnADragReaches", 100, true, rukSlider::keyHome, false, 1, 22},
                      KeyCase{"EndGoesToTheRightEnd", 100, true, rukSlider::keyEnd, false, 75, 22},
                      KeyCase{"ShiftRightRaisesTheUpperEndAlone", 100, true, rukSlider::keyRight, true, 40, 23},
                      KeyCase{"ShiftLeftLowersTheUpperEndAlone", 100, true, rukSlider::keyLeft, true, 40, 21},
                      KeyCase{"ShiftHomeNarrowsToTheDragMinimum", 100, true, rukSlider::keyHome, true, 40, 7},
                      KeyCase{"ShiftEndWidensToTheTrackEndOnly", 100, true, rukSlider::keyEnd, true, 40, 57},
                      KeyCase{"ShiftOnAFixedWidthMovesTheWhole", 100, false, rukSlider::keyRight, true, 41, 22}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawnSlider, AKeyThatFindsNothingToChangeReportsNothing) {
    for (const auto& [key, shift] : {std::pair{rukSlider::keyEnd, false}, std::pair{rukSlider::keyRight, false},
                                     std::pair{rukSlider::keyEnd, true}, std::pair{rukSlider::keyPageDown, true}}) {
        slider.KeyDown(rukSlider::keyEnd, false);
        slider.KeyDown(rukSlider::keyEnd, true);
        clearRecords();
        slider.KeyDown(key, shift);
        EXPECT_EQ(slider.thumbPos + slider.thumbWidth, 97);
        EXPECT_TRUE(changes.empty());
        EXPECT_EQ(presents, 0);
    }
}

TEST_F(DrawnSlider, EachWholeNotchOfTheWheelStepsAsUpOrDown) {
    // On a scale of 0..5 from column 40: one step up is column 59, one down column 38,
    // and the track ends at column 75.
    struct Case {
        const char* name;
        std::vector<int> deltas;
        std::vector<int32_t> thumbPosAfterEach;
        size_t reports;  // one per step, as a key gives
    };
    for (const Case& c : {Case{"NotchAway", {120}, {59}, 1}, Case{"NotchTowards", {-120}, {38}, 1},
                          Case{"TwoNotchesAtOnce", {240}, {75}, 2},  // the second to the end Case{"QuartersAddUp", {30,
                                                                     // 30, 30, 30}, {40, 40, 40, 59}, 1},
                          Case{"TurningBackDropsThePartKept", {90, -60, -60}, {40, 40, 38}, 1}}) {
        SCOPED_TRACE(c.name);
        slider.SetmaxValue(5);
        slider.SetFPos(40.5f / 97);
        slider.MouseMove(0, 9);
        slider.wheelRest = 0;
        clearRecords();
        std::vector<int32_t> places;
        for (int delta : c.deltas) {
            slider.Wheel(delta, false);
            places.push_back(slider.thumbPos);
        }
        EXPECT_EQ(places, c.thumbPosAfterEach);
        EXPECT_EQ(changes.size(), c.reports);
    }
}

TEST_F(DrawnSlider, TheFocusMarkIsADottedFrameInsideTheEdge) {
    const PixelImage unfocused = slider.frameImage;
    slider.SetFocused(true);
    const PixelImage& focused = slider.frameImage;
    EXPECT_EQ(presents, 1);
    for (const auto& [column, row, marked] :
         {std::tuple{1, 1, true}, std::tuple{2, 1, false}, std::tuple{1, 3, true}, std::tuple{95, 16, false},
          std::tuple{94, 16, true}, std::tuple{0, 0, false}, std::tuple{40, 9, false}}) {
        const uint32_t expected = unfocused.at(column, row) ^ (marked ? 0x00FFFFFFu : 0u);
        EXPECT_EQ(focused.at(column, row), expected) << column << "," << row;
    }
    slider.SetFocused(false);
    EXPECT_EQ(slider.frameImage.pixels, unfocused.pixels);
}

}  // namespace
