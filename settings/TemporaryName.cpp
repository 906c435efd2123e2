/*
 * Builds and recognises the names of temporary files. Both functions rest on the same constants,
 * and the tail after the file name has a fixed length of 2 + 26 + 4 = 32 characters, so the check
 * can work from the end of the name without knowing the file name.
 */
#include "settings/TemporaryName.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view start = ".~";
constexpr std::string_view end = ".tmp";
constexpr size_t partDigits = 8;
// "XXXXXXXX-XXXXXXXX-XXXXXXXX"
constexpr size_t partsLength = 3 * partDigits + 2;

}  // namespace

std::string temporaryName(const std::string& fileName, uint32_t writer, uint32_t count, uint32_t random) {
    char parts[partsLength + 1];
    std::snprintf(parts, sizeof parts, "%08X-%08X-%08X", static_cast<unsigned>(writer), static_cast<unsigned>(count),
                  static_cast<unsigned>(random));
    return fileName + std::string(start) + parts + std::string(end);
}

bool isTemporaryName(const std::string& name) {
    const size_t length = start.size() + partsLength + end.size();
    // A name of just 32 characters has no file name before the tail and is refused too.
    if (name.size() <= length)
        return false;
    const std::string_view tail = std::string_view(name).substr(name.size() - length);
    if (tail.substr(0, start.size()) != start || tail.substr(tail.size() - end.size()) != end)
        return false;
    const std::string_view parts = tail.substr(start.size(), partsLength);
    for (size_t k = 0; k < parts.size(); ++k) {
        // Positions 8 and 17 of the 26 must be dashes; the digits must be upper case, as %08X
        // writes them.
        const bool dash = k % (partDigits + 1) == partDigits;
        const auto c = static_cast<unsigned char>(parts[k]);
        if (dash ? c != '-' : !(std::isdigit(c) || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}
