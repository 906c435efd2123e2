#include "linux/PresetLibrary.h"

#include <functional>

#include "linux/PresetKey.h"
#include "render/PresetTextCheck.h"
#include "settings/FilePaths.h"
#include "settings/PresetCatalog.h"
#include "settings/PresetFile.h"
#include "settings/PresetImport.h"

namespace {

std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string withoutExtension(const std::string& fileName) {
    const std::string extension = presetFileExtension;
    const bool hasIt = fileName.size() >= extension.size() &&
                       fileName.compare(fileName.size() - extension.size(), extension.size(), extension) == 0;
    return hasIt ? fileName.substr(0, fileName.size() - extension.size()) : fileName;
}

// The first library slot below presetCount, else built-in text, whose list name passes.
std::optional<std::string> findByName(const Pyrolux& engine, const std::function<bool(const std::string&)>& matches) {
    for (int32_t slot = 0; slot < engine.presetLibrary.usedSlots(); ++slot) {
        if (matches(engine.presetLibrary.slotName(slot)))
            return std::string(engine.presetLibrary.slot(slot));
    }
    for (const char* text : builtinPresetTexts) {
        if (matches(presetListName(text)))
            return text;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> findPresetText(const Pyrolux& engine, const std::vector<std::string>& directories,
                                          const std::string& wanted) {
    const std::string name = trimmed(wanted);
    if (isPresetText(name))
        return name;
    const std::string key = presetKey(name);
    if (std::optional<std::string> text =
            findByName(engine, [&](const std::string& listName) { return trimmed(listName) == name; }))
        return text;
    if (std::optional<std::string> text =
            findByName(engine, [&](const std::string& listName) { return presetKey(listName) == key; }))
        return text;
    for (const std::string& directory : directories) {
        for (const std::string& file : presetFilesInOrder(directory)) {
            if (file != wanted && file != wanted + presetFileExtension && presetKey(withoutExtension(file)) != key)
                continue;
            if (std::optional<std::string> text = readPresetText(directory.c_str(), file))
                return text;
        }
    }
    return readPassedOnPresetText(wanted);
}
