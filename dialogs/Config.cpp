#include "dialogs/Config.h"
#include <shellapi.h>
#include <cstdio>
#include <new>
#include <optional>
#include "dialogs/Namepreset.h"
#include "dialogs/SaveMessages.h"
#include "dialogs/SavePrompts.h"
#include "numeric/Int32.h"
#include "saver/PictureSizes.h"
#include "saver/TickRule.h"
#include "saver/FirstOpenChoices.h"
#include "render/PresetTextCheck.h"
#include "settings/InstallDir.h"
#include "settings/PathText.h"
#include "settings/PlatformFiles.h"
#include "settings/PresetImport.h"
#include "settings/PresetSave.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRecord.h"
#include "ui/Application.h"
#include "ui/Clipboard.h"
#include "ui/Clock.h"
#include "ui/CodePage.h"
#include "ui/Dpi.h"
#include "ui/PictureOutput.h"
#include "widgets/PictureScaling.h"

TConfigureForm* ConfigureForm = nullptr;

namespace {

const char configureCaption[] = "Configure";
constexpr COLORREF configureColor = RGB(128, 128, 207);
const ui::Font windowFont{};  // the form layer's default face and height
const ui::Font mmxFont{"Tahoma", 17, true, ui::clTeal};
const ui::Font noMmxFont{"Tahoma", 17, true, ui::clMaroon};

const int previewLeft = 15, previewTop = 77, previewSize = 300;
const int presetListRows = 14;

// The kind of WM_COPYDATA that carries the path of a preset file to open, "PYL1".
constexpr ULONG_PTR presetFileCopyData = 0x50594C31;
// A path is at most this long; more is no path of a file the program could read.
constexpr size_t longestArrivingPath = 32 * 1024;
// How often arrived preset files are looked at while other work holds the dialog.
constexpr unsigned arrivalPollMilliseconds = 100;
// A name for copied parameters that no preset in the list names.
const char unnamedPreset[] = "Unnamed";

constexpr TickRule tick = tickRule(Look::dialog);

// The slider shows speed in tenths; a preset may carry any whole speed, so the product
// is kept inside the integers.
int32_t speedTenths(float speed) {
    return truncToInt32(static_cast<double>(speed) * 10.0);
}

std::unique_ptr<ui::RuksliderWindow> makeSlider(HWND parent, const ui::Bounds& bounds, int32_t minValue,
                                                int32_t maxValue, bool resizable, int32_t designPos,
                                                rukSlider::ItemsChangedHandler handler) {
    auto window = std::make_unique<ui::RuksliderWindow>(parent, bounds.left, bounds.top, bounds.width, bounds.height);
    rukSlider& slider = window->slider();
    slider.SetmaxValue(maxValue);
    slider.SetminValue(minValue);
    slider.SetResizable(resizable);
    slider.SetintWidth(0);
    slider.SetintPos(designPos);
    slider.itemsChanged = std::move(handler);
    return window;
}

}  // namespace

TConfigureForm::TConfigureForm()
    : Timer1(tick.tickMilliseconds, true, [this] { Timer1Timer(); }),
      arrivalTimer(arrivalPollMilliseconds, false, [this] { takeArrivedPresetFiles(); }) {
    BorderStyle = ui::bsToolWindow;
    AcceptFiles = true;
    Caption = configureCaption;
    DialogKeys = true;
    Color = configureColor;
    setClientSize(647, 398);
    setBounds((GetSystemMetrics(SM_CXSCREEN) - width()) / 2, (GetSystemMetrics(SM_CYSCREEN) - height()) / 2, width(),
              height());
}

void TConfigureForm::bringRunningToFront() {
    const HWND running = ui::Form::findWindow(configureCaption);
    if (!running)
        return;
    SetForegroundWindow(ui::frontWindowOf(running));
}

bool TConfigureForm::passToRunning(const std::string& path) {
    if (path.size() > longestArrivingPath)
        return false;
    // The other start may have claimed the dialog an instant ago and not yet made it.
    HWND running = nullptr;
    for (const DWORD start = GetTickCount(); !(running = ui::Form::findWindow(configureCaption));) {
        if (GetTickCount() - start > 10000)
            return false;
        Sleep(50);
    }
    COPYDATASTRUCT copied{presetFileCopyData, static_cast<DWORD>(path.size() + 1), const_cast<char*>(path.c_str())};
    DWORD_PTR taken = FALSE;
    return SendMessageTimeoutA(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copied), SMTO_ABORTIFHUNG, 10000,
                               &taken) &&
           taken;
}

