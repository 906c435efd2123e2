// pyrolume-default-settings DIR: writes the settings file a fresh installation brings
// into DIR: what the configuration dialog writes when a user opens it there for the
// first time and closes it at once (freshInstallChoices over the library read from DIR's
// preset files, the selected preset in force), except that the picture fills the screen
// where the dialog's own default is 640x480. Lets a fresh installation show bursts over
// the whole screen before anyone has opened the dialog.
// An existing file is kept.
//
// The files are read in the catalog's order, the one in which Windows lists them on its
// own file systems, so the file made for the installer is the same whatever order the
// build machine's file system gives, and the dialog reads them in that order too.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "render/PresetLibrary.h"
#include "render/Pyrolux.h"
#include "saver/FirstOpenChoices.h"
#include "saver/PictureSizes.h"
#include "settings/FilePaths.h"
#include "settings/PresetCatalog.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRecord.h"

namespace {

constexpr const char* usage = "usage: pyrolume-default-settings INSTALLDIR";

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::printf("%s\n", usage);
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "%s\n", usage);
        return 2;
    }
    const char* installDir = argv[1];
    const std::optional<std::string> path = settingsFilePath(installDir);
    if (!path) {
        std::fprintf(stderr, "pyrolume-default-settings: the directory name is too long\n");
        return 1;
    }
    if (std::FILE* existing = std::fopen(path->c_str(), "rb")) {
        std::fclose(existing);
        return 0;
    }

    const auto library = std::make_unique<PresetLibrary>();
    PresetCatalog().scan({installDir}, *library);
    const DialogChoices choices = freshInstallChoices(*library);
    // The selected preset is the one in force; without any, a new engine's parameters.
    const PresetParams current =
        choices.presetIndex == -1 ? Pyrolux::startParams() : library->slotParams(choices.presetIndex);

    if (!writeSettingsFile(*path, processSettingsRecord(), choices, current, *library)) {
        std::fprintf(stderr, "pyrolume-default-settings: cannot write %s\n", path->c_str());
        return 1;
    }
    return 0;
}
