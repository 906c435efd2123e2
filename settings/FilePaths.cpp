#include "settings/FilePaths.h"

std::optional<std::string> buildPath(const char* installDir, const std::string& name, size_t bufferSize) {
    std::string path = installDir;
    path += pathSeparator;
    path += name;
    if (path.size() + 1 > bufferSize)
        return std::nullopt;
    return path;
}