void TConfigureForm::createControls() {
    using ui::Bounds;
    const HWND window = handle();
    BorderImage = std::make_unique<ui::Image>(window, Bounds{0, 0, 333, 399}, "ART_FRAME", Color);

    renderOptions =
        std::make_unique<ui::GroupBox>(window, Bounds{336, 0, 305, 113}, "Render options", windowFont, Color);
    const HWND options = renderOptions->handle();
    BenchLabel = std::make_unique<ui::Label>(options, Bounds{16, 16, 72, 16}, "BenchLabel", windowFont, Color);
    MMXlabel = std::make_unique<ui::Label>(options, Bounds{256, 16, 42, 21}, "MMX", mmxFont, Color);
    nMMXlabel = std::make_unique<ui::Label>(options, Bounds{160, 16, 132, 21}, "MMX not found", noMmxFont, Color);
    // Wide enough for "Fill the screen".
    modesCB = std::make_unique<ui::ComboBox>(options, Bounds{16, 40, 114, 24}, windowFont, Color);
    for (int32_t mode = 0; mode < pictureSizeCount; ++mode)
        modesCB->addItem(pictureSizeEntry(mode).name);
    intrlCBX = std::make_unique<ui::CheckBox>(options, Bounds{16, 72, 97, 17}, "Interlaced", windowFont, Color);
    intrlCBX->OnClick = [this] { intrlCBXClick(); };
    // Made in tab order: down the left column, then down the right one.
    randomCB = std::make_unique<ui::CheckBox>(options, Bounds{16, 88, 121, 17}, "Random preset", windowFont, Color);
    randomCB->setChecked(true);  // at design, before its click handler is bound
    randomCB->OnClick = [this] { randomCBClick(); };
    presetsCB = std::make_unique<ui::ComboBox>(options, Bounds{144, 40, 145, 24}, windowFont, Color, presetListRows);
    presetsCB->OnChange = [this] { presetsCBChange(); };
    helpBtn =
        std::make_unique<ui::SpeedButton>(options, Bounds{152, 72, 41, 33}, "ART_BTN_HELP", "?", windowFont, Color);
    helpBtn->OnClick = [this] { helpBtnClick(); };
    SavePreset =
        std::make_unique<ui::SpeedButton>(options, Bounds{208, 72, 84, 33}, "ART_BTN_SAVE", "Save", windowFont, Color);
    SavePreset->setHint("Save current preset");
    SavePreset->OnClick = [this] { SavePresetClick(); };

    controls = std::make_unique<ui::GroupBox>(window, Bounds{336, 128, 305, 265}, "Controls", windowFont, Color);
    const HWND box = controls->handle();
    Image1 = std::make_unique<ui::Image>(box, Bounds{8, 16, 97, 8}, "ART_RAMP_RED", Color);
    Image2 = std::make_unique<ui::Image>(box, Bounds{104, 16, 97, 8}, "ART_RAMP_GREEN", Color);
    Image3 = std::make_unique<ui::Image>(box, Bounds{200, 16, 97, 8}, "ART_RAMP_BLUE", Color);
    auto on = [this](void (TConfigureForm::*handler)(rukSlider&)) {
        return [this, handler](rukSlider& sender) { (this->*handler)(sender); };
    };
    rSlider = makeSlider(box, {8, 25, 97, 18}, 0, 255, true, 0, on(&TConfigureForm::rSliderItemsChanged));
    gSlider = makeSlider(box, {104, 25, 97, 18}, 0, 255, true, 0, on(&TConfigureForm::gSliderItemsChanged));
    bSlider = makeSlider(box, {200, 25, 97, 18}, 0, 255, true, 0, on(&TConfigureForm::bSliderItemsChanged));
    Image4 = std::make_unique<ui::Image>(box, Bounds{8, 56, 25, 25}, "ART_ICON_RADIUS", Color);
    Image4->setHint("the slider position and width control the ring radius and width, respectively.");
    radiusSlider = makeSlider(box, {40, 56, 257, 25}, 0, 100, true, 0, on(&TConfigureForm::radiusSliderItemsChanged));
    Image7 = std::make_unique<ui::Image>(box, Bounds{8, 88, 25, 25}, "ART_ICON_SPEED", Color);
    Image7->setHint("the slider position and width control the linear and radial speed of the particles.");
    speedSlider = makeSlider(box, {40, 88, 257, 25}, 0, 100, true, 0, on(&TConfigureForm::speedSliderItemsChanged));
    Image6 = std::make_unique<ui::Image>(box, Bounds{8, 120, 25, 25}, "ART_ICON_LIFE", Color);
    Image6->setHint(
        "the slider position and width control generation intervals and time a particle spends in the "
        "core, respectively.");
    lifeSlider = makeSlider(box, {40, 120, 257, 25}, 0, 350, true, 0, on(&TConfigureForm::lifeSliderItemsChanged));
    Image5 = std::make_unique<ui::Image>(box, Bounds{8, 152, 25, 25}, "ART_ICON_SHADE", Color);
    Image5->setHint("how fast particles burn out.");
    shadeSlider = makeSlider(box, {40, 152, 257, 25}, 0, 5, false, 0, on(&TConfigureForm::shadeSliderItemsChanged));
    Image8 = std::make_unique<ui::Image>(box, Bounds{8, 192, 25, 36}, "ART_ICON_RADIAL", Color);
    Image8->setHint("control the radial speed along the XY axes.");
    radialXSlider =
        makeSlider(box, {40, 192, 257, 17}, 1, 360, false, 30, on(&TConfigureForm::radialXSliderItemsChanged));
    radialYSlider =
        makeSlider(box, {40, 210, 257, 17}, 1, 360, false, 32, on(&TConfigureForm::radialYSliderItemsChanged));
}

