// The slider's values: what a new control holds, what the first draw sets, and how the
// property writers and the derivation after a move turn values into pixels and back.
#include <gtest/gtest.h>
#include <cmath>
#include "tests/unit/widgets/SliderFixture.h"

namespace {

TEST(RuksliderNew, HoldsTheInitialValues) {
    rukSlider s;
    EXPECT_EQ(s.GetintPos(), 0);
    EXPECT_EQ(s.GetintWidth(), 0);
    EXPECT_EQ(s.fracPos, 0.0f);
    EXPECT_EQ(s.fracWidth, 0.0f);
    EXPECT_EQ(s.maxValue, 100);
    EXPECT_EQ(s.minValue, 0);
    EXPECT_TRUE(s.resizable);
    EXPECT_EQ(s.cachedWidth, -1);
    EXPECT_EQ(s.cachedHeight, 1);
    EXPECT_EQ(s.thumbWidth, 0);
    EXPECT_EQ(s.thumbHeight, 0);
    EXPECT_EQ(s.thumbPos, 2);
    EXPECT_EQ(s.edgeWidth, 3);
    EXPECT_EQ(s.lastX, 0);
    EXPECT_EQ(s.dragMode, rukSlider::dragNone);
    EXPECT_TRUE(s.trackImage.pixels.empty());
    EXPECT_TRUE(s.thumbImage.pixels.empty());
    EXPECT_TRUE(s.frameImage.pixels.empty());
}

TEST(RuksliderNew, FirstDrawBuildsAtTheControlSizeAndPresentsOnce) {
    rukSlider s;
    std::vector<const PixelImage*> presented;
    s.present = [&](const PixelImage& frame) { presented.push_back(&frame); };
    s.resize(97, 18);
    s.Paint();

    EXPECT_EQ(s.cachedWidth, 97);
    EXPECT_EQ(s.cachedHeight, 18);
    EXPECT_EQ(s.thumbWidth, 22);
    EXPECT_EQ(s.thumbHeight, 16);
    EXPECT_EQ(s.thumbPos, 2);
    EXPECT_EQ(s.fracWidth, 22.0f / 97.0f);
    EXPECT_NEAR(s.fracWidth, 0.226804122, 1e-9);
    EXPECT_EQ(s.fracPos, 2.0f / 97.0f);
    EXPECT_EQ(s.GetintPos(), 0) << "a draw derives fractions, not the integers";
    ASSERT_EQ(presented.size(), 1u);
    EXPECT_EQ(presented[0], &s.frameImage);
    EXPECT_EQ(s.frameImage.width, 97);
    EXPECT_EQ(s.frameImage.height, 18);
}

TEST(RuksliderNew, IntPosWrittenBeforeTheFirstDrawUsesWidthMinusOne) {
    struct Case {
        int32_t written;
        int32_t thumbPos;
    };
    for (const Case& c : {Case{50, 0}, Case{100, -1}, Case{-5, 0}}) {
        rukSlider s;
        s.resize(97, 18);
        s.SetintPos(c.written);
        EXPECT_EQ(s.thumbPos, c.thumbPos) << c.written;
        EXPECT_EQ(s.GetintPos(), c.written);
        EXPECT_EQ(s.cachedWidth, 97) << "the write itself draws";
        EXPECT_EQ(s.thumbWidth, 22);
    }
}

struct IntPosCase {
    const char* name;
    int32_t minValue, maxValue, intWidth;
    int32_t written;
    int32_t thumbPos;
    int32_t readBeforeMove;
    int32_t readAfterMove;
};

void PrintTo(const IntPosCase& c, std::ostream* os) {
    *os << c.name;
}

class IntPosWrite : public DrawnSlider, public ::testing::WithParamInterface<IntPosCase> {};

TEST_P(IntPosWrite, PlacesTheThumbAndReadsBackUntilTheNextMove) {
    const IntPosCase& c = GetParam();
    slider.SetminValue(c.minValue);
    slider.SetmaxValue(c.maxValue);
    slider.SetintWidth(c.intWidth);
    clearRecords();

    slider.SetintPos(c.written);
    EXPECT_EQ(slider.thumbPos, c.thumbPos);
    EXPECT_EQ(slider.GetintPos(), c.readBeforeMove);
    EXPECT_EQ(presents, 1);

    slider.MouseMove(200, 9);
    EXPECT_EQ(slider.GetintPos(), c.readAfterMove);
    EXPECT_TRUE(changes.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, IntPosWrite,
                         ::testing::Values(
                             // 100/255 of 97 is column 38, and 255 * 38/97 truncates to 99.
                             IntPosCase{"ByteScale", 0, 255, 0, 100, 38, 100, 99},
                             IntPosCase{"ScaleFromOne", 1, 360, 0, 30, 8, 31, 30},
                             IntPosCase{"AboveTheSpanGoesPastTheTrack", 0, 100, 0, 150, 97, 100, 100},
                             IntPosCase{"AboveTheSpanCappedByIntWidth", 0, 100, 33, 150, 97, 67, 100},
                             IntPosCase{"NegativeGoesToColumnZero", 10, 110, 0, -20, 0, -10, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawnSlider, IntWidthReadsBackWhateverTheThumbBecame) {
    struct Case {
        int32_t written;
        int32_t thumbWidth;
        int32_t readAfterMove;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 0}, Case{2, 1, 1}, Case{33, 32, 32}, Case{100, 97, 100},
                          Case{150, 97, 100}, Case{-10, 0, 0}}) {
        clearRecords();
        slider.SetintWidth(c.written);
        EXPECT_EQ(slider.GetintWidth(), c.written);
        EXPECT_EQ(slider.thumbWidth, c.thumbWidth) << c.written;
        EXPECT_EQ(slider.thumbImage.width, c.thumbWidth) << "thumb picture rebuilt";
        EXPECT_EQ(slider.thumbImage.height, 16);
        EXPECT_EQ(presents, 1);
        slider.MouseMove(200, 9);
        EXPECT_EQ(slider.GetintWidth(), c.readAfterMove) << c.written;
    }
    EXPECT_TRUE(changes.empty());
}

TEST_F(DrawnSlider, ScaleWritesMoveNothingUntilTheNextMove) {
    slider.SetintPos(50);  // column 48
    clearRecords();
    slider.SetmaxValue(200);
    slider.SetminValue(10);
    slider.SetResizable(false);
    EXPECT_EQ(slider.thumbPos, 48);
    EXPECT_EQ(slider.posOffset, 50);
    EXPECT_EQ(presents, 0);

    slider.MouseMove(200, 9);
    EXPECT_EQ(slider.posOffset, 94);  // trunc(190 * 48/97)
    EXPECT_EQ(slider.GetintPos(), 104);
}

TEST_F(DrawnSlider, FPosMovesTheThumbWithoutDrawingAndDrawsReplaceFractions) {
    slider.SetintPos(30);
    clearRecords();
    slider.SetFPos(0.5f);
    EXPECT_EQ(slider.thumbPos, 48);
    EXPECT_EQ(slider.fracPos, 0.5f);
    EXPECT_EQ(slider.posOffset, 30);
    EXPECT_EQ(presents, 0);

    slider.Paint();
    EXPECT_EQ(slider.fracPos, 48.0f / 97.0f);
}

TEST_F(DrawnSlider, FWidthIsStoredOnlyAndTheNextDrawReplacesIt) {
    slider.SetFWidth(0.5f);
    EXPECT_EQ(slider.fracWidth, 0.5f);
    EXPECT_EQ(slider.thumbWidth, 22);
    EXPECT_EQ(slider.thumbImage.width, 22);
    EXPECT_EQ(presents, 0);

    slider.Paint();
    EXPECT_EQ(slider.fracWidth, 22.0f / 97.0f);
}

TEST_F(DrawnSlider, AnEmptyScaleKeepsTheThumbAndNeverDividesByZero) {
    slider.SetmaxValue(0);
    slider.SetintPos(5);
    slider.SetintWidth(5);
    EXPECT_EQ(slider.thumbPos, 2);
    EXPECT_EQ(slider.thumbWidth, 22);
    EXPECT_EQ(slider.GetintPos(), 0) << "capped at maxValue - IntWidth as it was then";
    EXPECT_EQ(slider.GetintWidth(), 5);

    drag(12, {30});
    EXPECT_EQ(slider.thumbPos, 20);
    EXPECT_EQ(slider.GetintPos(), 0);
    EXPECT_EQ(slider.GetintWidth(), 0);
}

TEST_F(DrawnSlider, IntPosAtTheEndsOfTheIntRangeWrapsAround) {
    struct Case {
        int32_t minValue, written, intPos;
    };
    for (const Case& c : {Case{INT32_MAX, 1, INT32_MIN}, Case{INT32_MIN, -1, INT32_MAX}}) {
        slider.SetminValue(c.minValue);
        slider.SetintPos(c.written);
        EXPECT_EQ(slider.GetintPos(), c.intPos) << c.minValue;
    }
}

TEST(RuksliderFloatWrites, OutOfRangeFractionsLeaveADefinedThumb) {
    struct Case {
        float written;
        int32_t thumbPos;
    };
    const float huge = 1e12f;
    for (const Case& c : {Case{huge, INT32_MAX}, Case{-huge, INT32_MIN}, Case{INFINITY, INT32_MAX}, Case{NAN, 0}}) {
        rukSlider s;
        s.resize(97, 18);
        s.Paint();
        s.SetFPos(c.written);
        EXPECT_EQ(s.thumbPos, c.thumbPos) << c.written;
        s.MouseDown(rukSlider::mbLeft, 50, 9);
        EXPECT_EQ(s.dragMode, rukSlider::dragNone) << "no zone near a thumb that far off";
        s.MouseMove(60, 9);
        EXPECT_FALSE(std::isnan(s.fracPos));
    }
}

}  // namespace
