// The configuration dialog: how it opens from the preset files and the settings file,
// what a slider drag, a list pick and a random pick change, the timer's frame-rate
// label and slider sync, the preview in its frame, and the settings file it leaves.
#include <gtest/gtest.h>
#include <cstring>
#include <functional>
#include "tests/win32/dialogs/DialogTestSupport.h"
#include "render/PresetParams.h"
#include "saver/SaverStart.h"
#include "settings/SaverSettings.h"
#include "settings/SettingsRecord.h"
#include "ui/Application.h"

namespace {

const char editedLine[] = "2.118.136.20.179.73.35.14.9.1.157.43.2.324.1.";

bool sameParams(const PresetParams& a, const PresetParams& b) {
    return formatPresetParams(a) == formatPresetParams(b);
}

class ConfigureFormTest : public DialogTest {};

TEST_F(ConfigureFormTest, WithoutSettingsFileOpensAt640x480WithTheFirstPresetAndRandomPresets) {
    addPresetFiles(3);
    open();
    EXPECT_EQ(engine().presetLibrary.presetCount, 3);
    EXPECT_EQ(dialog().presetsCB->count(), 3);
    EXPECT_EQ(dialog().modesCB->item(dialog().modesCB->itemIndex()), "640x480");
    EXPECT_FALSE(dialog().intrlCBX->checked());
    EXPECT_EQ(dialog().presetsCB->itemIndex(), 0);
    EXPECT_TRUE(dialog().randomCB->checked());
    EXPECT_EQ(engine().randomPreset, 1);
    // List entry k names slot k, and the library holds line 2 of each file.
    for (int k = 0; k < 3; ++k) {
        const std::string text = slotText(k);
        EXPECT_EQ(text.back(), '\n');
        EXPECT_EQ("<" + dialog().presetsCB->item(k) + ">", text.substr(0, text.find('>') + 1));
    }
    EXPECT_TRUE(dialog().Timer1.enabled());
}

TEST_F(ConfigureFormTest, StoredPresetIndexSelectsThatEntryAndRunsItsPreset) {
    addPresetFiles(3);
    writeSettingsFile(1, 1, 0, 2, editedLine);
    open();
    EXPECT_EQ(dialog().presetsCB->itemIndex(), 2);
    EXPECT_EQ(dialog().modesCB->item(dialog().modesCB->itemIndex()), "400x300");
    EXPECT_TRUE(dialog().intrlCBX->checked());
    EXPECT_EQ(dialog().bursts.view()->interlaced, 1);
    EXPECT_FALSE(dialog().randomCB->checked());
    EXPECT_EQ(engine().randomPreset, 0);
    EXPECT_TRUE(sameParams(engine().currentParams(), parsePresetText(slotText(2).c_str())));
}

// The dialog closed with Ember (preset1.pyl, entry 1) in force; since then a file that
// lists first has come, and Ember's file may have gone.
class StoredPresetTest : public DialogTest {
protected:
    void openAfterPresetFilesChanged(const char* removed) {
        std::vector<std::string> stored;
        for (const char* text : samplePresets)
            stored.push_back((text + std::string("\n")).append(presetSlotSize - std::strlen(text) - 1, '\0'));
        addPresetFiles(3);
        writePresetFileText(dir.path(), "another.pyl", "<Another>1.2.3.");
        if (removed)
            DeleteFileA(path(removed).c_str());
        writeFile(path("PyroLum.cfg"), settingsFileBytes(3, 0, 0, 1, std::string(1020, '\0'), editedLine, stored));
        open();
        // Ember's values in force either way.
        EXPECT_TRUE(sameParams(engine().currentParams(), parsePresetText(samplePresets[1])));
    }
};

TEST_F(StoredPresetTest, IsSelectedWhereverNewPresetFilesPutIt) {
    openAfterPresetFilesChanged(nullptr);
    EXPECT_EQ(dialog().presetsCB->itemIndex(), 2);
}

TEST_F(StoredPresetTest, OfAFileThatWentStaysInForceWithNoEntrySelected) {
    openAfterPresetFilesChanged("preset1.pyl");
    EXPECT_EQ(dialog().presetsCB->itemIndex(), -1);
}

TEST_F(ConfigureFormTest, StoredCurrentParametersRunWithNoEntrySelectedAndShowInTheSliders) {
    addPresetFiles(3);
    writeSettingsFile(3, 0, 0, -1, editedLine);
    open();
    EXPECT_EQ(dialog().presetsCB->itemIndex(), -1);
    EXPECT_EQ(formatPresetParams(engine().currentParams()), editedLine);
    EXPECT_EQ(dialog().rSlider->slider().GetintPos(), 2);
    EXPECT_EQ(dialog().rSlider->slider().GetintWidth(), 118);
    EXPECT_EQ(dialog().radialXSlider->slider().GetintPos(), 1 + 324);  // the slider counts from its MinValue
}

TEST_F(ConfigureFormTest, SpeedShowsInTenths) {
    // No preset file has set a width that would cap the position.
    writeSettingsFile(3, 0, 0, -1, editedLine);
    open();
    ASSERT_EQ(engine().speed, 9.0f);
    EXPECT_EQ(dialog().speedSlider->slider().GetintPos(), 90);
}

TEST_F(ConfigureFormTest, FillTheScreenIsTheSeventhPictureSizeAndStoredAs6) {
    writeSettingsFile(6, 0, 0, -1, editedLine);
    open();
    EXPECT_EQ(dialog().modesCB->count(), 7);
    EXPECT_EQ(dialog().modesCB->item(5), "1024x768");
    EXPECT_EQ(dialog().modesCB->item(dialog().modesCB->itemIndex()), "Fill the screen");
    closeDialog();
    std::optional<SaverSettings> written = readSaverSettings(path("PyroLum.cfg"));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->record.modeIndex, 6);
}

