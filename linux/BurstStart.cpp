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

PictureSize saverPictureSize(const HackOptions& options, const SaverSettings* settings, int windowWidth,
                             int windowHeight) {
    if (options.pictureSize || settings)
        return ownWindowSize(options, settings);
    return largestSaverPictureWithin(windowWidth, windowHeight);
}

PictureSize ownWindowSize(const HackOptions& options, const SaverSettings* settings) {
    if (options.pictureSize)
        return *options.pictureSize;
    return pictureSizeForMode(settings ? settings->record.modeIndex : defaultModeIndex);
}

bool startBursts(BurstPair& pair, const PicturePlacement& placement, const HackOptions& options,
                 const SaverSettings* settings, std::string& error) {
    const auto seed = [&options] {
        if (options.seed)
            seedRandom(*options.seed);
    };
    if (!pair.make(placement.view.width, placement.view.height, placement.withDisplay, seed)) {
        error = "not enough memory for the pictures";
        return false;
    }
    Pyrolux& engine = *pair.engine();

    const std::string directory = settings ? "" : presetDirectory(options);
    if (settings) {
        applySaverSettings(*settings, engine, *pair.view());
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
            pair.release();
            return false;
        }
        engine.applyPreset(text);
        engine.randomPreset = 0;
    }
    if (options.randomPreset)
        engine.randomPreset = *options.randomPreset ? 1 : 0;
    if (options.interlaced)
        pair.view()->interlaced = 1;
    return true;
}
