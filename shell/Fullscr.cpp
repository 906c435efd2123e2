#include "Fullscr.h"
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include "render/Random.h"
#include "settings/InstallDir.h"
#include "settings/SaverSettings.h"
#include "settings/SettingsFile.h"
#include "ui/Application.h"
#include "ui/PictureOutput.h"

TfullScreen::TfullScreen() : Timer1(10, false, [this] { Timer1Timer(); }) {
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
    if (engine) engine->step();
    stepCount = 0;
}

void TfullScreen::startFromSettings() {
    std::optional<std::string> path = settingsFilePath(installDir);
    if (!path) return;
    std::optional<SaverSettings> settings = readSaverSettings(*path);
    if (!settings) return;

    PictureSize size = pictureSizeForMode(settings->record.modeIndex);
    pictureWidth = size.width;
    pictureHeight = size.height;
    try {
        view = std::make_unique<SpView>(pictureWidth, pictureHeight, 1);
        engine = std::make_unique<Pyrolux>(view.get(), 1);
    } catch (const std::bad_alloc&) {
        engine.reset();
        view.reset();
        return;
    }
    offsetX = (width() - pictureWidth) / 2;
    offsetY = (height() - pictureHeight) / 2;
    applySaverSettings(*settings, *engine, *view);
    Timer1.setEnabled(true);
}

void TfullScreen::Timer1Timer() {
    for (int i = 0; i < stepsPerTick && view && engine; ++i) {
        engine->step();
        if (stepCount % 2 != 0) FormPaint();
        // The count wraps after 2^31 steps and keeps alternating.
        stepCount = static_cast<int32_t>(static_cast<uint32_t>(stepCount) + 1u);
    }
}

void TfullScreen::FormPaint() {
    if (!engine) return;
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
    engine.reset();
    view.reset();
    offsetX = 0;
    offsetY = 0;
    if (handle()) DestroyWindow(handle());
    ui::application.terminate();
}
