#include "settings/PresetFile.h"
#include "settings/AtomicWrite.h"
#include "settings/FilePaths.h"
#include "settings/PlatformFiles.h"
#include "settings/ReadLine.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr size_t lineBufferSize = 256;
constexpr size_t listNameLimit = 254;

char* freeSlot(Pyrolux& engine) {
    if (engine.presetCount < 0 || engine.presetCount >= presetSlotCount)
        return nullptr;
    return engine.presetLibrary + static_cast<size_t>(engine.presetCount) * presetSlotSize;
}

}  // namespace

std::string savedPresetText(const std::string& name, const std::string& parameterString) {
    return "<" + name + ">" + parameterString + "\n\n";
}

bool writePresetFile(const std::string& path, const std::string& name, const std::string& parameterString,
                     const std::string& author, const std::string& email) {
    const std::string bytes = "Pyrolume preset.Version 1.0\n" + savedPresetText(name, parameterString) +
                              "Author: " + author + "\n" + "Authors email: " + email + "\n\n" +
                              "Check for upgrade at Quillmark https://pyrolume.example.org/\n" +
                              "Massaraksh i Massaraksh...\n";
    return writeFileReplacing(path, bytes);
}

void emptyPresetLibrary(Pyrolux& engine) {
    engine.presetCount = 0;
    std::memset(engine.presetLibrary, 0, sizeof engine.presetLibrary);
}

std::vector<std::string> listPresetFiles(const char* installDir) {
    const std::optional<std::string> pattern = buildPath(installDir, presetFilePattern);
    if (!pattern)
        return {};
    return listMatchingFiles(*pattern);
}

std::optional<std::string> readPresetText(const char* installDir, const std::string& fileName) {
    const std::optional<std::string> path = buildPath(installDir, fileName);
    if (!path)
        return std::nullopt;
    FILE* file = std::fopen(path->c_str(), "rb");
    if (file == nullptr)
        return std::nullopt;
    char firstLine[lineBufferSize];
    readLine(file, firstLine, sizeof firstLine);
    char text[presetSlotSize];
    const int32_t length = readLine(file, text, sizeof text);
    std::fclose(file);
    return std::string(text, static_cast<size_t>(length));
}

bool readPresetFile(const char* installDir, const std::string& fileName, Pyrolux& engine, std::string& listName) {
    char* slot = freeSlot(engine);
    if (slot == nullptr)
        return false;
    const std::optional<std::string> text = readPresetText(installDir, fileName);
    if (!text)
        return false;
    std::memcpy(slot, text->c_str(), text->size() + 1);
    engine.applyPreset(slot);
    engine.burstCountdown = -1;
    listName = presetListName(slot);
    ++engine.presetCount;
    return true;
}

std::string presetListName(const char* slotText) {
    if (slotText[0] == '\0')
        return {};
    const char* name = slotText + 1;
    size_t length = 0;
    while (length < listNameLimit && name[length] != '\0' && name[length] != '>')
        ++length;
    return std::string(name, length);
}

namespace {

// The savedPresetText in slot k, which the caller has checked, as the engine's preset.
bool putSavedPreset(Pyrolux& engine, int32_t k, const std::string& name, const std::string& parameterString) {
    const std::string text = savedPresetText(name, parameterString);
    if (text.size() + 1 > presetSlotSize)
        return false;
    char* slot = engine.presetLibrary + static_cast<size_t>(k) * presetSlotSize;
    std::memset(slot, 0, presetSlotSize);
    std::memcpy(slot, text.c_str(), text.size() + 1);
    engine.randomPreset = 0;
    engine.presetIndex = k;
    engine.burstCountdown = -1;
    return true;
}

}  // namespace

bool appendSavedPreset(Pyrolux& engine, const std::string& name, const std::string& parameterString) {
    if (freeSlot(engine) == nullptr || !putSavedPreset(engine, engine.presetCount, name, parameterString))
        return false;
    ++engine.presetCount;
    return true;
}

bool replaceSavedPreset(Pyrolux& engine, int32_t slot, const std::string& name, const std::string& parameterString) {
    if (slot < 0 || slot >= engine.presetCount || slot >= presetSlotCount)
        return false;
    return putSavedPreset(engine, slot, name, parameterString);
}