void TConfigureForm::FormCreate() {
    createControls();
    lookupInstallDir(installDir);
    // The frame stays at the corner; the preview shows through its black square.
    BorderImage->leaveToParent(RECT{previewLeft, previewTop, previewLeft + previewSize, previewTop + previewSize});
    Color = configureColor;

    if (!bursts.make(previewSize, previewSize, true))
        throw std::bad_alloc();
    // The built-in presets don't reach the dialog: its library is the preset files.
    bursts.engine()->presetLibrary.clear();

    MMXlabel->setVisible(mmxPresent != 0);
    nMMXlabel->setVisible(mmxPresent == 0);

    holdingCloses([this] { loadSettings(); });
    if (bursts.engine()->randomPreset == 0)
        presetsCBChange();
    bursts.engine()->step();
    if (closeAsked)
        close();
}

void TConfigureForm::holdingCloses(const std::function<void()>& work) {
    closesHeld = true;
    try {
        work();
    } catch (...) {
        closesHeld = false;
        throw;
    }
    closesHeld = false;
}

void TConfigureForm::loadSettings() {
    scanPresetFiles();

    SettingsRecord& record = processSettingsRecord();
    std::string parametersLine;
    const std::optional<std::string> path = settingsFilePath(installDir);
    if (!path || !readDialogSettings(*path, record, parametersLine)) {
        const DialogChoices choices = firstOpenChoices(bursts.engine()->presetLibrary);
        modesCB->setItemIndex(choices.modeIndex);
        intrlCBX->setChecked(choices.interlaced != 0);
        randomCB->setChecked(choices.randomPreset != 0);
        bursts.engine()->randomPreset = choices.randomPreset;
        presetsCB->setItemIndex(choices.presetIndex);
        return;
    }
    modesCB->setItemIndex(record.modeIndex);
    intrlCBX->setChecked(record.interlaced != 0);
    randomCB->setChecked(record.randomPreset != 0);
    bursts.view()->interlaced = record.interlaced;
    bursts.engine()->randomPreset = record.randomPreset;
    if (record.presetIndex == -1) {
        bursts.engine()->applyPreset(parametersLine.c_str());
        syncSliders();
        return;
    }
    // Preset files may have come or gone since the file was written: the stored slot's
    // text finds the preset, wherever the scan put it now. One that is gone stays in
    // force as the current parameters.
    const std::optional<std::string> stored = readStoredPreset(*path);
    const int32_t slot = slotOfStoredPreset(bursts.engine()->presetLibrary, record.presetIndex, stored);
    if (slot == -1 && stored) {
        bursts.engine()->applyPreset(stored->c_str());
        syncSliders();
    }
    presetsCB->setItemIndex(slot);
}

