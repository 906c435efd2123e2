// pyrolume-render: renders a preset with the saver's own engine and view and writes the
// pictures, so that a preset can be seen, and checked, without Windows.
#include <cstdio>
#include <memory>
#include <optional>

#include "render/Pyrolux.h"
#include "render/Random.h"
#include "render/SpView.h"
#include "saver/PicturePlacement.h"
#include "saver/SaverStart.h"
#include "settings/SaverSettings.h"
#include "tools/PictureFiles.h"
#include "tools/RenderOptions.h"

namespace {

constexpr int badArgumentsStatus = 2;
constexpr int fileErrorStatus = 1;  // a file that cannot be read or written
// A settings file that fills the screen renders the view of this screen, unscaled.
constexpr PictureSize fillScreen{1920, 1080};

int complain(const std::string& message, int status) {
    std::fprintf(stderr, "pyrolume-render: %s\n", message.c_str());
    if (status == badArgumentsStatus)
        std::fprintf(stderr, "%s\n", renderUsage().c_str());
    return status;
}

void choosePreset(Pyrolux& engine, const RenderOptions& options) {
    switch (options.presetChoice) {
    case RenderOptions::PresetChoice::text:
        engine.randomPreset = 0;
        engine.applyPreset(options.presetText.c_str());
        break;
    case RenderOptions::PresetChoice::builtin:
        engine.randomPreset = 0;
        engine.applyPresetSlot(options.builtinSlot);
        break;
    case RenderOptions::PresetChoice::random:
        engine.randomPreset = 1;
        break;
    }
}

int writePictures(const SpView& view, const RenderOptions& options) {
    const size_t workPixels = static_cast<size_t>(view.workWidth) * view.workHeight;
    if (!options.pngFile.empty()) {
        const bool shown = view.hasDisplay
                               ? writePng(options.pngFile, view.displayBuffer, 2 * view.workWidth, 2 * view.workHeight)
                               : writePng(options.pngFile, view.workBuffer, view.workWidth, view.workHeight);
        if (!shown)
            return complain("cannot write " + options.pngFile, fileErrorStatus);
    }
    if (!options.workDumpFile.empty() && !writeRawPixels(options.workDumpFile, view.workBuffer, workPixels))
        return complain("cannot write " + options.workDumpFile, fileErrorStatus);
    if (!options.displayDumpFile.empty() &&
        !writeRawPixels(options.displayDumpFile, view.displayBuffer, 4 * workPixels))
        return complain("cannot write " + options.displayDumpFile, fileErrorStatus);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    RenderOptions options;
    std::string error;
    switch (parseRenderOptions(argc, argv, options, error)) {
    case ParseOutcome::help:
        std::printf("%s\n", renderUsage().c_str());
        return 0;
    case ParseOutcome::badArguments:
        return complain(error, badArgumentsStatus);
    case ParseOutcome::run:
        break;
    }

    // With a settings file the picture size and the preset in force are the saver's,
    // unless the command line names its own.
    std::optional<SaverSettings> settings;
    if (!options.settingsFile.empty()) {
        settings = readSaverSettings(options.settingsFile);
        if (!settings)
            return complain(
                "cannot read the settings file " + options.settingsFile + " (missing, or it ends before its record)",
                fileErrorStatus);
        if (!options.sizeGiven) {
            const PicturePlacement placement =
                placeSaverPictureForMode(fillScreen.width, fillScreen.height, settings->record.modeIndex);
            options.width = placement.view.width;
            options.height = placement.view.height;
        }
    }

    SpView view(options.width, options.height, options.noDisplay ? 0 : 1);
    if (options.seedGiven)
        seedRandom(options.seed);
    const auto engine = std::make_unique<Pyrolux>(&view, 1);
    if (settings)
        applySaverSettings(*settings, *engine, view);
    if (!settings || options.presetGiven)
        choosePreset(*engine, options);

    // The view has found MMX or not, as the saver's views do, and the fastest path is the
    // one in force; the one-pixel forms are asked for by family.
    switch (options.path) {
    case RenderOptions::FilterPath::best:
        break;
    case RenderOptions::FilterPath::portable:
        mmxPresent = 0;
        setBlurPath(BlurPath::onePixel);
        break;
    case RenderOptions::FilterPath::mmx:
        if (!mmxPresent)
            return complain("--path mmx: this processor has no MMX", badArgumentsStatus);
        setBlurPath(BlurPath::onePixel);
        break;
    }
    if (options.interlaced)
        view.interlaced = 1;

    for (int s = 0; s < options.steps; ++s)
        engine->step();
    return writePictures(view, options);
}
