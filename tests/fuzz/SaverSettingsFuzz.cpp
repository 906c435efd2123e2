// Any bytes as the settings file the full-screen saver starts from. The read keeps only
// library slots the file really filled (at most 127, never more than the stored count,
// each a bounded text, none after a current-parameters line that runs on), and the
// engine, then and through its first steps, applies nothing but the current-parameters
// line or one of those slots, whatever presetCount, presetIndex and randomPreset say.
#include "tests/fuzz/EngineParams.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzFile.h"
#include "tests/fuzz/ReaderChecks.h"
#include "render/Random.h"
#include "saver/SaverStart.h"
#include "settings/SaverSettings.h"

#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int stepsAfterStart = 3;

const char* slotText(const Pyrolux& engine, int32_t slot) {
    return engine.presetLibrary.slots + static_cast<size_t>(slot) * presetSlotSize;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzFile settingsFile("PyroLum.cfg");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    settingsFile.write(bytes);

    const std::optional<SaverSettings> settings = checkSaverSettingsRead(settingsFile.path(), bytes);
    if (!settings)
        return 0;

    // The saver's own picture size is no concern here; a small view keeps the steps fast.
    SpView view(64, 48, 1);
    seedRandom(1);
    std::unique_ptr<Pyrolux> engine = std::make_unique<Pyrolux>(&view, 1);
    applySaverSettings(*settings, *engine, view);
    const int32_t slots = settings->slotsRead();
    fuzzCheck(engine->presetLibrary.presetCount == slots, "the engine counts only the slots read");
    const int32_t index = settings->record.presetIndex;
    const bool fromSlot = index >= 0 && index < slots;
    const PresetParams inForce =
        parsePresetText(fromSlot ? slotText(*engine, index) : settings->parametersLine.c_str());
    fuzzCheck(engineHolds(*engine, inForce), "the preset in force is a slot read or the current-parameters line");

    for (int step = 0; step < stepsAfterStart; ++step) {
        engine->step();
        const int32_t picked = engine->presetIndex;
        if (picked == -1)
            continue;
        fuzzCheck(engine->randomPreset != 0 && picked >= 0 && picked < slots, "a random pick is a slot read");
        fuzzCheck(engineHolds(*engine, parsePresetText(slotText(*engine, picked))),
                  "the engine holds the slot it picked");
    }
    return 0;
}
