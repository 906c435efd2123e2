#include "settings/FilePaths.h"

#include <cctype>

bool isDeviceName(const std::string& fileName) {
    // The system takes the part before the first dot, blanks at its end dropped, for the
    // device.
    std::string base = fileName.substr(0, fileName.find('.'));
    base.erase(base.find_last_not_of(' ') + 1);
    for (char& c : base)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL")
        return true;
    return base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) && base[3] >= '1' &&
           base[3] <= '9';
}

std::optional<std::string> buildPath(const char* installDir, const std::string& name, size_t bufferSize) {
    std::string path = installDir;
    path += pathSeparator;
    path += name;
    if (path.size() + 1 > bufferSize)
        return std::nullopt;
    return path;
}
