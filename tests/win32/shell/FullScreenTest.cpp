// The full-screen window on a real screen: picture size and centring by the stored
// mode, the idle state, the steps and the paint of a tick, and the input rules.
#include <gtest/gtest.h>
#include <windows.h>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include "tests/win32/WindowTestSupport.h"
#include "render/PresetParams.h"
#include "settings/PresetFile.h"
#include "settings/SettingsFile.h"
#include "shell/Fullscr.h"
#include "ui/Application.h"

namespace {

struct StoredSettings {
    int32_t modeIndex = 3;
    int32_t interlaced = 0;
    int32_t randomPreset = 0;
    int32_t presetIndex = -1;
    int32_t presetCount = 19;
};

void writeSettings(const std::string& dir, const StoredSettings& stored) {
    SpView view(320, 240, 1);
    Pyrolux engine(&view, 1);
    engine.presetLibrary.presetCount = stored.presetCount;
    SettingsRecord record{};
    const DialogChoices choices{stored.modeIndex, stored.interlaced, stored.randomPreset, stored.presetIndex};
    ASSERT_TRUE(writeSettingsFile(*settingsFilePath(dir.c_str()), record, choices, engine.currentParams(),
                                  engine.presetLibrary));
}

// Records the step count at every tick's paint instead of drawing.
class CountingFullScreen : public TfullScreen {
public:
    std::vector<int32_t> paintedAt;
    bool closeOnPaint = false;
    void paintTick() override {
        paintedAt.push_back(stepCount);
        if (closeOnPaint)
            closeSaver();
    }
};

class FullScreenTest : public ::testing::Test {
protected:
    void SetUp() override { resetApplication(); }
    void TearDown() override { resetApplication(); }

    // A saver shown, and with its settings read as the first tick of settingsTimer
    // reads them, unless the test lets the message loop bring that tick.
    template <class Window = TfullScreen>
    std::unique_ptr<Window> makeSaver(bool visible = true, bool settingsTick = true) {
        auto saver = std::make_unique<Window>();
        strcpy(saver->installDir, dir.path().c_str());
        saver->Visible = visible;
        saver->create();
        if (visible && settingsTick)
            saver->settingsTimerTimer();
        return saver;
    }
    static void expectClosed(const TfullScreen& saver) {
        EXPECT_EQ(saver.handle(), nullptr);
        EXPECT_TRUE(ui::application.terminated());
        EXPECT_TRUE(saver.monitors.empty());
        EXPECT_FALSE(saver.Timer1.enabled());
    }
    // The primary monitor's bursts; the test display has that one alone.
    static MonitorBursts& primary(const TfullScreen& saver) {
        EXPECT_EQ(saver.monitors.size(), 1u);
        return *saver.monitors.at(0);
    }

    TemporaryDirectory dir;
};

struct SizeCase {
    int32_t modeIndex;
    int32_t width, height;
    int32_t offsetX, offsetY;  // on a 1024 x 768 screen
};

class PictureSizeTest : public FullScreenTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(PictureSizeTest, StoredModeGivesTheCentredPicture) {
    ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024) << "the test display is 1024 x 768";
    ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    const SizeCase& c = GetParam();
    StoredSettings stored;
    stored.modeIndex = c.modeIndex;
    writeSettings(dir.path(), stored);
    auto saver = makeSaver();

