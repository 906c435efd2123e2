// What a settings file holds, worked out from its bytes by the format's rules alone,
// for the fuzz targets to hold the program's readers against: two lines of any text,
// 1040 record bytes, the current-parameters line, then the library block. Lines are
// read as the line reader's limits allow: one that runs on past them ends the file.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

// Where the line that begins at position ends, just after its line feed or at the end
// of the file; nothing when it runs on past what the line reader looks at, a buffer of
// bufferSize bytes and its skip.
std::optional<size_t> modelLineEnd(const std::string& file, size_t position, size_t bufferSize);

// Line 2 of a preset file as a library slot keeps it (through its line feed, at most a
// slot's bytes less its zero byte); nothing when the first line runs on.
std::optional<std::string> modelPresetText(const std::string& file);

struct SettingsFileModel {
    bool recordComplete;         // the file holds both lines and all 1040 record bytes after them
    std::string record;          // those bytes
    std::string parametersLine;  // as a 256-byte line buffer keeps it, up to its first zero byte
    bool libraryFound;           // the current-parameters line ends, so the block after it is known
    size_t libraryStart;         // where the library block begins: after that line's line feed
};

SettingsFileModel modelSettingsFile(const std::string& file);
