// The full-screen saver window: a black, topmost, frameless cover of every monitor
// without a pointer. It reads the settings file and gives every monitor bursts of its
// own (MonitorBursts), run from one fast timer at the configuration dialog's pace, each
// picture copied once a tick to its monitor: unscaled to its middle, or scaled over all
// of it when the picture fills the screen. The first key, mouse button or clear mouse
// move ends it and the program. It never writes anything.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>
#include "saver/TickRule.h"
#include "shell/MonitorBursts.h"
#include "settings/FilePaths.h"
#include "settings/SaverSettings.h"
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
    // Looks for a change of the monitors twice a second, for the systems (Wine) that
    // don't say so with a display change.
    ui::Timer monitorsTimer;
    std::vector<ScreenRect> coveredMonitors;  // as the window last covered them
    // One for each monitor, the primary first; none while idle. All step together.
    std::vector<std::unique_ptr<MonitorBursts>> monitors;
    int32_t lastMouseX;  // first pointer position since showing; -1 none
    int32_t lastMouseY;
    int32_t stepCount = 0;                  // steps run by the timer since showing
    std::optional<SaverSettings> settings;  // once read, for monitors that come later
    char installDir[installDirSize] = {};
    TickCatchUp catchUp;  // ticks the timer dropped

    // Covers the screen; the settings are read by settingsTimer's first tick.
    void FormShow() override;
    // Every monitor's whole picture.
    void FormPaint() override;
    void Timer1Timer();
    // A tick's pictures: of a scaled one, only the part that changed since the last one.
    // Virtual only so that the window tests can count the pictures.
    virtual void paintTick();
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

    // Without a settings file to use it starts as a fresh installation does
    // (saverSettingsOrFresh); without memory for the pictures the window stays idle: no
    // monitor's bursts, timer off.
    void startFromSettings();
    // When the monitors change while the saver runs, it covers them all again and places
    // their pictures again, and goes on.
    void FormDisplayChange() override;
    void monitorsTimerTimer();
    // Stops everything, destroys the window and terminates the application.
    void closeSaver();

private:
    // Covers every monitor the system lists now.
    void coverMonitors();
    // Bursts for each of screens: a monitor of a size that had them keeps them, moved to
    // its new place, any other gets new ones (or stays black without the memory).
    void placeMonitors(const std::vector<ScreenRect>& screens);
};
