// What a settings file holds, worked out from its bytes by the format's rules alone,
// for the fuzz targets to hold the program's readers against: two lines of any text,
// 1040 record bytes, the current-parameters line, then the library block.
#pragma once
#include <cstddef>
#include <string>

struct SettingsFileModel {
    bool recordComplete;         // the file holds all 1040 record bytes
    std::string record;          // those bytes
    std::string parametersLine;  // as a 256-byte line buffer keeps it, up to its first zero byte
    size_t libraryStart;         // where the library block begins: after that line's line feed
};

SettingsFileModel modelSettingsFile(const std::string& file);