void TConfigureForm::scanPresetFiles() {
    Timer1.setEnabled(false);
    catalog.scan({installDir}, bursts.engine()->presetLibrary, [this](int32_t k) {
        readPresetFile(k);
        ui::application.processMessages();
    });
    Timer1.setEnabled(true);
}

void TConfigureForm::readPresetFile(int32_t k) {
    Pyrolux& engine = *bursts.engine();
    // The file read last is the preset in force, its burst at the next step.
    engine.applyPresetSlot(k);
    engine.burstCountdown = -1;
    syncSliders();
    presetsCB->addItem(engine.presetLibrary.slotName(k));
}

void TConfigureForm::saveSettings() {
    const std::optional<std::string> path = settingsFilePath(installDir);
    const Pyrolux& engine = *bursts.engine();
    const DialogChoices choices{modesCB->itemIndex(), intrlCBX->checked() ? 1 : 0, engine.randomPreset,
                                presetsCB->itemIndex()};
    if (path &&
        writeSettingsFile(*path, processSettingsRecord(), choices, engine.currentParams(), engine.presetLibrary))
        return;
    // A directory too long for any path names the file all the same.
    const std::string named = path ? *path : std::string(installDir) + pathSeparator + settingsFileName;
    showSaveWarning(handle(), ui::fromCodePage(unwrittenSettingsMessage(textOfPath(named))));
}

void TConfigureForm::syncSliders() {
    const Pyrolux& e = *bursts.engine();
    rSlider->slider().SetintPos(e.redBase);
    rSlider->slider().SetintWidth(e.redRange);
    gSlider->slider().SetintPos(e.greenBase);
    gSlider->slider().SetintWidth(e.greenRange);
    bSlider->slider().SetintPos(e.blueBase);
    bSlider->slider().SetintWidth(e.blueRange);
    radiusSlider->slider().SetintPos(e.ringRadius);
    radiusSlider->slider().SetintWidth(e.ringWidth);
    speedSlider->slider().SetintPos(speedTenths(e.speed));
    speedSlider->slider().SetintWidth(e.radialSpeed);
    lifeSlider->slider().SetintPos(e.burstInterval);
    lifeSlider->slider().SetintWidth(e.coreTime);
    shadeSlider->slider().SetintPos(e.fadeStep);
    radialXSlider->slider().SetintPos(e.radialX);
    radialYSlider->slider().SetintPos(e.radialY);
}

void TConfigureForm::Timer1Timer() {
    if (!bursts)
        return;
    const double start = ui::secondsNow();
    benchFrames = countOn(benchFrames, runTick(tick, bursts, [this] { FormPaint(); }));
    benchSeconds += static_cast<float>(ui::secondsNow() - start);
    showFrameRate();

    // An open list would move its highlight, and so the user's pick, under the pointer:
    // the preset in force shows once the list has closed.
    if (bursts.engine()->presetIndex != -1 && !presetsCB->droppedDown()) {
        syncSliders();
        presetsCB->setItemIndex(bursts.engine()->presetIndex);
        bursts.engine()->presetIndex = -1;
    }
}

void TConfigureForm::showFrameRate() {
    if (benchSeconds == 0)
        return;
    char text[32];
    std::snprintf(text, sizeof text, "Average %d fps.",
                  static_cast<int>(static_cast<double>(benchFrames) / benchSeconds));
    BenchLabel->setCaption(text);
}

void TConfigureForm::FormPaint() {
    const SpView* view = bursts.view();
    if (!view)
        return;
    const int width = 2 * view->workWidth, height = 2 * view->workHeight;
    if (dpi() == ui::designDpi) {
        ui::showPicture(handle(), view->displayBuffer, width, height,
                        ui::PictureDestination::at(previewLeft, previewTop));
        return;
    }
    // At another DPI the picture is enlarged as it goes, so a burst keeps its size
    // against the frame; repeating pixels ourselves costs a quarter of what the system's
    // stretching copy does under Wine, and looks the same.
    const RECT preview = scaled(RECT{previewLeft, previewTop, previewLeft + previewSize, previewTop + previewSize});
    if (enlargedPreview.width != preview.right - preview.left || enlargedPreview.height != preview.bottom - preview.top)
        enlargedPreview.allocate(preview.right - preview.left, preview.bottom - preview.top);
    repeatPixels(view->displayBuffer, width, height, enlargedPreview);
    ui::showPicture(handle(), enlargedPreview.pixels.data(), enlargedPreview.width, enlargedPreview.height,
                    ui::PictureDestination::at(preview.left, preview.top));
}

