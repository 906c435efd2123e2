#include "settings/SettingsFile.h"
#include "settings/AtomicWrite.h"
#include "settings/FilePaths.h"
#include "settings/PlatformFiles.h"
#include "settings/ReadLine.h"

#include <algorithm>

namespace {

constexpr const char* headerLine = "^Z Pyrolume config file.\n";
constexpr int32_t fileVersion = 1;
constexpr const char* parametersLineStart = "<currr>";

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

SettingsHead readSettingsHead(FILE* file, SettingsRecord& record, std::string& parametersLine) {
    char line[lineBufferSize];
    if (readLine(file, line, sizeof line) == lineRunsOn || readLine(file, line, sizeof line) == lineRunsOn)
        return SettingsHead::unusable;
    SettingsRecord stored;
    if (std::fread(&stored, 1, sizeof stored, file) != sizeof stored)
        return SettingsHead::unusable;
    record = stored;
    const int32_t length = readLine(file, line, sizeof line);
    parametersLine = line;
    return length == lineRunsOn ? SettingsHead::lineRunsOn : SettingsHead::complete;
}

std::optional<std::string> readStoredPreset(const std::string& path) {
    FILE* file = openForReading(path);
    if (file == nullptr)
        return std::nullopt;
    SettingsRecord record;
    std::string parametersLine;
    char slot[presetSlotSize];
    // The slots are found only after a current-parameters line that ends.
    const int32_t index =
        readSettingsHead(file, record, parametersLine) == SettingsHead::complete ? record.presetIndex : -1;
    const bool read = index >= 0 && index < std::min(record.presetCount, int32_t{presetSlotCount}) &&
                      std::fseek(file, static_cast<long>(index) * presetSlotSize, SEEK_CUR) == 0 &&
                      std::fread(slot, 1, sizeof slot, file) == sizeof slot;
    std::fclose(file);
    if (!read)
        return std::nullopt;
    return std::string(slot, std::find(slot, slot + sizeof slot - 1, '\0'));
}

bool readDialogSettings(const std::string& path, SettingsRecord& record, std::string& parametersLine) {
    FILE* file = openForReading(path);
    if (file == nullptr)
        return false;
    const SettingsHead head = readSettingsHead(file, record, parametersLine);
    std::fclose(file);
    return head != SettingsHead::unusable;
}
