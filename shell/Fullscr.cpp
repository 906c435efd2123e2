#include "shell/Fullscr.h"
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include "render/Random.h"
#include "saver/PicturePlacement.h"
#include "saver/TickRule.h"
#include "settings/InstallDir.h"
#include "saver/SaverStart.h"
#include "settings/SaverSettings.h"
#include "settings/SettingsFile.h"
#include "ui/Application.h"
#include "ui/Clock.h"
#include "ui/PictureOutput.h"

namespace {

constexpr TickRule tick = tickRule(Look::fullScreen);

}  // namespace

TfullScreen::TfullScreen()
    : Timer1(tick.tickMilliseconds, false, [this] { Timer1Timer(); }),
      settingsTimer(USER_TIMER_MINIMUM, false, [this] { settingsTimerTimer(); }) {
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
    // Every monitor goes black; the picture goes on the primary one, whose top left
    // corner is the screen's origin.
    setBounds(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
              GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
    lastMouseX = -1;
    lastMouseY = -1;
    // A timer's tick comes only when no input and no painting waits.
    settingsTimer.setEnabled(true);
}

void TfullScreen::settingsTimerTimer() {
    settingsTimer.setEnabled(false);
    startFromSettings();
    if (bursts)
        bursts.engine()->step();
    stepCount = 0;
}

void TfullScreen::startFromSettings() {
    std::optional<std::string> path = settingsFilePath(installDir);
    if (!path)
        return;
    std::optional<SaverSettings> settings = readSaverSettings(*path);
    if (!settings)
        return;

    const PicturePlacement placement = placeSaverPictureForMode(
        GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), settings->record.modeIndex);
    pictureWidth = placement.view.width;
    pictureHeight = placement.view.height;
    if (!bursts.make(pictureWidth, pictureHeight, placement.withDisplay))
        return;
    offsetX = placement.left - GetSystemMetrics(SM_XVIRTUALSCREEN);
    offsetY = placement.top - GetSystemMetrics(SM_YVIRTUALSCREEN);
    imageWidth = placement.imageWidth;
    imageHeight = placement.imageHeight;
    ticksPerPaint = ::ticksPerPaint(imageWidth, imageHeight);
    if (placement.scaled) {
        try {
            screenImage.assign(static_cast<size_t>(imageWidth) * static_cast<size_t>(imageHeight), 0);
            scaler.emplace(pictureWidth, pictureHeight, placement.firstShownLine, placement.shownLines, imageWidth,
                           imageHeight, ImageRows::bottomLineFirst, static_cast<size_t>(imageWidth));
        } catch (const std::bad_alloc&) {
            bursts.release();  // stays black and idle
            return;
        }
    }
    applySaverSettings(*settings, *bursts.engine(), *bursts.view());
    Timer1.setEnabled(true);
}

void TfullScreen::Timer1Timer() {
    // Only the last of the ticks run here may paint; the ones before it were missed.
    const int due = catchUp.ticksDue(ui::secondsNow(), tick);
    for (int i = 0; i < due && bursts; ++i)
        stepCount = countOn(stepCount, runTick(tick, bursts, [this, i, due] {
                                if (i == due - 1)
                                    paintTick();
                            }));
}

void TfullScreen::FormPaint() {
    const SpView* view = bursts.view();
    if (!view)
        return;
    if (!scaler) {
        ui::showPicture(handle(), view->displayBuffer, 2 * view->workWidth, 2 * view->workHeight,
                        ui::PictureDestination::at(offsetX, offsetY));
        return;
    }
    scaler->scaleAll(view->displayBuffer, screenImage.data());
    ui::showPicture(handle(), screenImage.data(), imageWidth, imageHeight,
                    ui::PictureDestination::at(offsetX, offsetY));
}

void TfullScreen::paintTick() {
    if (++ticksUnpainted < ticksPerPaint)
        return;
    ticksUnpainted = 0;
    SpView* const view = bursts.view();
    if (!view || !scaler) {
        FormPaint();
        return;
    }
    const DisplayRows written = view->takeDisplayRowsWritten();
    const PictureRect part = scaler->scaleChanged(view->displayBuffer, screenImage.data(), written.first, written.end,
                                                  view->displayLight().data());
    if (!part.empty())
        ui::showPicture(
            handle(), screenImage.data(), imageWidth, imageHeight,
            ui::PictureDestination::partAt(offsetX, offsetY, part.left, part.top, part.width(), part.height()));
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
    bursts.release();
    scaler.reset();
    screenImage = {};
    offsetX = 0;
    offsetY = 0;
    if (handle())
        DestroyWindow(handle());
    ui::application.terminate();
}
