// The slider's window: where it is made, that what it shows is exactly the slider's frame
// after every kind of draw, and that the messages it receives reach the slider with the
// pointer captured during a drag and the pointer shape left to the slider.
#include <gtest/gtest.h>
#include <windows.h>
#include <cstdint>
#include <memory>
#include <vector>
#include "tests/win32/WindowTestSupport.h"
#include "ui/Form.h"
#include "ui/RuksliderWindow.h"

namespace {

constexpr int sliderLeft = 20, sliderTop = 30, sliderWidth = 97, sliderHeight = 18;

LPARAM at(int x, int y) {
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

// A form like the dialog that holds the sliders, shown at once. One serves a whole suite:
// taking a top-level window off the screen costs seconds under Wine without a window
// manager, child windows cost nothing.
struct ParentForm : ui::Form {
    ParentForm() {
        FormStyle = ui::fsStayOnTop;
        setBounds(40, 40, 300, 100);
        Visible = true;
        create();
    }
};

class SliderWindowTest : public ::testing::Test {
protected:
    static inline std::unique_ptr<ParentForm> host;
    static void SetUpTestSuite() { host = std::make_unique<ParentForm>(); }
    static void TearDownTestSuite() { host.reset(); }

    ui::RuksliderWindow control{host->handle(), sliderLeft, sliderTop, sliderWidth, sliderHeight};
    rukSlider& slider = control.slider();
    int changes = 0;

    SliderWindowTest() {
        slider.itemsChanged = [this](rukSlider&) { ++changes; };
    }

    // The client area as the screen shows it, bottom line first like the slider's frame,
    // in the frame's pixel form.
    std::vector<uint32_t> shown() {
        RECT client;
        GetClientRect(control.handle(), &client);
        std::vector<uint32_t> pixels;
        for (int row = client.bottom - 1; row >= 0; --row)
            for (int column = 0; column < client.right; ++column)
                pixels.push_back(0xFF000000 | clientPixel(control.handle(), column, row));
        return pixels;
    }
    void expectShowsTheFrame() { EXPECT_EQ(shown(), slider.frameImage.pixels); }
    LRESULT send(UINT message, WPARAM wParam, LPARAM lParam) {
        return SendMessageA(control.handle(), message, wParam, lParam);
    }
};

TEST_F(SliderWindowTest, IsAVisibleChildAtItsPlaceWithItsClientSizeGivenToTheSlider) {
    EXPECT_EQ(GetParent(control.handle()), host->handle());
    EXPECT_TRUE(IsWindowVisible(control.handle()));
    RECT bounds;
    GetWindowRect(control.handle(), &bounds);
    MapWindowPoints(HWND_DESKTOP, host->handle(), reinterpret_cast<POINT*>(&bounds), 2);
    EXPECT_EQ(bounds.left, sliderLeft);
    EXPECT_EQ(bounds.top, sliderTop);
    EXPECT_EQ(bounds.right, sliderLeft + sliderWidth);
    EXPECT_EQ(bounds.bottom, sliderTop + sliderHeight);
    EXPECT_EQ(slider.width(), sliderWidth);
    EXPECT_EQ(slider.height(), sliderHeight);
}

// No message is handled before the writes: each one has to draw by itself.
TEST_F(SliderWindowTest, WritesDrawAtOnceAndTheFirstBuildsThePicturesAtTheRealSize) {
    slider.SetintWidth(0);
    EXPECT_EQ(slider.cachedWidth, sliderWidth);
    EXPECT_EQ(slider.cachedHeight, sliderHeight);
    EXPECT_EQ(slider.thumbWidth, 22);
    expectShowsTheFrame();

    slider.SetintPos(50);
    EXPECT_EQ(slider.thumbPos, 48);
    expectShowsTheFrame();
}

TEST_F(SliderWindowTest, PaintRequestShowsTheFrameOverWhateverWasThere) {
    ASSERT_TRUE(pumpUntilPainted(host->handle()));
    EXPECT_EQ(slider.cachedWidth, sliderWidth);
    HDC context = GetDC(control.handle());
    RECT client = {0, 0, sliderWidth, sliderHeight};
    FillRect(context, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(control.handle(), context);

    InvalidateRect(control.handle(), nullptr, FALSE);
    UpdateWindow(control.handle());
    expectShowsTheFrame();
}

TEST_F(SliderWindowTest, ResizingRebuildsThePicturesAtTheNewSizeWithTheDefaultThumb) {
    slider.SetintWidth(0);
    slider.SetintWidth(50);
    ASSERT_EQ(slider.thumbWidth, 48);
    MoveWindow(control.handle(), sliderLeft, sliderTop, 150, 24, TRUE);
    EXPECT_EQ(slider.width(), 150);
    EXPECT_EQ(slider.height(), 24);
    UpdateWindow(control.handle());
    EXPECT_EQ(slider.cachedWidth, 150);
    EXPECT_EQ(slider.thumbWidth, 22);
    EXPECT_EQ(slider.thumbHeight, 22);
    expectShowsTheFrame();
}

struct ButtonCase {
    const char* name;
    UINT down, up;
};

void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class Buttons : public SliderWindowTest, public ::testing::WithParamInterface<ButtonCase> {};

// Client X far left and far right of the window, as a captured pointer reports them: a
// drag step to -30 that were read as 65506 would put the thumb at the right end.
TEST_P(Buttons, DragIsCapturedAndStepsArriveWithSignedX) {
    slider.SetintWidth(0);
    const int body = slider.thumbPos + 10;
    send(GetParam().down, 0, at(body, 9));
    EXPECT_EQ(GetCapture(), control.handle());
    EXPECT_EQ(slider.dragMode, rukSlider::dragMove);

    send(WM_MOUSEMOVE, 0, at(-30, -40));
    EXPECT_EQ(slider.thumbPos, 1);
    send(WM_MOUSEMOVE, 0, at(body + 20, 9));
    EXPECT_EQ(slider.thumbPos, 1 + 62);  // relative: the step back counts from -30
    send(WM_MOUSEMOVE, 0, at(500, 60));
    EXPECT_EQ(slider.thumbPos, sliderWidth - 22);
    EXPECT_EQ(changes, 3);
    expectShowsTheFrame();

    send(GetParam().up, 0, at(500, 60));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(slider.dragMode, rukSlider::dragNone);
    send(WM_MOUSEMOVE, 0, at(body, 9));
    EXPECT_EQ(changes, 3);
}

INSTANTIATE_TEST_SUITE_P(Each, Buttons,
                         ::testing::Values(ButtonCase{"Left", WM_LBUTTONDOWN, WM_LBUTTONUP},
                                           ButtonCase{"Right", WM_RBUTTONDOWN, WM_RBUTTONUP},
                                           ButtonCase{"Middle", WM_MBUTTONDOWN, WM_MBUTTONUP}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SliderWindowTest, CaptureLastsUntilTheLastHeldButtonIsReleased) {
    slider.SetintWidth(0);
    const int body = slider.thumbPos + 10;
    send(WM_LBUTTONDOWN, MK_LBUTTON, at(body, 9));
    send(WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, at(body, 9));
    send(WM_RBUTTONUP, MK_LBUTTON, at(body, 9));
    EXPECT_EQ(GetCapture(), control.handle());
    send(WM_LBUTTONUP, 0, at(body, 9));
    EXPECT_EQ(GetCapture(), nullptr);
}

// Answering 1 keeps the parent and the system from choosing a pointer over the one the
// slider chose.
TEST_F(SliderWindowTest, PointerShapeMessageIsAnsweredWithoutChangingTheSlidersChoice) {
    slider.SetintWidth(0);
    const HCURSOR hand = LoadCursorA(nullptr, IDC_HAND);
    send(WM_MOUSEMOVE, 0, at(slider.thumbPos + 10, 9));
    ASSERT_EQ(GetCursor(), hand);
    EXPECT_EQ(send(WM_SETCURSOR, reinterpret_cast<WPARAM>(control.handle()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), 1);
    EXPECT_EQ(GetCursor(), hand);
}

TEST_F(SliderWindowTest, WindowDestroyedWithItsParentLeavesASliderThatDrawsNowhere) {
    HWND panel = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 60, host->handle(), nullptr,
                                 nullptr, nullptr);
    ui::RuksliderWindow orphan(panel, 10, 10, sliderWidth, sliderHeight);
    orphan.slider().SetintWidth(0);
    DestroyWindow(panel);
    EXPECT_EQ(orphan.handle(), nullptr);
    orphan.slider().SetintPos(70);
    orphan.slider().SetintWidth(30);
    EXPECT_EQ(orphan.slider().thumbWidth, 29);
}

}  // namespace