    EXPECT_EQ(saver->left(), 0);
    EXPECT_EQ(saver->top(), 0);
    EXPECT_EQ(saver->width(), 1024);
    EXPECT_EQ(saver->height(), 768);
    ASSERT_EQ(saver->monitors.size(), 1u);
    const MonitorBursts& monitor = primary(*saver);
    EXPECT_EQ(monitor.place.placement.view.width, c.width);
    EXPECT_EQ(monitor.place.placement.view.height, c.height);
    EXPECT_EQ(monitor.place.placement.imageWidth, c.width);  // unscaled
    EXPECT_EQ(monitor.place.placement.imageHeight, c.height);
    ASSERT_NE(monitor.bursts.view(), nullptr);
    EXPECT_EQ(monitor.bursts.view()->workWidth, c.width / 2);
    EXPECT_EQ(monitor.bursts.view()->workHeight, c.height / 2);
    EXPECT_NE(monitor.bursts.view()->displayBuffer, nullptr);
    EXPECT_EQ(monitor.place.left, c.offsetX);
    EXPECT_EQ(monitor.place.top, c.offsetY);
    EXPECT_TRUE(saver->Timer1.enabled());
    EXPECT_EQ(monitor.bursts.view()->frameCount, 1);  // the one unpainted step of showing
    EXPECT_EQ(saver->stepCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, PictureSizeTest,
                         ::testing::Values(SizeCase{0, 320, 240, 352, 264}, SizeCase{1, 400, 300, 312, 234},
                                           SizeCase{2, 512, 384, 256, 192}, SizeCase{3, 640, 480, 192, 144},
                                           SizeCase{4, 800, 600, 112, 84}, SizeCase{5, 1024, 768, 0, 0},
                                           SizeCase{6, 1024, 768, 0, 0},  // fill: the screen's own size
                                           SizeCase{9, 640, 480, 192, 144}, SizeCase{-1, 640, 480, 192, 144}));

TEST_F(FullScreenTest, StoredFlagsAndPresetReachViewAndEngine) {
    StoredSettings stored;
    stored.interlaced = 1;
    stored.randomPreset = 0;
    stored.presetIndex = 3;
    stored.presetCount = 19;
    writeSettings(dir.path(), stored);
    auto saver = makeSaver();
    const BurstPair& bursts = primary(*saver).bursts;
    ASSERT_NE(bursts.engine(), nullptr);
    EXPECT_EQ(bursts.view()->interlaced, 1);
    EXPECT_EQ(bursts.engine()->randomPreset, 0);
    EXPECT_EQ(bursts.engine()->presetLibrary.presetCount, 19);
    EXPECT_EQ(formatPresetParams(bursts.engine()->currentParams()),
              formatPresetParams(parsePresetText(builtinPresetTexts[3])));
}

TEST_F(FullScreenTest, RandomPresetsWithAnEmptyLibraryRunWithoutFault) {
    StoredSettings stored;
    stored.randomPreset = 1;
    stored.presetCount = 0;
    writeSettings(dir.path(), stored);
    auto saver = makeSaver<CountingFullScreen>();
    for (int tick = 0; tick < 10; ++tick)
        saver->Timer1Timer();
    EXPECT_EQ(saver->stepCount, 70);
}

TEST_F(FullScreenTest, WithoutASettingsFileItRunsTheDirectorysPresetsAtRandomAndStillEndsOnAKey) {
    const std::string vagary = "172.74.82.79.56.64.0.5.1.28.103.108.3.180.180.";
    ASSERT_TRUE(writePresetFile(dir.path() + "\\Vagary.pyl", "Vagary", vagary, "", ""));
    auto saver = makeSaver<CountingFullScreen>();
    ASSERT_NE(saver->handle(), nullptr);
    EXPECT_TRUE(IsWindowVisible(saver->handle()));
    const BurstPair& bursts = primary(*saver).bursts;
    ASSERT_NE(bursts.engine(), nullptr);
    EXPECT_TRUE(saver->Timer1.enabled());
    EXPECT_EQ(bursts.engine()->randomPreset, 1);
    EXPECT_EQ(bursts.engine()->presetLibrary.presetCount, 1);
    EXPECT_EQ(formatPresetParams(bursts.engine()->currentParams()),
              formatPresetParams(parsePresetText(("<Vagary>" + vagary).c_str())));
    saver->Timer1Timer();
    EXPECT_EQ(saver->stepCount, 7);
    SendMessageA(saver->handle(), WM_KEYDOWN, VK_SPACE, 0);
    expectClosed(*saver);
}

TEST_F(FullScreenTest, TicksRunSevenStepsAndPaintOnceAfterTheLast) {
    writeSettings(dir.path(), StoredSettings());
    auto saver = makeSaver<CountingFullScreen>();
    saver->Timer1Timer();
    saver->Timer1Timer();
    // The count moves on after the tick's steps: the paints find the count before them.
    EXPECT_EQ(saver->paintedAt, (std::vector<int32_t>{0, 7}));
    EXPECT_EQ(saver->stepCount, 14);
    EXPECT_EQ(primary(*saver).bursts.view()->frameCount, 1 + 14);
}

TEST_F(FullScreenTest, TheStepCountWrapsAround) {
    writeSettings(dir.path(), StoredSettings());
    auto saver = makeSaver<CountingFullScreen>();
    saver->stepCount = INT32_MAX - 2;
    saver->Timer1Timer();
    EXPECT_EQ(saver->stepCount, INT32_MIN + 4);
    EXPECT_EQ(saver->paintedAt.size(), 1u);
}

TEST_F(FullScreenTest, ClosingDuringATickLeavesNothingToStep) {
    writeSettings(dir.path(), StoredSettings());
    auto saver = makeSaver<CountingFullScreen>();
    saver->closeOnPaint = true;
    saver->Timer1Timer();
    EXPECT_EQ(saver->paintedAt.size(), 1u);
    EXPECT_EQ(saver->stepCount, 7);
    expectClosed(*saver);
    saver->Timer1Timer();  // a late tick finds no engine
    EXPECT_EQ(saver->stepCount, 7);
}

TEST_F(FullScreenTest, TheSettingsAreReadOnlyOnceTheWindowCoversTheScreen) {
    writeSettings(dir.path(), StoredSettings());
    auto saver = makeSaver(true, false);
    EXPECT_TRUE(IsWindowVisible(saver->handle()));
    EXPECT_EQ(GetForegroundWindow(), saver->handle());
    EXPECT_TRUE(saver->monitors.empty());
    EXPECT_TRUE(saver->settingsTimer.enabled());
    // A key that waits is taken before the settings: the saver ends, reading nothing.
    PostMessageA(saver->handle(), WM_KEYDOWN, 'Q', 0);
    ASSERT_TRUE(pumpUntil([&] { return saver->handle() == nullptr; }));
    expectClosed(*saver);
    EXPECT_FALSE(saver->settingsTimer.enabled());
}

TEST_F(FullScreenTest, TheTimerDrivesTheStepsFromTheMessageLoop) {
    writeSettings(dir.path(), StoredSettings());
    auto saver = makeSaver<CountingFullScreen>(true, false);
    ASSERT_TRUE(pumpUntil([&] { return saver->stepCount >= 14; }));
    EXPECT_EQ(saver->stepCount % 7, 0);
}

TEST_F(FullScreenTest, KeysAndButtonsEndTheSaverAtOnce) {
    writeSettings(dir.path(), StoredSettings());
    for (UINT message : {WM_KEYDOWN, WM_SYSKEYDOWN, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN}) {
        resetApplication();
        auto saver = makeSaver();
        SendMessageA(saver->handle(), message, message == WM_KEYDOWN || message == WM_SYSKEYDOWN ? 'Q' : 0,
                     MAKELPARAM(10, 10));
        SCOPED_TRACE(message);
        expectClosed(*saver);
    }
}

TEST_F(FullScreenTest, AnotherProgramTakingTheActivationEndsTheSaverOnceItHasBeenActive) {
    writeSettings(dir.path(), StoredSettings());
    resetApplication();
    auto saver = makeSaver(false);
    // A loss before the saver was ever active belongs to its start.
    SendMessageA(saver->handle(), WM_ACTIVATEAPP, FALSE, 0);
    EXPECT_NE(saver->handle(), nullptr);
    EXPECT_FALSE(ui::application.terminated());
    SendMessageA(saver->handle(), WM_ACTIVATE, WA_ACTIVE, 0);
    SendMessageA(saver->handle(), WM_ACTIVATEAPP, TRUE, 0);
    EXPECT_NE(saver->handle(), nullptr);
    SendMessageA(saver->handle(), WM_ACTIVATEAPP, FALSE, 0);
    expectClosed(*saver);
}

TEST_F(FullScreenTest, AChangeOfTheMonitorsPlacesThePicturesAgainAndGoesOn) {
    writeSettings(dir.path(), StoredSettings());
    auto saver = makeSaver();
    SendMessageA(saver->handle(), WM_MOUSEMOVE, 0, MAKELPARAM(500, 300));
    const SpView* view = primary(*saver).bursts.view();
    SendMessageA(saver->handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1024, 768));
    EXPECT_NE(saver->handle(), nullptr);
    EXPECT_FALSE(ui::application.terminated());
    EXPECT_TRUE(saver->Timer1.enabled());
    // The monitor kept its size, so its bursts go on where they were.
    EXPECT_EQ(primary(*saver).bursts.view(), view);
    EXPECT_EQ(primary(*saver).place.left, 192);
    // The pointer may have been moved by the change: the next move is the new reference.
    SendMessageA(saver->handle(), WM_MOUSEMOVE, 0, MAKELPARAM(900, 700));
    EXPECT_NE(saver->handle(), nullptr);
    EXPECT_EQ(saver->lastMouseX, 900);
    EXPECT_EQ(saver->lastMouseY, 700);
}

