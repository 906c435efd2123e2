#include "shell/RunMode.h"
#include <cstdlib>
#include <cstring>

namespace {

// Leading blanks, a sign, then digits up to the first other character, as atol reads
// them; a number too large for 32 bits is clamped rather than undefined.
int32_t readHandleNumber(const char* text) {
    long value = std::strtol(text, nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// The path after the switch: blanks skipped, then up to the closing quote of a quoted
// path, or else to the end with the blanks there dropped.
std::string readPath(const char* text) {
    std::string path(text);
    path.erase(0, path.find_first_not_of(" \t"));
    if (!path.empty() && path[0] == '"') {
        const size_t close = path.find('"', 1);
        return path.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    }
    path.erase(path.find_last_not_of(" \t") + 1);
    return path;
}

}  // namespace

RunSwitch readRunSwitch(const char* args) {
    RunSwitch result = {RunMode::none, 0, {}};
    if (!args || args[0] == '\0') {
        result.mode = RunMode::configuration;
        return result;
    }
    if (args[0] != '/' && args[0] != '-')
        return result;
    switch (args[1]) {
    case 'c':
    case 'C':
        result.mode = RunMode::configuration;
        break;
    case 's':
    case 'S':
        result.mode = RunMode::saver;
        return result;
    case 'p':
    case 'P':
        result.mode = RunMode::preview;
        break;
    case 'o':
    case 'O':
        result.mode = RunMode::configuration;
        result.presetFile = readPath(args + 2);
        return result;
    default:
        return result;
    }
    // Character 3 is skipped whatever it is, but only if it is there at all.
    if (args[2] != '\0')
        result.hostHandle = readHandleNumber(args + 3);
    return result;
}
