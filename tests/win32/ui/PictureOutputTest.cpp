// The picture reaches the window exactly: place, orientation (memory row 0 is the
// bottom line), clipping, and a stretch that drops pixels instead of blending them.
#include <gtest/gtest.h>
#include <windows.h>
#include <cstdint>
#include <vector>
#include "tests/win32/WindowTestSupport.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/PictureOutput.h"

namespace {

// Red sits in bits 16 to 23 and the top byte is zero; the probes below compare whole words, so no
// rounding is tolerated.
const uint32_t red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF, black = 0;

// Each test gets a new black, topmost 420 x 420 form, draws on it directly and reads single pixels
// back, so black means that the picture did not reach that place.
class PictureOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetApplication();
        canvas.Color = ui::clBlack;
        canvas.FormStyle = ui::fsStayOnTop;
        canvas.setBounds(0, 0, 420, 420);
        canvas.Visible = true;
        canvas.create();
        // A background paint still pending could wipe what a test draws. The fatal assertion also
        // keeps the test body from running on an unpainted window.
        ASSERT_TRUE(pumpUntilPainted(canvas.handle()));  // the background first
    }
    uint32_t at(int x, int y) { return clientPixel(canvas.handle(), x, y); }

    ui::Form canvas;
};

TEST_F(PictureOutputTest, UnscaledCopyLandsAtItsPlaceBottomLineFirst) {
    std::vector<uint32_t> picture(300 * 300, green);
    for (int x = 0; x < 300; ++x)
        picture[x] = red;  // memory row 0
    // The picture covers x 15 to 314 and y 77 to 376, so memory row 0 lands at y = 77 + 299 = 376.
    ui::showPicture(canvas.handle(), picture.data(), 300, 300, ui::PictureDestination::at(15, 77));

    EXPECT_EQ(at(15, 376), red);
    EXPECT_EQ(at(314, 376), red);
    EXPECT_EQ(at(15, 375), green);
    EXPECT_EQ(at(15, 77), green);
    EXPECT_EQ(at(314, 77), green);
    EXPECT_EQ(at(14, 200), black);
    EXPECT_EQ(at(315, 200), black);
    EXPECT_EQ(at(100, 76), black);
    EXPECT_EQ(at(100, 377), black);
}

TEST_F(PictureOutputTest, PartlyOutsideTheClientAreaIsClipped) {
    std::vector<uint32_t> picture(100 * 100, blue);
    ui::showPicture(canvas.handle(), picture.data(), 100, 100, ui::PictureDestination::at(-50, 370));
    EXPECT_EQ(at(0, 370), blue);
    EXPECT_EQ(at(49, 419), blue);
    EXPECT_EQ(at(50, 400), black);
}

TEST_F(PictureOutputTest, DoubledStretchShowsEachPixelAsATwoByTwoBlock) {
    const int w = 200, h = 150;
    std::vector<uint32_t> picture(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture[y * w + x] = (static_cast<uint32_t>(x) << 16) | (y << 8) | 0x40;
    ui::showPicture(canvas.handle(), picture.data(), w, h, ui::PictureDestination::stretchedTo(400, 300));

    struct Probe {
        int x, y;  // working pixel, memory row y counted from the bottom
    };
    for (Probe p : {Probe{0, 0}, Probe{199, 149}, Probe{57, 101}}) {
        uint32_t expected = picture[p.y * w + p.x];
        int left = 2 * p.x, top = 299 - 2 * p.y - 1;
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                EXPECT_EQ(at(left + dx, top + dy), expected) << p.x << "," << p.y;
    }
    EXPECT_EQ(at(400, 10), black);
}

TEST_F(PictureOutputTest, ShrinkingDropsColumnsAndRowsWithoutBlending) {
    const int w = 200, h = 150;
    std::vector<uint32_t> picture(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture[y * w + x] = ((x + y) % 2) ? red : blue;
    ui::showPicture(canvas.handle(), picture.data(), w, h, ui::PictureDestination::stretchedTo(152, 112));
    for (int y = 0; y < 112; y += 7)
        for (int x = 0; x < 152; x += 5) {
            uint32_t shown = at(x, y);
            EXPECT_TRUE(shown == red || shown == blue) << x << "," << y << ": " << std::hex << shown;
        }
    EXPECT_EQ(at(152, 50), black);
    EXPECT_EQ(at(50, 112), black);
}

TEST_F(PictureOutputTest, NoWindowDrawsNowhere) {
    std::vector<uint32_t> picture(420 * 420, red);
    RECT bounds;
    GetWindowRect(canvas.handle(), &bounds);
    // To GetDC a null window means the whole screen, so a careless draw placed at the form's
    // corner would cover the form and turn the probe below red.
    ui::showPicture(nullptr, picture.data(), 420, 420, ui::PictureDestination::at(bounds.left, bounds.top));
    HWND gone = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    DestroyWindow(gone);
    ui::showPicture(gone, picture.data(), 420, 420, ui::PictureDestination::at(0, 0));
    EXPECT_EQ(at(10, 10), black);
}

}  // namespace
