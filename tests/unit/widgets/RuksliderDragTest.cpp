// The slider's mouse handling: which press starts which drag, the clamps of each drag
// step, the change event, and the pointer shapes.
#include <gtest/gtest.h>
#include <string>
#include "tests/unit/widgets/SliderFixture.h"

namespace {

struct ZoneCase {
    const char* name;
    int32_t thumbWidth;
    bool resizable;
    int offset;  // press column minus thumbPos
    int32_t dragMode;
    rukSlider::Cursor cursor;
};

void PrintTo(const ZoneCase& c, std::ostream* os) {
    *os << c.name;
}

class Zones : public DrawnSlider, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(Zones, PressStartsTheZonesDragAndMovesShowItsPointer) {
    const ZoneCase& c = GetParam();
    slider.thumbPos = 40;
    slider.thumbWidth = c.thumbWidth;
    slider.SetResizable(c.resizable);

    slider.MouseMove(40 + c.offset, 9);
    EXPECT_EQ(cursors, std::vector<rukSlider::Cursor>{c.cursor});
    slider.MouseDown(rukSlider::mbLeft, 40 + c.offset, 9);
    EXPECT_EQ(slider.dragMode, c.dragMode);
    EXPECT_EQ(slider.lastX, 40 + c.offset);
    EXPECT_EQ(presents, 0);
    EXPECT_TRUE(changes.empty());
}

constexpr auto none = rukSlider::dragNone;
constexpr auto move = rukSlider::dragMove;
constexpr auto left = rukSlider::dragLeftEdge;
constexpr auto right = rukSlider::dragRightEdge;
constexpr auto arrow = rukSlider::crDefault;
constexpr auto hand = rukSlider::crHandPoint;
constexpr auto sizeWE = rukSlider::crSizeWE;

INSTANTIATE_TEST_SUITE_P(Cases, Zones,
                         ::testing::Values(ZoneCase{"TrackBeforeThumb", 22, true, -1, none, arrow},
                                           ZoneCase{"LeftEdgeFirstColumn", 22, true, 0, left, sizeWE},
                                           ZoneCase{"LeftEdgeLastColumn", 22, true, 2, left, sizeWE},
                                           ZoneCase{"BodyFirstColumn", 22, true, 3, move, hand},
                                           ZoneCase{"BodyLastColumn", 22, true, 19, move, hand},
                                           ZoneCase{"RightEdgeFirstColumn", 22, true, 20, right, sizeWE},
                                           ZoneCase{"RightEdgeOnePastTheThumb", 22, true, 22, right, sizeWE},
                                           ZoneCase{"TrackAfterThumb", 22, true, 23, none, arrow},
                                           ZoneCase{"FixedLeftEdge", 22, false, 1, none, arrow},
                                           ZoneCase{"FixedBody", 22, false, 10, move, hand},
                                           ZoneCase{"FixedRightEdge", 22, false, 22, none, arrow},
                                           ZoneCase{"OnePixelThumbLeftEnd", 1, true, 0, left, sizeWE},
                                           // Where a narrow thumb's end zones overlap the left one wins, which leaves
                                           // the right one only the column before the thumb.
                                           ZoneCase{"OnePixelThumbRightZone", 1, true, -1, right, sizeWE},
                                           ZoneCase{"ZeroPixelThumb", 0, true, 0, left, sizeWE},
                                           ZoneCase{"FixedOnePixelThumb", 1, false, 0, none, arrow}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DragCase {
    const char* name;
    bool resizable;
    rukSlider::MouseButton button;
    int pressX;  // with the thumb at column 40, 22 wide
    std::vector<int> moves;
    int32_t thumbPos;
    int32_t thumbWidth;
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

class Drags : public DrawnSlider, public ::testing::WithParamInterface<DragCase> {};

TEST_P(Drags, ClampTheThumbInsideTheTrack) {
    const DragCase& c = GetParam();
    slider.SetFPos(40.5f / 97);
    slider.SetResizable(c.resizable);
    ASSERT_EQ(slider.thumbPos, 40);

    drag(c.pressX, c.moves, c.button);
    EXPECT_EQ(slider.thumbPos, c.thumbPos);
    EXPECT_EQ(slider.thumbWidth, c.thumbWidth);
    EXPECT_EQ(slider.thumbImage.width, c.thumbWidth);
    EXPECT_EQ(slider.dragMode, rukSlider::dragNone);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Drags,
    ::testing::Values(DragCase{"BodyStopsAtTheRightEnd", true, rukSlider::mbLeft, 50, {650}, 75, 22},
                      DragCase{"BodyStopsAtColumnOne", true, rukSlider::mbLeft, 50, {-600}, 1, 22},
                      DragCase{"BodyFollowsBackAtOnceAfterOvershoot", true, rukSlider::mbLeft, 50, {650, 640}, 65, 22},
                      DragCase{"LeftEdgeSlidesAtMinimumWidth", true, rukSlider::mbLeft, 40, {70}, 70, 7},
                      DragCase{"LeftEdgePastTheLeftEndWidens", true, rukSlider::mbLeft, 41, {-600}, 1, 95},
                      DragCase{"RightEdgePastTheRightEndPushesLeft", true, rukSlider::mbLeft, 62, {700}, 2, 95},
                      DragCase{"RightEdgeStopsAtMinimumWidth", true, rukSlider::mbLeft, 61, {0}, 40, 7},
                      DragCase{"RightButtonDragsToo", true, rukSlider::mbRight, 50, {55}, 45, 22},
                      DragCase{"MiddleButtonResizesToo", true, rukSlider::mbMiddle, 61, {71}, 40, 32},
                      DragCase{"FixedLeftEdgeStartsNothing", false, rukSlider::mbLeft, 41, {60}, 40, 22},
                      DragCase{"FixedRightEdgeStartsNothing", false, rukSlider::mbLeft, 62, {80}, 40, 22},
                      DragCase{"FixedBodyStillMoves", false, rukSlider::mbLeft, 50, {60}, 50, 22},
                      DragCase{"PressOnTheBareTrackDoesNothing", true, rukSlider::mbLeft, 80, {90, 20}, 40, 22}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawnSlider, EachDragStepDrawsAndReportsThatStepsValuesOnce) {
    slider.SetminValue(10);
    slider.SetmaxValue(265);
    clearRecords();

    slider.MouseDown(rukSlider::mbLeft, 12, 9);
    slider.MouseMove(22, 9);   // thumb at 12: 255 * 12/97 = 31.5, 255 * 22/97 = 57.8
    slider.MouseMove(22, 9);   // no change, still a step
    slider.MouseMove(600, 9);  // held at 75: 197.2
    EXPECT_EQ(presents, 3);
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].intPos, 41);
    EXPECT_EQ(changes[0].intWidth, 57);
    EXPECT_EQ(changes[1].intPos, 41);
    EXPECT_EQ(changes[2].intPos, 207);
    EXPECT_TRUE(cursors.empty()) << "the pointer keeps its shape during a drag";

    slider.MouseUp(rukSlider::mbLeft, 600, 9);
    slider.MouseMove(500, 9);
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_EQ(presents, 3);
}

}  // namespace
