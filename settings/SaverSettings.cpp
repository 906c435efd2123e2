#include "settings/SaverSettings.h"
#include "settings/PlatformFiles.h"
#include "settings/SettingsFile.h"

#include <algorithm>
#include <cstdio>

namespace {

// The saver leaves the last library slot out of what it reads.
constexpr int32_t saverSlotLimit = presetSlotCount - 1;

std::vector<char> readLibraryBlock(FILE* file, int32_t storedCount) {
    std::vector<char> library(static_cast<size_t>(std::clamp(storedCount, 0, saverSlotLimit)) * presetSlotSize);
    const size_t slots = std::fread(library.data(), 1, library.size(), file) / presetSlotSize;
    library.resize(slots * presetSlotSize);
    for (size_t slot = 0; slot < slots; ++slot)
        library[slot * presetSlotSize + presetSlotSize - 1] = '\0';
    return library;
}

}  // namespace

int32_t SaverSettings::slotsRead() const {
    return static_cast<int32_t>(library.size() / presetSlotSize);
}

std::optional<SaverSettings> readSaverSettings(const std::string& path) {
    FILE* file = openForReading(path);
    if (file == nullptr)
        return std::nullopt;
    SaverSettings settings{};
    const SettingsHead head = readSettingsHead(file, settings.record, settings.parametersLine);
    if (head == SettingsHead::complete)
        settings.library = readLibraryBlock(file, settings.record.presetCount);
    std::fclose(file);
    if (head == SettingsHead::unusable)
        return std::nullopt;
    return settings;
}

PresetLibrary savedLibrary(const SaverSettings& settings) {
    PresetLibrary library;
    library.loadBlock({settings.library.data(), settings.library.size()});
    return library;
}

PresetParams presetInForce(const SaverSettings& settings) {
    const int32_t index = settings.record.presetIndex;
    if (index >= 0 && index < settings.slotsRead())
        return savedLibrary(settings).slotParams(index);
    return parsePresetText(settings.parametersLine.c_str());
}
