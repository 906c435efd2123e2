// Any bytes as the settings file the configuration dialog reads when it opens. The read
// takes the record and the current-parameters line exactly where the format puts them,
// and a file cut short inside its record leaves the dialog's record untouched. The
// stored preset in force is the text of the slot the record names, when the file holds
// that whole slot among those it counts, and nothing else.
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzFile.h"
#include "tests/fuzz/SettingsFileModel.h"
#include "settings/SettingsFile.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace {

std::optional<std::string> modelStoredPreset(const std::string& bytes, const SettingsFileModel& model) {
    if (!model.recordComplete)
        return std::nullopt;
    int32_t index, count;
    std::memcpy(&index, model.record.data() + 12, sizeof index);
    std::memcpy(&count, model.record.data() + 16, sizeof count);
    if (index < 0 || index >= std::min(count, int32_t{presetSlotCount}))
        return std::nullopt;
    const size_t start = model.libraryStart + static_cast<size_t>(index) * presetSlotSize;
    if (bytes.size() < start + presetSlotSize)
        return std::nullopt;
    const std::string slot = bytes.substr(start, presetSlotSize - 1);
    return slot.substr(0, slot.find('\0'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzFile settingsFile("PyroLum.cfg");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    settingsFile.write(bytes);

    SettingsRecord record;
    std::memset(&record, 0x5A, sizeof record);
    const SettingsRecord before = record;
    std::string parametersLine = "untouched";
    const bool read = readDialogSettings(settingsFile.path(), record, parametersLine);

    const SettingsFileModel model = modelSettingsFile(bytes);
    fuzzCheck(read == model.recordComplete, "the read succeeds exactly when the record is complete");
    fuzzCheck(readStoredPreset(settingsFile.path()) == modelStoredPreset(bytes, model),
              "the stored preset is the whole slot the record names, up to its zero byte");
    if (!read) {
        fuzzCheck(std::memcmp(&record, &before, sizeof record) == 0, "a short file changes no setting");
        return 0;
    }
    fuzzCheck(std::memcmp(&record, model.record.data(), sizeof record) == 0,
              "the record is the 1040 bytes after the second line");
    fuzzCheck(parametersLine == model.parametersLine, "the current-parameters line follows the record");
    return 0;
}