void TConfigureForm::slidersEdited() {
    bursts.engine()->burstCountdown = -1;
    presetsCB->setItemIndex(-1);
    randomCB->setChecked(false);
}

void TConfigureForm::rSliderItemsChanged(rukSlider& sender) {
    bursts.engine()->redBase = sender.GetintPos();
    bursts.engine()->redRange = sender.GetintWidth();
    slidersEdited();
}

void TConfigureForm::gSliderItemsChanged(rukSlider& sender) {
    bursts.engine()->greenBase = sender.GetintPos();
    bursts.engine()->greenRange = sender.GetintWidth();
    slidersEdited();
}

void TConfigureForm::bSliderItemsChanged(rukSlider& sender) {
    bursts.engine()->blueBase = sender.GetintPos();
    bursts.engine()->blueRange = sender.GetintWidth();
    slidersEdited();
}

void TConfigureForm::radiusSliderItemsChanged(rukSlider& sender) {
    bursts.engine()->ringRadius = sender.GetintPos();
    bursts.engine()->ringWidth = sender.GetintWidth();
    slidersEdited();
}

void TConfigureForm::speedSliderItemsChanged(rukSlider& sender) {
    // Whole steps only: IntPos 0..9 gives 0, 10..19 gives 1, and so on.
    bursts.engine()->speed = static_cast<float>(sender.GetintPos() / 10);
    bursts.engine()->radialSpeed = sender.GetintWidth();
    slidersEdited();
}

void TConfigureForm::lifeSliderItemsChanged(rukSlider& sender) {
    bursts.engine()->burstInterval = sender.GetintPos();
    bursts.engine()->coreTime = sender.GetintWidth();
    slidersEdited();
}

void TConfigureForm::shadeSliderItemsChanged(rukSlider& sender) {
    bursts.engine()->fadeStep = sender.GetintPos();
    slidersEdited();
}

void TConfigureForm::radialXSliderItemsChanged(rukSlider& sender) {
    bursts.engine()->radialX = sender.GetintPos();
    slidersEdited();
}

void TConfigureForm::radialYSliderItemsChanged(rukSlider& sender) {
    bursts.engine()->radialY = sender.GetintPos();
    slidersEdited();
}

void TConfigureForm::presetsCBChange() {
    bursts.engine()->randomPreset = 0;
    randomCB->setChecked(false);
    const int k = presetsCB->itemIndex();
    if (k == -1)
        return;
    bursts.engine()->applyPresetSlot(k);
    presetInForce(k);
}

void TConfigureForm::presetInForce(int32_t k) {
    Pyrolux& engine = *bursts.engine();
    // Selected at once, not only at the next tick: a close before it stores this preset.
    presetsCB->setItemIndex(k);
    engine.randomPreset = 0;
    engine.presetIndex = k;
    engine.burstCountdown = -1;
}

void TConfigureForm::randomCBClick() {
    bursts.engine()->randomPreset = randomCB->checked() ? 1 : 0;
    bursts.engine()->burstCountdown = -1;
}

void TConfigureForm::intrlCBXClick() {
    bursts.view()->interlaced = intrlCBX->checked() ? 1 : 0;
}

void TConfigureForm::SavePresetClick() {
    // The scan, which lets clicks through, is still filling the library and the list.
    if (closesHeld)
        return;
    holdingCloses([this] { savePresetFile(); });
    // Posted: the close destroys this button, whose click is still being handled.
    if (closeAsked && handle())
        PostMessageA(handle(), WM_CLOSE, 0, 0);
}

void TConfigureForm::helpBtnClick() {
    const std::optional<std::string> page = buildPath(installDir, helpPageName);
    if (!page)
        return;
    const std::u16string units = utf16FromPath(*page);
    ShellExecuteW(handle(), L"open", std::wstring(units.begin(), units.end()).c_str(), nullptr, nullptr,
                  SW_SHOWMAXIMIZED);
}

void TConfigureForm::savePresetFile() {
    Timer1.setEnabled(false);
    Pyrolux& engine = *bursts.engine();
    // Saved under the name of the preset in force, unless the user names it otherwise;
    // edited parameters keep the name last typed.
    if (const int32_t k = presetsCB->itemIndex(); k != -1)
        namePresetForm->prName->setText(engine.presetLibrary.slotName(k));
    NamingDialogPrompts prompts(handle());
    const PresetCatalog::Stored stored =
        savePreset(installDir, engine.currentParams(), catalog, engine.presetLibrary, prompts);
    if (stored.slot != -1)
        showStoredPreset(stored);
    Timer1.setEnabled(true);
}

