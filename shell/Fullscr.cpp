#include "shell/Fullscr.h"
#include <cstdlib>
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
    // Every monitor goes black; the picture goes on the primary one, whose top left
    // corner is the screen's origin.
    setBounds(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
              GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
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
    const int width = 2 * view->workWidth, height = 2 * view->workHeight;
    ui::showPicture(handle(), view->displayBuffer, width, height,
                    imageWidth == width && imageHeight == height
                        ? ui::PictureDestination::at(offsetX, offsetY)
                        : ui::PictureDestination::scaledOver(offsetX, offsetY, imageWidth, imageHeight));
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