TEST_F(ConfigureFormTest, StoredIndicesThatNameNoEntrySelectNothing) {
    addPresetFiles(2);
    writeSettingsFile(7, 0, 1, 5, editedLine);
    open();
    EXPECT_EQ(dialog().modesCB->itemIndex(), -1);
    EXPECT_EQ(dialog().presetsCB->itemIndex(), -1);
}

struct SliderCase {
    const char* name;
    std::function<ui::RuksliderWindow&(TConfigureForm&)> slider;
    int32_t pos, width;
    std::function<void(const Pyrolux&)> expectStored;
};

class SliderDragTest : public ConfigureFormTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderDragTest, StoresItsValuesStartsABurstAndLeavesListAndRandomPresets) {
    addPresetFiles(3);
    open();
    ASSERT_EQ(dialog().presetsCB->itemIndex(), 0);
    ASSERT_TRUE(dialog().randomCB->checked());
    rukSlider& slider = GetParam().slider(dialog()).slider();
    slider.SetintWidth(GetParam().width);
    slider.SetintPos(GetParam().pos);
    engine().burstCountdown = 40;

    slider.itemsChanged(slider);  // what a drag step calls

    GetParam().expectStored(engine());
    EXPECT_EQ(engine().burstCountdown, -1);
    EXPECT_EQ(dialog().presetsCB->itemIndex(), -1);
    EXPECT_FALSE(dialog().randomCB->checked());
    EXPECT_EQ(engine().randomPreset, 0);
}

#define FIELD(f) [](TConfigureForm& d) -> ui::RuksliderWindow& { return *d.f; }

