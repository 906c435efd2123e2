// The full-screen saver window: a black, topmost, frameless cover of every monitor
// without a pointer. It reads the settings file, runs the engine from a fast timer at
// the configuration dialog's pace and copies the display picture once a tick to the
// primary monitor: unscaled to its middle, or scaled over all of it when the picture
// fills the screen. The first key, mouse button or clear mouse move ends it and the
// program. It never writes anything.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>
#include "saver/BurstPair.h"
#include "saver/PictureScaler.h"
#include "saver/TickRule.h"
#include "settings/FilePaths.h"
#include "ui/Form.h"
#include "ui/Timer.h"

class TfullScreen : public ui::Form {
public:
    // Looks up the installation directory; the window itself is made by create().
    TfullScreen();

    // How far the pointer may wander from where it was first seen, in each direction.
    static constexpr int mouseTolerance = 4;

    ui::Timer Timer1;  // off until the settings are read
    // Once: reads the settings after the window has covered the screen and taken the
    // input that waited, so that a slow file never leaves the screen bare or the
    // saver deaf to a key that came first.
    ui::Timer settingsTimer;
    BurstPair bursts;    // the view and its engine
    int32_t lastMouseX;  // first pointer position since showing; -1 none
    int32_t lastMouseY;
    int32_t offsetX = 0;  // where the picture's top-left corner is drawn
    int32_t offsetY = 0;
    int32_t stepCount = 0;  // steps run by the timer since showing
    char installDir[installDirSize] = {};
    int32_t pictureWidth = 0;  // the view's picture
    int32_t pictureHeight = 0;
    int32_t imageWidth = 0;  // the picture as painted
    int32_t imageHeight = 0;
    std::optional<PictureScaler> scaler;  // when scaled: into screenImage, which is painted
    std::vector<uint32_t> screenImage;
    TickCatchUp catchUp;    // ticks the timer dropped
    int ticksPerPaint = 1;  // ticks from one painted picture to the next
    int ticksUnpainted = 0;

    // Covers the screen; the settings are read by settingsTimer's first tick.
    void FormShow() override;
    // The whole picture.
    void FormPaint() override;
    void Timer1Timer();
    // A tick's picture: scaled, only the part that changed since the last one.
    void paintTick();
    // Starts from the settings; one unpainted step if it runs.
    void settingsTimerTimer();
    void FormKeyDown(WORD key) override;
    void FormMouseDown(ui::TMouseButton button, int x, int y) override;
    void FormMouseMove(int x, int y) override;
    // Another program taking the activation ends the saver, as a key does; but only once
    // the saver has been active, so that the system's shuffle while it starts doesn't.
    void FormActivate() override;
    void FormAppDeactivate() override;
    bool beenActive = false;

    // Without a readable settings file (or memory for the pictures) the window stays
    // idle: no view, no engine, timer off.
    void startFromSettings();
    // Stops everything, destroys the window and terminates the application.
    void closeSaver();
};
