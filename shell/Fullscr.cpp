#include "shell/Fullscr.h"
#include <algorithm>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include "render/Random.h"
#include "saver/MonitorLayout.h"
#include "saver/SaverStart.h"
#include "saver/TickRule.h"
#include "settings/InstallDir.h"
#include "settings/SaverSettings.h"
#include "settings/SettingsFile.h"
#include "shell/SystemMonitors.h"
#include "ui/Application.h"
#include "ui/Clock.h"

namespace {

constexpr TickRule tick = tickRule(Look::fullScreen);

}  // namespace

TfullScreen::TfullScreen()
    : Timer1(tick.tickMilliseconds, false, [this] { Timer1Timer(); }),
      settingsTimer(USER_TIMER_MINIMUM, false, [this] { settingsTimerTimer(); }),
      monitorsTimer(500, false, [this] { monitorsTimerTimer(); }) {
    BorderStyle = ui::bsNone;
    Caption = "PYl";
    Color = ui::clBlack;
    Cursor = ui::crNone;
    FormStyle = ui::fsStayOnTop;
    Visible = true;

    seedRandomFromClock();
    lastMouseX = -1;
    lastMouseY = -1;
    lookupInstallDir(installDir);
}

void TfullScreen::FormShow() {
    // Every monitor goes black; each gets its picture once the settings are read.
    coverMonitors();
    // A timer's tick comes only when no input and no painting waits.
    settingsTimer.setEnabled(true);
    monitorsTimer.setEnabled(true);
}

void TfullScreen::settingsTimerTimer() {
    settingsTimer.setEnabled(false);
    startFromSettings();
    for (const auto& monitor : monitors)
        monitor->bursts.engine()->step();
    stepCount = 0;
}

void TfullScreen::startFromSettings() {
    settings = saverSettingsOrFresh(settingsFilePath(installDir), {installDir});
    placeMonitors(coveredMonitors);
    Timer1.setEnabled(!monitors.empty());
}

void TfullScreen::placeMonitors(const std::vector<ScreenRect>& screens) {
    const std::vector<MonitorPlacement> placed =
        placeOnMonitors(screens, coveringRect(screens), settings->record.modeIndex);
    std::vector<std::unique_ptr<MonitorBursts>> before = std::move(monitors);
    monitors.clear();
    for (const MonitorPlacement& place : placed) {
        auto same = std::find_if(before.begin(), before.end(), [&](const std::unique_ptr<MonitorBursts>& monitor) {
            return monitor && monitor->place.monitor.width == place.monitor.width &&
                   monitor->place.monitor.height == place.monitor.height;
        });
        if (same != before.end()) {
            (*same)->place = place;
            monitors.push_back(std::move(*same));
            continue;
        }
        try {
            auto monitor = std::make_unique<MonitorBursts>();
            if (!monitor->start(place, *settings))
                continue;  // that monitor stays black
            staggerFirstBurst(*monitor->bursts.engine(), static_cast<int>(monitors.size()),
                              static_cast<int>(placed.size()));
            monitors.push_back(std::move(monitor));
        } catch (const std::bad_alloc&) {}
    }
}

void TfullScreen::FormDisplayChange() {
    if (!handle())
        return;
    coverMonitors();
    if (settings) {
        placeMonitors(coveredMonitors);
        Timer1.setEnabled(!monitors.empty());
    }
    InvalidateRect(handle(), nullptr, TRUE);
}

void TfullScreen::coverMonitors() {
    coveredMonitors = systemMonitors();
    const ScreenRect covered = coveringRect(coveredMonitors);
    setBounds(covered.left, covered.top, covered.width, covered.height);
    // The first move after showing, or after a change that may have moved the pointer and
    // shifts the window's coordinates with its corner, only shows where the pointer is.
    lastMouseX = -1;
    lastMouseY = -1;
}

void TfullScreen::monitorsTimerTimer() {
    if (systemMonitors() != coveredMonitors)
        FormDisplayChange();
}

void TfullScreen::Timer1Timer() {
    // Only the last of the ticks run here may paint; the ones before it were missed.
    const int due = catchUp.ticksDue(ui::secondsNow(), tick);
    for (int i = 0; i < due && !monitors.empty(); ++i) {
        int ran = 0;
        for (const auto& monitor : monitors)
            ran = runTick(tick, monitor->bursts, [] {});
        if (i == due - 1)
            paintTick();
        stepCount = countOn(stepCount, ran);
    }
}

void TfullScreen::FormPaint() {
    for (const auto& monitor : monitors)
        monitor->paintWhole(handle());
}

void TfullScreen::paintTick() {
    for (const auto& monitor : monitors)
        monitor->paintTick(handle());
}

void TfullScreen::FormKeyDown(WORD) {
    closeSaver();
}

void TfullScreen::FormMouseDown(ui::TMouseButton, int, int) {
    closeSaver();
}

void TfullScreen::FormMouseMove(int x, int y) {
    // The first move only shows where the pointer is; it stays the reference.
    if (lastMouseX == -1 && lastMouseY == -1) {
        lastMouseX = x;
        lastMouseY = y;
        return;
    }
    if (std::abs(lastMouseX - x) <= mouseTolerance && std::abs(lastMouseY - y) <= mouseTolerance)
        return;
    closeSaver();
}

void TfullScreen::FormActivate() {
    beenActive = true;
}

void TfullScreen::FormAppDeactivate() {
    if (beenActive)
        closeSaver();
}

void TfullScreen::closeSaver() {
    Timer1.setEnabled(false);
    settingsTimer.setEnabled(false);
    monitorsTimer.setEnabled(false);
    monitors.clear();
    settings.reset();
    if (handle())
        DestroyWindow(handle());
    ui::application.terminate();
}
