#include "tests/fuzz/ReaderChecks.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/SettingsFileModel.h"
#include "settings/SettingsFile.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

constexpr int32_t saverSlotLimit = 127;

void checkLibrary(const SaverSettings& settings, const std::string& bytes, const SettingsFileModel& model) {
    const size_t stored = static_cast<size_t>(std::clamp(settings.record.presetCount, 0, saverSlotLimit));
    const size_t inFile = model.libraryFound ? (bytes.size() - model.libraryStart) / presetSlotSize : 0;
    const size_t slots = std::min(stored, inFile);
    fuzzCheck(settings.library.size() == slots * presetSlotSize, "only whole slots the file holds are kept");
    for (size_t slot = 0; slot < slots; ++slot) {
        const char* kept = settings.library.data() + slot * presetSlotSize;
        const char* inBlock = bytes.data() + model.libraryStart + slot * presetSlotSize;
        fuzzCheck(std::memcmp(kept, inBlock, presetSlotSize - 1) == 0, "a slot keeps the file's bytes");
        fuzzCheck(kept[presetSlotSize - 1] == '\0', "every slot ends with a zero byte");
    }
}

std::optional<std::string> modelStoredPreset(const std::string& bytes, const SettingsFileModel& model) {
    if (!model.recordComplete || !model.libraryFound)
        return std::nullopt;
    int32_t index, count;
    std::memcpy(&index, model.record.data() + offsetof(SettingsRecord, presetIndex), sizeof index);
    std::memcpy(&count, model.record.data() + offsetof(SettingsRecord, presetCount), sizeof count);
    if (index < 0 || index >= std::min(count, int32_t{presetSlotCount}))
        return std::nullopt;
    const size_t start = model.libraryStart + static_cast<size_t>(index) * presetSlotSize;
    if (bytes.size() < start + presetSlotSize)
        return std::nullopt;
    const std::string slot = bytes.substr(start, presetSlotSize - 1);
    return slot.substr(0, slot.find('\0'));
}

}  // namespace

void checkDialogSettingsRead(const std::string& path, const std::string& bytes) {
    SettingsRecord record;
    std::memset(&record, 0x5A, sizeof record);
    const SettingsRecord before = record;
    std::string parametersLine = "untouched";
    const bool read = readDialogSettings(path, record, parametersLine);

    const SettingsFileModel model = modelSettingsFile(bytes);
    fuzzCheck(read == model.recordComplete, "the read succeeds exactly when the record is complete");
    fuzzCheck(readStoredPreset(path) == modelStoredPreset(bytes, model),
              "the stored preset is the whole slot the record names, up to its zero byte");
    if (!read) {
        fuzzCheck(std::memcmp(&record, &before, sizeof record) == 0, "a short file changes no setting");
        return;
    }
    fuzzCheck(std::memcmp(&record, model.record.data(), sizeof record) == 0,
              "the record is the 1040 bytes after the second line");
    fuzzCheck(parametersLine == model.parametersLine, "the current-parameters line follows the record");
}

std::optional<SaverSettings> checkSaverSettingsRead(const std::string& path, const std::string& bytes) {
    std::optional<SaverSettings> settings = readSaverSettings(path);
    const SettingsFileModel model = modelSettingsFile(bytes);
    fuzzCheck(settings.has_value() == model.recordComplete, "the saver starts exactly when the record is complete");
    if (!settings)
        return settings;
    fuzzCheck(std::memcmp(&settings->record, model.record.data(), sizeof(SettingsRecord)) == 0,
              "the record is the 1040 bytes after the second line");
    fuzzCheck(settings->parametersLine == model.parametersLine, "the current-parameters line follows the record");
    checkLibrary(*settings, bytes, model);
    return settings;
}
