#include "tests/fuzz/SettingsFileModel.h"
#include "settings/SettingsRecord.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t lineBufferSize = 256;

// Where the line that begins at position ends: after its line feed, or at the end.
size_t lineEnd(const std::string& file, size_t position) {
    const size_t feed = file.find('\n', position);
    return feed == std::string::npos ? file.size() : feed + 1;
}

}  // namespace

SettingsFileModel modelSettingsFile(const std::string& file) {
    SettingsFileModel model{};
    const size_t recordStart = lineEnd(file, lineEnd(file, 0));
    model.recordComplete = file.size() - recordStart >= sizeof(SettingsRecord);
    if (!model.recordComplete)
        return model;
    model.record = file.substr(recordStart, sizeof(SettingsRecord));
    const size_t lineStart = recordStart + sizeof(SettingsRecord);
    model.libraryStart = lineEnd(file, lineStart);
    const std::string kept = file.substr(lineStart, std::min(model.libraryStart - lineStart, lineBufferSize - 1));
    model.parametersLine = kept.substr(0, kept.find('\0'));
    return model;
}
