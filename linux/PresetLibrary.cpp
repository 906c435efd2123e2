#include "linux/PresetLibrary.h"

#include <algorithm>
#include <vector>

#include "settings/PresetFile.h"

namespace {

std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool named(const char* presetText, const std::string& wanted) {
    return trimmed(presetListName(presetText)) == wanted;
}

}  // namespace

std::string defaultPresetDirectory(const char* xdgDataHome, const char* home) {
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/')
        return std::string(xdgDataHome) + "/pyrolume/presets";
    if (home != nullptr && home[0] != '\0')
        return std::string(home) + "/.local/share/pyrolume/presets";
    return "";
}

void fillPresetLibrary(const std::string& directory, Pyrolux& engine) {
    std::vector<std::string> files = listPresetFiles(directory.c_str());
    std::sort(files.begin(), files.end());
    engine.presetCount = 0;
    std::string listName;
    for (const std::string& file : files)
        readPresetFile(directory.c_str(), file, engine, listName);
    if (engine.presetCount == 0)
        engine.presetCount = builtinPresetCount;
}

const char* findPresetText(const Pyrolux& engine, const std::string& name) {
    const std::string wanted = trimmed(name);
    const int slots = std::clamp(engine.presetCount, 0, presetSlotCount);
    for (int slot = 0; slot < slots; ++slot) {
        const char* text = engine.presetLibrary + static_cast<size_t>(slot) * presetSlotSize;
        if (named(text, wanted))
            return text;
    }
    for (const char* text : builtinPresetTexts) {
        if (named(text, wanted))
            return text;
    }
    return nullptr;
}