INSTANTIATE_TEST_SUITE_P(NineSliders, SliderDragTest,
                         ::testing::Values(SliderCase{"r", FIELD(rSlider), 40, 100,
                                                      [](const Pyrolux& e) {
                                                          EXPECT_EQ(e.redBase, 40);
                                                          EXPECT_EQ(e.redRange, 100);
                                                      }},
                                           SliderCase{"g", FIELD(gSlider), 41, 101,
                                                      [](const Pyrolux& e) {
                                                          EXPECT_EQ(e.greenBase, 41);
                                                          EXPECT_EQ(e.greenRange, 101);
                                                      }},
                                           SliderCase{"b", FIELD(bSlider), 42, 102,
                                                      [](const Pyrolux& e) {
                                                          EXPECT_EQ(e.blueBase, 42);
                                                          EXPECT_EQ(e.blueRange, 102);
                                                      }},
                                           SliderCase{"radius", FIELD(radiusSlider), 30, 20,
                                                      [](const Pyrolux& e) {
                                                          EXPECT_EQ(e.ringRadius, 30);
                                                          EXPECT_EQ(e.ringWidth, 20);
                                                      }},
                                           SliderCase{"speed", FIELD(speedSlider), 59, 12,
                                                      [](const Pyrolux& e) {
                                                          EXPECT_EQ(e.speed, 5.0f);
                                                          EXPECT_EQ(e.radialSpeed, 12);
                                                      }},
                                           SliderCase{"life", FIELD(lifeSlider), 200, 80,
                                                      [](const Pyrolux& e) {
                                                          EXPECT_EQ(e.burstInterval, 200);
                                                          EXPECT_EQ(e.coreTime, 80);
                                                      }},
                                           SliderCase{"shade", FIELD(shadeSlider), 4, 0,
                                                      [](const Pyrolux& e) { EXPECT_EQ(e.fadeStep, 4); }},
                                           SliderCase{"radialX", FIELD(radialXSlider), 99, 0,
                                                      [](const Pyrolux& e) { EXPECT_EQ(e.radialX, 100); }},
                                           SliderCase{"radialY", FIELD(radialYSlider), 199, 0,
                                                      [](const Pyrolux& e) { EXPECT_EQ(e.radialY, 200); }}),
                         [](const ::testing::TestParamInfo<SliderCase>& info) { return std::string(info.param.name); });

#undef FIELD

TEST_F(ConfigureFormTest, PickingAnEntryRunsItsPresetAndTheNextTickShowsIt) {
    addPresetFiles(3);
    open();
    dialog().Timer1.setEnabled(false);
    dialog().presetsCB->setItemIndex(0);
    // The user's pick: the keyboard moves a closed list to its next entry.
    SetFocus(dialog().presetsCB->handle());
    SendMessageA(dialog().presetsCB->handle(), WM_KEYDOWN, VK_DOWN, 0);
    ASSERT_EQ(dialog().presetsCB->itemIndex(), 1);

    EXPECT_EQ(engine().randomPreset, 0);
    EXPECT_FALSE(dialog().randomCB->checked());
    EXPECT_EQ(engine().presetIndex, 1);
    EXPECT_EQ(engine().burstCountdown, -1);
    const PresetParams chosen = parsePresetText(slotText(1).c_str());
    EXPECT_TRUE(sameParams(engine().currentParams(), chosen));

    dialog().Timer1Timer();
    EXPECT_EQ(engine().presetIndex, -1);
    EXPECT_EQ(dialog().presetsCB->itemIndex(), 1);
    EXPECT_EQ(dialog().lifeSlider->slider().GetintPos(), chosen.burstInterval);
    EXPECT_EQ(dialog().lifeSlider->slider().GetintWidth(), chosen.coreTime);
    EXPECT_EQ(dialog().speedSlider->slider().GetintPos(), chosen.speed * 10);
}

