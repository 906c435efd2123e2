#include "settings/SettingsFile.h"
#include "settings/AtomicWrite.h"
#include "settings/FilePaths.h"
#include "settings/ReadLine.h"

#include <algorithm>

namespace {

constexpr const char* headerLine = "^Z Pyrolume config file.\n";
constexpr int32_t fileVersion = 1;
constexpr const char* parametersLineStart = "<currr>";
constexpr size_t lineBufferSize = 256;

}  // namespace

std::optional<std::string> settingsFilePath(const char* installDir) {
    return buildPath(installDir, settingsFileName);
}

bool writeSettingsFile(const std::string& path, SettingsRecord& record, const DialogChoices& choices,
                       const PresetParams& current, const PresetLibrary& library) {
    // The library's count is public: the record counts the slots the block really carries.
    record.modeIndex = choices.modeIndex;
    record.interlaced = choices.interlaced;
    record.randomPreset = choices.randomPreset;
    record.presetIndex = choices.presetIndex;
    record.presetCount = library.usedSlots();

    std::string bytes = headerLine;
    bytes += "Version" + std::to_string(fileVersion) + "\n";
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
    bytes += parametersLineStart + formatPresetParams(current) + "\n";
    bytes += library.usedBlock();
    return writeFileReplacing(path, bytes);
}

bool readSettingsHead(FILE* file, SettingsRecord& record, std::string& parametersLine) {
    char line[lineBufferSize];
    readLine(file, line, sizeof line);
    readLine(file, line, sizeof line);
    SettingsRecord stored;
    if (std::fread(&stored, 1, sizeof stored, file) != sizeof stored)
        return false;
    record = stored;
    readLine(file, line, sizeof line);
    parametersLine = line;
    return true;
}

std::optional<std::string> readStoredPreset(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return std::nullopt;
    SettingsRecord record;
    std::string parametersLine;
    char slot[presetSlotSize];
    const int32_t index = readSettingsHead(file, record, parametersLine) ? record.presetIndex : -1;
    const bool read = index >= 0 && index < std::min(record.presetCount, int32_t{presetSlotCount}) &&
                      std::fseek(file, static_cast<long>(index) * presetSlotSize, SEEK_CUR) == 0 &&
                      std::fread(slot, 1, sizeof slot, file) == sizeof slot;
    std::fclose(file);
    if (!read)
        return std::nullopt;
    return std::string(slot, std::find(slot, slot + sizeof slot - 1, '\0'));
}

bool readDialogSettings(const std::string& path, SettingsRecord& record, std::string& parametersLine) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    const bool read = readSettingsHead(file, record, parametersLine);
    std::fclose(file);
    return read;
}