void TConfigureForm::showStoredPreset(const PresetCatalog::Stored& stored) {
    const std::string name = bursts.engine()->presetLibrary.slotName(stored.slot);
    if (stored.added)
        presetsCB->insertItem(stored.slot, name);
    else
        presetsCB->setItem(stored.slot, name);
    // The stored preset is the one in force now, random picks are off: the list and the
    // box say so at once, and the sliders at the next tick.
    presetInForce(stored.slot);
    presetsCB->setItemIndex(stored.slot);
    randomCB->setChecked(false);
}

bool TConfigureForm::FormShortCut(WORD key) {
    if (key == 'C')
        copyPresetText();
    else if (key == 'V')
        pastePresetText();
    else
        return false;
    return true;
}

void TConfigureForm::copyPresetText() {
    const Pyrolux& engine = *bursts.engine();
    const int32_t k = presetsCB->itemIndex();
    const std::string parameters = formatPresetParams(engine.currentParams());
    std::string text =
        "<" + (k == -1 ? std::string(unnamedPreset) : engine.presetLibrary.slotName(k)) + ">" + parameters;
    // A list name read from a damaged file may be none that a preset text can hold.
    if (!isPresetText(text))
        text = std::string("<") + unnamedPreset + ">" + parameters;
    ui::setClipboardText(handle(), ui::fromCodePage(text));
}

void TConfigureForm::pastePresetText() {
    const std::optional<std::wstring> pasted = ui::clipboardText(handle());
    std::string text = pasted ? ui::toCodePage(*pasted).text : std::string();
    // Copied from a letter or a page, a text often comes with blanks or a line around it.
    const char* around = " \t\r\n";
    text.erase(0, text.find_first_not_of(around));
    text.erase(text.find_last_not_of(around) + 1);
    if (!isPresetText(text)) {
        showSaveWarning(handle(), ui::fromCodePage(notPresetTextMessage()));
        return;
    }
    bursts.engine()->applyPreset(text.c_str());
    syncSliders();
    slidersEdited();
}

void TConfigureForm::FormDropFiles(const std::vector<std::wstring>& paths) {
    for (const std::wstring& path : paths)
        presetFileArrived(pathFromUtf16(std::u16string(path.begin(), path.end())));
}

bool TConfigureForm::FormCopyData(ULONG_PTR kind, const std::string& data) {
    if (kind != presetFileCopyData || data.empty() || data.size() > longestArrivingPath)
        return false;
    presetFileArrived(data);
    return true;
}

void TConfigureForm::presetFileArrived(const std::string& path) {
    // Taken in from the message loop, after the sender has been answered.
    arrivedPresetFiles.push_back(path);
    arrivalTimer.setEnabled(true);
}

void TConfigureForm::takeArrivedPresetFiles() {
    // The scan or the save flow runs; files wait until it is over.
    if (closesHeld || closing || !bursts)
        return;
    arrivalTimer.setEnabled(false);
    std::vector<std::string> paths;
    paths.swap(arrivedPresetFiles);
    holdingCloses([&] {
        for (const std::string& path : paths)
            takePresetFile(path);
    });
    if (closeAsked && handle())
        PostMessageA(handle(), WM_CLOSE, 0, 0);
}

void TConfigureForm::takePresetFile(const std::string& path) {
    Timer1.setEnabled(false);
    Pyrolux& engine = *bursts.engine();
    NamingDialogPrompts prompts(handle());
    const PresetCatalog::Stored stored = importPresetFile(installDir, path, catalog, engine.presetLibrary, prompts);
    if (stored.slot != -1) {
        engine.applyPresetSlot(stored.slot);
        showStoredPreset(stored);
    }
    Timer1.setEnabled(true);
}

bool TConfigureForm::FormCloseQuery() {
    // The message of a failed save lets messages run, a second close request among them.
    if (closing)
        return false;
    if (!closesHeld)
        return true;
    closeAsked = true;
    return false;
}

void TConfigureForm::FormClose() {
    closing = true;
    Timer1.setEnabled(false);
    saveSettings();
    bursts.release();
    if (handle())
        DestroyWindow(handle());
    ui::application.terminate();
}