TEST_F(ConfigureFormTest, RandomPickShowsInListAndSlidersWithinOneTick) {
    addPresetFiles(3);
    open();
    dialog().Timer1.setEnabled(false);
    dialog().presetsCB->setItemIndex(-1);
    ASSERT_EQ(engine().randomPreset, 1);
    engine().burstCountdown = 0;  // the tick's first step starts a burst

    dialog().Timer1Timer();

    const int picked = dialog().presetsCB->itemIndex();
    ASSERT_GE(picked, 0);
    EXPECT_EQ(engine().presetIndex, -1);
    const PresetParams shown = parsePresetText(slotText(picked).c_str());
    EXPECT_TRUE(sameParams(engine().currentParams(), shown));
    EXPECT_EQ(dialog().shadeSlider->slider().GetintPos(), shown.fadeStep);
    EXPECT_EQ(dialog().bSlider->slider().GetintWidth(), shown.blueRange);
}

TEST_F(ConfigureFormTest, AnOpenListKeepsItsSelectionAndShowsThePresetInForceOnceClosed) {
    addPresetFiles(3);
    open();
    dialog().Timer1.setEnabled(false);
    engine().randomPreset = 0;  // no pick of the engine's own between the ticks below
    dialog().presetsCB->setItemIndex(0);
    const HWND list = dialog().presetsCB->handle();
    SendMessageA(list, CB_SHOWDROPDOWN, TRUE, 0);
    ASSERT_TRUE(dialog().presetsCB->droppedDown());

    engine().presetIndex = 2;  // a random pick of the last burst
    dialog().Timer1Timer();
    EXPECT_EQ(dialog().presetsCB->itemIndex(), 0);

    SendMessageA(list, CB_SHOWDROPDOWN, FALSE, 0);
    dialog().Timer1Timer();
    EXPECT_EQ(dialog().presetsCB->itemIndex(), 2);
    EXPECT_EQ(engine().presetIndex, -1);
}

TEST_F(ConfigureFormTest, FrameRateLabelShowsTheAverageOnceTimeWasMeasured) {
    open();
    dialog().Timer1.setEnabled(false);
    dialog().showFrameRate();
    EXPECT_EQ(dialog().BenchLabel->caption(), "BenchLabel");
    dialog().benchFrames = 700;
    dialog().benchSeconds = 2.0f;
    dialog().showFrameRate();
    EXPECT_EQ(dialog().BenchLabel->caption(), "Average 350 fps.");
}

TEST_F(ConfigureFormTest, EveryTickRunsSevenStepsAndMeasuresTheirTime) {
    open();
    dialog().Timer1.setEnabled(false);
    const int32_t frames = dialog().benchFrames;
    float seconds = dialog().benchSeconds;
    // Seven steps take far less than a millisecond, yet each tick adds their time: a
    // clock too coarse to see them would give a rate many times too high.
    for (int tick = 1; tick <= 5; ++tick) {
        dialog().Timer1Timer();
        EXPECT_EQ(dialog().benchFrames, frames + 7 * tick);
        EXPECT_GT(dialog().benchSeconds, seconds) << tick;
        seconds = dialog().benchSeconds;
    }
    EXPECT_EQ(dialog().BenchLabel->caption().rfind("Average ", 0), 0u);
}

TEST_F(ConfigureFormTest, ExactlyOneMmxLabelShows) {
    open();
    EXPECT_EQ(dialog().MMXlabel->visible(), mmxPresent != 0);
    EXPECT_EQ(dialog().nMMXlabel->visible(), mmxPresent == 0);
}

TEST_F(ConfigureFormTest, PreviewShowsThroughTheFrame) {
    open();
    dialog().Timer1.setEnabled(false);
    ASSERT_TRUE(pumpUntilPainted(dialog().handle()));
    SpView& view = *dialog().bursts.view();
    view.writePictures([](uint32_t*, uint32_t* display) {
        for (int i = 0; i < 300 * 300; ++i)
            display[i] = 0x204060u + static_cast<uint32_t>(i % 300);
    });
    dialog().FormPaint();
    for (POINT p : {POINT{0, 0}, POINT{299, 0}, POINT{150, 150}, POINT{0, 299}, POINT{299, 299}}) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_EQ(clientPixel(dialog().handle(), 15 + p.x, 77 + p.y), 0x204060u + p.x);
    }
    // Beside the preview the frame picture is drawn, not the form's colour.
    EXPECT_NE(clientPixel(dialog().handle(), 5, 200), 0x8080CFu);
}

