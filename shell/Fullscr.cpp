#include "Fullscr.h"
#include <cstdlib>
#include <optional>
#include <string>
#include "render/Random.h"
#include "saver/PicturePlacement.h"
#include "saver/TickRule.h"
#include "settings/InstallDir.h"
#include "settings/SaverSettings.h"
#include "settings/SettingsFile.h"
#include "ui/Application.h"
#include "ui/PictureOutput.h"

namespace {

constexpr TickRule tick = tickRule(Look::fullScreen);

}  // namespace

TfullScreen::TfullScreen() : Timer1(tick.tickMilliseconds, false, [this] { Timer1Timer(); }) {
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
    setBounds(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    lastMouseX = -1;
    lastMouseY = -1;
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

    const PicturePlacement placement =
        placeSaverPicture(width(), height(), pictureSizeForMode(settings->record.modeIndex));
    pictureWidth = placement.view.width;
    pictureHeight = placement.view.height;
    if (!bursts.make(pictureWidth, pictureHeight, placement.withDisplay))
        return;
    offsetX = placement.left;
    offsetY = placement.top;
    applySaverSettings(*settings, *bursts.engine(), *bursts.view());
    Timer1.setEnabled(true);
}

void TfullScreen::Timer1Timer() {
    stepCount = countOn(stepCount, runTick(tick, bursts, [this] { FormPaint(); }));
}

void TfullScreen::FormPaint() {
    const SpView* view = bursts.view();
    if (!view)
        return;
    ui::showPicture(handle(), view->displayBuffer, 2 * view->workWidth, 2 * view->workHeight,
                    ui::PictureDestination::at(offsetX, offsetY));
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

void TfullScreen::closeSaver() {
    Timer1.setEnabled(false);
    bursts.release();
    offsetX = 0;
    offsetY = 0;
    if (handle())
        DestroyWindow(handle());
    ui::application.terminate();
}
