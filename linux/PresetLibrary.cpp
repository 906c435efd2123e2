#include "linux/PresetLibrary.h"

#include <algorithm>
#include <functional>

#include "linux/PresetKey.h"
#include "settings/FilePaths.h"
#include "settings/PresetFile.h"

namespace {

std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> sortedPresetFiles(const std::string& directory) {
    std::vector<std::string> files = listPresetFiles(directory.c_str());
    std::sort(files.begin(), files.end());
    return files;
}

std::string withoutExtension(const std::string& fileName) {
    const std::string extension = presetFileExtension;
    const bool hasIt = fileName.size() >= extension.size() &&
                       fileName.compare(fileName.size() - extension.size(), extension.size(), extension) == 0;
    return hasIt ? fileName.substr(0, fileName.size() - extension.size()) : fileName;
}

// The first library slot below presetCount, else built-in text, whose list name passes.
const char* findByName(const Pyrolux& engine, const std::function<bool(const std::string&)>& matches) {
    const int slots = std::clamp(engine.presetCount, 0, presetSlotCount);
    for (int slot = 0; slot < slots; ++slot) {
        const char* text = engine.presetLibrary + static_cast<size_t>(slot) * presetSlotSize;
        if (matches(presetListName(text)))
            return text;
    }
    for (const char* text : builtinPresetTexts) {
        if (matches(presetListName(text)))
            return text;
    }
    return nullptr;
}

}  // namespace

void fillPresetLibrary(const std::vector<std::string>& directories, Pyrolux& engine) {
    engine.presetCount = 0;
    std::vector<std::string> taken;
    std::string listName;
    for (const std::string& directory : directories) {
        for (const std::string& file : sortedPresetFiles(directory)) {
            if (std::find(taken.begin(), taken.end(), file) != taken.end())
                continue;
            taken.push_back(file);
            readPresetFile(directory.c_str(), file, engine, listName);
        }
    }
    if (engine.presetCount == 0)
        engine.presetCount = builtinPresetCount;
}

std::optional<std::string> findPresetText(const Pyrolux& engine, const std::vector<std::string>& directories,
                                          const std::string& wanted) {
    const std::string name = trimmed(wanted);
    const std::string key = presetKey(name);
    if (const char* text = findByName(engine, [&](const std::string& listName) { return trimmed(listName) == name; }))
        return std::string(text);
    if (const char* text = findByName(engine, [&](const std::string& listName) { return presetKey(listName) == key; }))
        return std::string(text);
    for (const std::string& directory : directories) {
        for (const std::string& file : sortedPresetFiles(directory)) {
            if (file != wanted && file != wanted + presetFileExtension && presetKey(withoutExtension(file)) != key)
                continue;
            if (std::optional<std::string> text = readPresetText(directory.c_str(), file))
                return text;
        }
    }
    return std::nullopt;
}
