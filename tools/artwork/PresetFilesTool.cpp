// pyrolume-preset-files DIR: writes the engine's built-in presets into DIR as preset
// files, one per preset, so that a fresh installation opens with a full library. Each
// file is written by the same writer as a preset the user saves.
#include <cstdio>
#include <cstring>
#include <string>

#include "render/PresetParams.h"
#include "settings/PresetFile.h"
#include "settings/PresetName.h"

namespace {

constexpr const char* shippedAuthor = "Pyrolume";
constexpr const char* shippedEmail = "";

// A file name is the preset's name, as when the user saves it, but without blanks at
// its end: a blank just before ".pyl" is invisible in a file listing.
std::string fileStem(std::string name) {
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pyrolume-preset-files DIR\n");
        return 2;
    }
    const char* directory = argv[1];
    for (const char* text : builtinPresetTexts) {
        const std::string name = presetListName(text);
        const std::string parameterString = std::strchr(text, '>') + 1;
        const CheckedPresetName checked = checkPresetName(directory, fileStem(name), parameterString);
        if (checked.problem != PresetNameProblem::none ||
            !writePresetFile(checked.path, name, parameterString, shippedAuthor, shippedEmail)) {
            std::fprintf(stderr, "pyrolume-preset-files: cannot write the preset \"%s\" into %s\n", name.c_str(),
                         directory);
            return 1;
        }
    }
    return 0;
}
