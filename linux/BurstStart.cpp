#include "linux/BurstStart.h"

#include <cstdlib>

#include "linux/PresetLibrary.h"
#include "render/Random.h"

namespace {

constexpr int32_t defaultModeIndex = 3;   // "640x480"

std::string presetDirectory(const HackOptions& options) {
    if (options.presetDirectory)
        return *options.presetDirectory;
    return defaultPresetDirectory(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace

PictureSize saverPictureSize(const HackOptions& options, const SaverSettings* settings) {
    if (options.pictureSize)
        return *options.pictureSize;
    return pictureSizeForMode(settings ? settings->record.modeIndex : defaultModeIndex);
}

std::optional<Bursts> makeBursts(int width, int height, bool hasDisplay, const HackOptions& options,
                                 const SaverSettings* settings, std::string& error) {
    Bursts bursts;
    bursts.view = std::make_unique<SpView>(width, height, hasDisplay ? 1 : 0);
    if (options.seed)
        seedRandom(*options.seed);
    bursts.engine = std::make_unique<Pyrolux>(bursts.view.get(), 1);
    Pyrolux& engine = *bursts.engine;

    const std::string directory = settings ? "" : presetDirectory(options);
    if (settings) {
        applySaverSettings(*settings, engine, *bursts.view);
    } else {
        fillPresetLibrary(directory, engine);
        engine.randomPreset = 1;
        engine.applyPreset(engine.presetLibrary);
    }
    if (options.presetName) {
        const char* text = findPresetText(engine, *options.presetName);
        if (text == nullptr) {
            error = "no preset is called '" + *options.presetName + "': it is neither built in nor in " +
                    (settings ? std::string("the settings file's library") : "the preset directory '" + directory + "'");
            return std::nullopt;
        }
        engine.applyPreset(text);
        engine.randomPreset = 0;
    }
    if (options.randomPreset)
        engine.randomPreset = *options.randomPreset ? 1 : 0;
    if (options.interlaced)
        bursts.view->interlaced = 1;
    return bursts;
}