TEST_F(FullScreenTest, AChangeOfTheMonitorsBeforeTheSettingsAreReadLeavesTheStartToThem) {
    writeSettings(dir.path(), StoredSettings());
    auto saver = makeSaver(true, false);
    SendMessageA(saver->handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1024, 768));
    EXPECT_NE(saver->handle(), nullptr);
    EXPECT_TRUE(saver->monitors.empty());
    EXPECT_FALSE(saver->Timer1.enabled());
    saver->settingsTimerTimer();
    EXPECT_EQ(primary(*saver).place.placement.view.width, 640);
    EXPECT_TRUE(saver->Timer1.enabled());
}

struct MouseCase {
    std::vector<POINT> laterMoves;  // after the first move, to (500, 300)
    bool ends;
};

class MouseRuleTest : public FullScreenTest, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(MouseRuleTest, OnlyAMoveOfFivePixelsFromTheFirstPositionEnds) {
    writeSettings(dir.path(), StoredSettings());
    auto saver = makeSaver();
    HWND window = saver->handle();
    SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(500, 300));
    EXPECT_NE(saver->handle(), nullptr);
    EXPECT_EQ(saver->lastMouseX, 500);
    EXPECT_EQ(saver->lastMouseY, 300);
    for (POINT move : GetParam().laterMoves)
        if (saver->handle())
            SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(move.x, move.y));
    if (GetParam().ends) {
        expectClosed(*saver);
    } else {
        EXPECT_NE(saver->handle(), nullptr);
        EXPECT_FALSE(ui::application.terminated());
        EXPECT_EQ(saver->lastMouseX, 500);  // small moves never shift the reference
        EXPECT_EQ(saver->lastMouseY, 300);
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, MouseRuleTest,
                         ::testing::Values(MouseCase{{{504, 296}}, false}, MouseCase{{{496, 304}}, false},
                                           MouseCase{{{504, 296}, {496, 304}, {504, 304}, {500, 300}}, false},
                                           MouseCase{{{505, 300}}, true}, MouseCase{{{500, 295}}, true},
                                           MouseCase{{{495, 300}}, true}, MouseCase{{{500, 305}}, true},
                                           // 507 is only 4 from the move before, but 7 from the first one
                                           MouseCase{{{503, 300}, {507, 300}}, true}));

}  // namespace
