// The preview inside a host window: a fresh view and engine at every resize, the
// working picture stretched over the whole window, and the end when the host's window
// goes away or was never there.
#include <gtest/gtest.h>
#include <windows.h>
#include <memory>
#include "WindowTestSupport.h"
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
    EXPECT_EQ(applet->bursts.engine()->presetCount, 18);
    EXPECT_EQ(applet->bursts.engine()->randomPreset, 1);
    EXPECT_GE(applet->bursts.engine()->presetIndex, 0);  // the burst's own random pick
    EXPECT_LT(applet->bursts.engine()->presetIndex, 18);

    for (int tick = 0; tick < 5; ++tick) applet->Timer1Timer();
    applet->bursts.engine()->presetCount = 3;  // marks the running engine
    applet->setBounds(0, 0, 400, 300);
    EXPECT_EQ(applet->bursts.engine()->presetCount, 18);
    EXPECT_EQ(applet->bursts.view()->frameCount, 1);
}

TEST_F(AppletTest, PaintStretchesTheWorkingPictureOverTheWholeWindow) {
    HostWindow host(400, 300);
    auto applet = showIn(host);
    pumpMessages(50);
    applet->Timer1.setEnabled(false);
    ASSERT_NE(applet->bursts.view(), nullptr);
    const int pixels = applet->bursts.view()->workWidth * applet->bursts.view()->workHeight;
    for (int i = 0; i < pixels; ++i) applet->bursts.view()->workBuffer[i] = 0x123456;
    applet->FormPaint();
    for (POINT p : {POINT{0, 0}, POINT{399, 299}, POINT{200, 150}})
        EXPECT_EQ(clientPixel(applet->handle(), p.x, p.y), 0x123456u) << p.x << "," << p.y;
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
        if (instanceMutex) CloseHandle(instanceMutex);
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
