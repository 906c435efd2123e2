#include "tests/fuzz/SettingsFileModel.h"
#include "render/PresetParams.h"
#include "settings/ReadLine.h"
#include "settings/SettingsRecord.h"

#include <algorithm>
#include <cstring>

std::optional<size_t> modelLineEnd(const std::string& file, size_t position, size_t bufferSize) {
    const size_t reach = bufferSize - 1 + lineSkipLimit;
    const size_t feed = file.find('\n', position);
    if (feed != std::string::npos && feed - position < reach)
        return feed + 1;
    if (file.size() - position < reach)
        return file.size();
    return std::nullopt;
}

std::optional<std::string> modelPresetText(const std::string& file) {
    const std::optional<size_t> start = modelLineEnd(file, 0, lineBufferSize);
    if (!start)
        return std::nullopt;
    const size_t feed = file.find('\n', *start);
    const size_t length = (feed == std::string::npos ? file.size() : feed + 1) - *start;
    return file.substr(*start, std::min(length, static_cast<size_t>(presetSlotSize - 1)));
}

SettingsFileModel modelSettingsFile(const std::string& file) {
    SettingsFileModel model{};
    const std::optional<size_t> headerEnd = modelLineEnd(file, 0, lineBufferSize);
    const std::optional<size_t> recordStart = headerEnd ? modelLineEnd(file, *headerEnd, lineBufferSize) : std::nullopt;
    model.recordComplete = recordStart && file.size() - *recordStart >= sizeof(SettingsRecord);
    if (!model.recordComplete)
        return model;
    model.record = file.substr(*recordStart, sizeof(SettingsRecord));
    const size_t lineStart = *recordStart + sizeof(SettingsRecord);
    const std::optional<size_t> lineEnd = modelLineEnd(file, lineStart, lineBufferSize);
    model.libraryFound = lineEnd.has_value();
    model.libraryStart = lineEnd.value_or(file.size());
    const size_t feed = file.find('\n', lineStart);
    const size_t lineLength = (feed == std::string::npos ? file.size() : feed + 1) - lineStart;
    const std::string kept = file.substr(lineStart, std::min(lineLength, lineBufferSize - 1));
    model.parametersLine = kept.substr(0, kept.find('\0'));
    return model;
}
