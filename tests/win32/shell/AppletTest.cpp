// The preview inside a host window: a fresh view and engine at every resize, the
// working picture stretched over the whole window, and the end when the host's window
// goes away or was never there.
#include <gtest/gtest.h>
#include <windows.h>
#include <memory>
#include <vector>
#include "tests/win32/WindowTestSupport.h"
#include "shell/Applet.h"
#include "shell/Instance.h"
#include "shell/Starters.h"
#include "ui/Application.h"
#include "ui/Timer.h"

namespace {

class AppletTest : public ::testing::Test {
protected:
    void SetUp() override { resetApplication(); }
    void TearDown() override { resetApplication(); }

    // Shows the preview inside host at the host's client size, without a modal loop.
    std::unique_ptr<TTApplet, ui::FormDeleter> showIn(HostWindow& host) {
        std::unique_ptr<TTApplet, ui::FormDeleter> applet(new TTApplet());
        applet->createParented(host.handle());
        RECT client;
        GetClientRect(host.handle(), &client);
        applet->setBounds(0, 0, client.right, client.bottom);
        applet->show();
        return applet;
    }
};

TEST_F(AppletTest, BeforeItsWindowExistsTheTimerRunsButDoesNothing) {
    TTApplet applet;
    EXPECT_TRUE(applet.Timer1.enabled());
    EXPECT_EQ(applet.Timer1.interval(), 50u);
    applet.Timer1Timer();
    applet.FormPaint();
    EXPECT_EQ(applet.bursts.view(), nullptr);
    EXPECT_EQ(applet.bursts.engine(), nullptr);
}

TEST_F(AppletTest, EveryResizeStartsAFreshEngineOnAFreshView) {
    HostWindow host(152, 112);
    auto applet = showIn(host);
    ASSERT_NE(applet->bursts.engine(), nullptr);
    EXPECT_EQ(GetParent(applet->handle()), host.handle());
    EXPECT_EQ(applet->bursts.view()->workWidth, 200);
    EXPECT_EQ(applet->bursts.view()->workHeight, 150);
    EXPECT_EQ(applet->bursts.view()->displayBuffer, nullptr);
    EXPECT_EQ(applet->bursts.engine()->view, applet->bursts.view());
    EXPECT_EQ(applet->bursts.view()->frameCount, 1);  // one step, nothing painted yet
    EXPECT_EQ(applet->bursts.engine()->presetLibrary.presetCount, 18);
    EXPECT_EQ(applet->bursts.engine()->randomPreset, 1);
    EXPECT_GE(applet->bursts.engine()->presetIndex, 0);  // the burst's own random pick
    EXPECT_LT(applet->bursts.engine()->presetIndex, 18);

    for (int tick = 0; tick < 5; ++tick)
        applet->Timer1Timer();
    applet->bursts.engine()->presetLibrary.presetCount = 3;  // marks the running engine
    applet->setBounds(0, 0, 400, 300);
    EXPECT_EQ(applet->bursts.engine()->presetLibrary.presetCount, 18);
    EXPECT_EQ(applet->bursts.view()->frameCount, 1);
}

TEST_F(AppletTest, TheScreenShowsTheBurstsStretchedOverTheHostsClientArea) {
    HostWindow host(400, 300);
    auto applet = showIn(host);
    // A second of the preview's pace: the timer steps and paints.
    ASSERT_TRUE(pumpUntil([&] { return applet->bursts.view() && applet->bursts.view()->frameCount >= 20; }));
    applet->Timer1.setEnabled(false);
    applet->FormPaint();
    // At 400 x 300 every working pixel is a 2 x 2 block; rows are stored bottom-up.
    const SpView& view = *applet->bursts.view();
    std::vector<POINT> samples = {{0, 0}, {399, 0}, {0, 299}, {399, 299}};
    for (int y = 1; y < 300; y += 6)
        for (int x = 1; x < 400; x += 6)
            samples.push_back({x, y});
    int lit = 0, differing = 0;
    const auto compare = [&] {
        lit = differing = 0;
        HDC screen = GetDC(nullptr);
        for (const POINT& sample : samples) {
            POINT at = sample;
            ClientToScreen(host.handle(), &at);
            const COLORREF shown = GetPixel(screen, at.x, at.y);
            const uint32_t shownRgb = (GetRValue(shown) << 16) | (GetGValue(shown) << 8) | GetBValue(shown);
            const uint32_t drawn =
                view.workBuffer[(view.workHeight - 1 - sample.y / 2) * view.workWidth + sample.x / 2] & 0xFFFFFF;
            if (shownRgb != drawn)
                ++differing;
            if (shownRgb != 0)
                ++lit;
        }
        ReleaseDC(nullptr, screen);
        return differing == 0;
    };
    // The window's picture reaches the screen a little after it is drawn.
    pumpUntil(compare);
    EXPECT_EQ(differing, 0);
    EXPECT_GT(lit, 0) << "no burst on the screen";
}

TEST_F(AppletTest, ModalLoopEndsWhenTheHostDestroysItsWindow) {
    HostWindow host(200, 150);
    std::unique_ptr<TTApplet, ui::FormDeleter> applet(new TTApplet());
    applet->createParented(host.handle());
    applet->setBounds(0, 0, 200, 150);
    ui::Timer hostCloses(300, true, [&host] { host.destroy(); });
    applet->showModal();
    EXPECT_EQ(applet->handle(), nullptr);
    EXPECT_FALSE(ui::application.terminated());
    applet->Timer1Timer();  // a late tick steps but has no window to draw into
}

class StartPreviewTest : public AppletTest {
protected:
    // The mode's mutex is given back and closed, so the next case can claim it again.
    void TearDown() override {
        if (instanceMutex)
            CloseHandle(instanceMutex);
        releaseInstance();
        AppletTest::TearDown();
    }
};

TEST_F(StartPreviewTest, HostHandleZeroEndsAtOnce) {
    startPreview(nullptr);
    EXPECT_NE(instanceMutex, nullptr);
}

TEST_F(StartPreviewTest, HostHandleOfAWindowThatIsGoneEndsAtOnce) {
    HWND gone;
    {
        HostWindow host(10, 10);
        gone = host.handle();
    }
    startPreview(gone);
    EXPECT_NE(instanceMutex, nullptr);
}

TEST_F(StartPreviewTest, RunsInsideTheHostUntilItsWindowIsGone) {
    HostWindow host(160, 120);
    bool drawn = false;
    ui::Timer hostCloses(400, true, [&host, &drawn] {
        HWND child = FindWindowExA(host.handle(), nullptr, nullptr, "TApplet");
        drawn = child != nullptr && IsWindowVisible(child);
        host.destroy();
    });
    startPreview(host.handle());
    EXPECT_TRUE(drawn);
}

}  // namespace
