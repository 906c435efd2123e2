#include "saver/SaverStart.h"

#include <algorithm>
#include <memory>

#include "saver/FirstOpenChoices.h"
#include "settings/PresetCatalog.h"

void fillFromPresetFiles(const std::vector<std::string>& directories, PresetLibrary& library) {
    PresetCatalog().scan(directories, library);
    if (library.usedSlots() > 0)
        return;
    for (const char* text : builtinPresetTexts)
        library.append(text);
}

SaverSettings freshSettings(const PresetLibrary& library) {
    const DialogChoices choices = freshInstallChoices(library);
    SaverSettings settings{};
    settings.record.modeIndex = choices.modeIndex;
    settings.record.interlaced = choices.interlaced;
    settings.record.randomPreset = choices.randomPreset;
    settings.record.presetIndex = choices.presetIndex;
    settings.record.presetCount = library.usedSlots();
    const std::string_view block = library.usedBlock();
    settings.library.assign(block.begin(), block.end());
    const PresetParams current =
        choices.presetIndex == -1 ? Pyrolux::startParams() : library.slotParams(choices.presetIndex);
    settings.parametersLine = "<currr>" + formatPresetParams(current) + "\n";
    return settings;
}

SaverSettings saverSettingsOrFresh(const std::optional<std::string>& path,
                                   const std::vector<std::string>& presetDirectories) {
    if (path) {
        if (std::optional<SaverSettings> settings = readSaverSettings(*path))
            return *std::move(settings);
    }
    const auto library = std::make_unique<PresetLibrary>();
    fillFromPresetFiles(presetDirectories, *library);
    return freshSettings(*library);
}

void applySaverSettings(const SaverSettings& settings, Pyrolux& engine, SpView& view) {
    engine.randomPreset = settings.record.randomPreset;
    engine.presetLibrary = savedLibrary(settings);
    view.interlaced = settings.record.interlaced;
    engine.applyParams(presetInForce(settings));
}

void staggerFirstBurst(Pyrolux& engine, int monitor, int monitors) {
    if (monitors <= 1 || engine.burstInterval <= 0)
        return;
    engine.burstCountdown = std::min(engine.burstInterval, staggerSteps) * (monitor % monitors) / monitors;
}
