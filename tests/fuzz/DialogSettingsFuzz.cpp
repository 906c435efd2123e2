// Any bytes as the settings file the configuration dialog reads when it opens. The read
// takes the record and the current-parameters line exactly where the format puts them,
// and a file cut short inside its record leaves the dialog's record untouched.
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzFile.h"
#include "tests/fuzz/SettingsFileModel.h"
#include "settings/SettingsFile.h"

#include <cstring>
#include <string>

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
    if (!read) {
        fuzzCheck(std::memcmp(&record, &before, sizeof record) == 0, "a short file changes no setting");
        return 0;
    }
    fuzzCheck(std::memcmp(&record, model.record.data(), sizeof record) == 0,
              "the record is the 1040 bytes after the second line");
    fuzzCheck(parametersLine == model.parametersLine, "the current-parameters line follows the record");
    return 0;
}
