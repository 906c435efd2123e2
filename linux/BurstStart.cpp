#include "linux/BurstStart.h"

#include <unistd.h>

#include <ctime>
#include <memory>
#include <vector>

#include "linux/PresetLibrary.h"
#include "linux/PresetPlaces.h"
#include "render/Random.h"
#include "saver/SaverStart.h"
#include "settings/PlatformFiles.h"

namespace {

std::vector<std::string> presetDirectories(const HackOptions& options) {
    if (options.presetDirectory)
        return {*options.presetDirectory};
    return presetSearchPath();
}

std::string listed(const std::vector<std::string>& directories) {
    std::string list;
    for (const std::string& directory : directories)
        list += (list.empty() ? "'" : ", '") + directory + "'";
    return list.empty() ? "no directory" : list;
}

const char presetTextExample[] = "<Vagary>172.74.82.79.56.64.0.5.1.28.103.108.3.180.180.";

// Why --preset found nothing: a file that is no preset file, a text that looks like a
// preset text and isn't one, or a name that no preset has.
std::string presetNotFound(const std::string& wanted, const std::vector<std::string>& directories, bool withSettings) {
    if (fileExists(wanted))
        return "the file '" + wanted + "' is no preset file: its second line is no preset text such as " +
               presetTextExample;
    const size_t first = wanted.find_first_not_of(" \t\r\n");
    if (first != std::string::npos && wanted[first] == '<')
        return "'" + wanted +
               "' is no preset text: a name between < and > followed by fifteen whole numbers, each ended by a full "
               "stop, such as " +
               presetTextExample;
    return "no preset is called '" + wanted + "' (or has that key) among the built-in ones, " +
           (withSettings ? "the settings file's library, " : "") + "or the preset files of " + listed(directories);
}

}  // namespace

int32_t pictureMode(const HackOptions& options, const SaverSettings* settings) {
    if (options.pictureMode)
        return *options.pictureMode;
    return settings ? settings->record.modeIndex : fillModeIndex;
}

PicturePlacement placeBursts(const HackOptions& options, const SaverSettings* settings, int windowWidth,
                             int windowHeight) {
    return placeInWindow(windowWidth, windowHeight, pictureMode(options, settings));
}

PictureSize ownWindowSize(const HackOptions& options, const SaverSettings* settings) {
    return pictureSizeForMode(pictureMode(options, settings));
}

bool startBursts(BurstPair& pair, const PicturePlacement& placement, const HackOptions& options,
                 const SaverSettings* settings, std::string& error) {
    const auto seed = [&options] {
        // The view seeds from the clock's seconds; XScreenSaver starts one module per
        // monitor at the same moment, and the process number keeps their bursts apart.
        seedRandom(options.seed
                       ? *options.seed
                       : static_cast<uint32_t>(std::time(nullptr)) ^ (static_cast<uint32_t>(getpid()) * 2654435761u));
    };
    if (!pair.make(placement.view.width, placement.view.height, placement.withDisplay, seed)) {
        error = "not enough memory for the pictures";
        return false;
    }
    Pyrolux& engine = *pair.engine();

    const std::vector<std::string> directories = presetDirectories(options);
    if (settings) {
        applySaverSettings(*settings, engine, *pair.view());
    } else {
        const auto library = std::make_unique<PresetLibrary>();
        fillFromPresetFiles(directories, *library);
        applySaverSettings(freshSettings(*library), engine, *pair.view());
    }
    if (options.presetName) {
        const std::optional<std::string> text = findPresetText(engine, directories, *options.presetName);
        if (!text) {
            error = presetNotFound(*options.presetName, directories, settings != nullptr);
            pair.release();
            return false;
        }
        engine.applyPreset(text->c_str());
        engine.randomPreset = 0;
    }
    if (options.randomPreset)
        engine.randomPreset = *options.randomPreset ? 1 : 0;
    if (options.interlaced)
        pair.view()->interlaced = 1;
    return true;
}