TEST_F(ConfigureFormTest, ScanStopsWhenTheLibraryIsFull) {
    addPresetFiles(presetSlotCount + 2);
    open();
    EXPECT_EQ(engine().presetLibrary.presetCount, presetSlotCount);
    EXPECT_EQ(dialog().presetsCB->count(), presetSlotCount);
}

TEST_F(ConfigureFormTest, ClosingWritesTheSettingsTheSaverReadsBack) {
    addPresetFiles(2);
    std::string reserved(1020, '\0');
    for (size_t i = 0; i < reserved.size(); ++i)
        reserved[i] = static_cast<char>(i * 7 + 1);
    writeFile(path("PyroLum.cfg"), settingsFileBytes(5, 1, 1, 0, reserved, editedLine, {}));
    open();
    rukSlider& radius = dialog().radiusSlider->slider();
    radius.SetintWidth(15);
    radius.SetintPos(44);
    radius.itemsChanged(radius);
    const std::string parameters = formatPresetParams(engine().currentParams());
    std::vector<std::string> slots;
    for (int k = 0; k < 2; ++k)
        slots.emplace_back(engine().presetLibrary.slots + k * presetSlotSize, presetSlotSize);

    closeDialog();

    EXPECT_EQ(dialog().handle(), nullptr);
    EXPECT_TRUE(ui::application.terminated());
    EXPECT_EQ(dialog().bursts.engine(), nullptr);
    const std::string written = readFile(path("PyroLum.cfg"));
    EXPECT_EQ(written, settingsFileBytes(5, 1, 0, -1, reserved, parameters, slots));

    std::optional<SaverSettings> settings = readSaverSettings(path("PyroLum.cfg"));
    ASSERT_TRUE(settings);
    SpView view(320, 240, 1);
    auto saver = std::make_unique<Pyrolux>(&view, 1);
    applySaverSettings(*settings, *saver, view);
    EXPECT_EQ(formatPresetParams(saver->currentParams()), parameters);
    EXPECT_EQ(saver->presetLibrary.presetCount, 2);
    EXPECT_EQ(saver->randomPreset, 0);
    EXPECT_EQ(view.interlaced, 1);
}

// Asks to be closed as soon as its window exists, so the request arrives while the
// preset scan lets waiting messages run.
class ClosedWhileLoading : public TConfigureForm {
public:
    void FormCreate() override {
        PostMessageA(handle(), WM_CLOSE, 0, 0);
        TConfigureForm::FormCreate();
    }
};

TEST_F(ConfigureFormTest, CloseDuringThePresetScanWaitsUntilTheSettingsAreRead) {
    addPresetFiles(3);
    writeSettingsFile(5, 1, 0, 2, editedLine);
    configure_.reset(new ClosedWhileLoading());
    ConfigureForm = configure_.get();
    configure_->create();

    EXPECT_EQ(dialog().handle(), nullptr);
    EXPECT_TRUE(ui::application.terminated());
    EXPECT_EQ(dialog().bursts.engine(), nullptr);
    // Written after the read, so the stored choices are kept, with the whole library.
    std::optional<SaverSettings> written = readSaverSettings(path("PyroLum.cfg"));
    ASSERT_TRUE(written);
    const SettingsRecord& record = written->record;
    EXPECT_EQ((std::vector<int32_t>{record.modeIndex, record.interlaced, record.randomPreset, record.presetIndex,
                                    record.presetCount}),
              (std::vector<int32_t>{5, 1, 0, 2, 3}));
    ASSERT_EQ(written->slotsRead(), 3);
    EXPECT_EQ(written->parametersLine,
              "<currr>" + formatPresetParams(parsePresetText(&written->library[2 * presetSlotSize])) + "\n");
}

}  // namespace
