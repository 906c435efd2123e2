#include "render/PresetTextCheck.h"

#include <cstdint>

#include "render/PresetParams.h"

namespace {

constexpr int valueCount = 15;

// One number and its ".", from text[at]; moves at past them. false when they aren't
// there or the number doesn't fit 32 bits.
bool readValue(std::string_view text, size_t& at) {
    const bool negative = at < text.size() && text[at] == '-';
    if (negative)
        ++at;
    const size_t first = at;
    int64_t magnitude = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        magnitude = magnitude * 10 + (text[at] - '0');
        if (magnitude > int64_t{INT32_MAX} + (negative ? 1 : 0))
            return false;
        ++at;
    }
    if (at == first || at == text.size() || text[at] != '.')
        return false;
    ++at;
    return true;
}

}  // namespace

bool isPresetText(std::string_view text) {
    const size_t end = text.find_last_not_of("\r\n");
    if (end == std::string_view::npos)
        return false;
    text = text.substr(0, end + 1);
    // With the line feed a preset file's line 2 ends in, and its zero byte.
    if (!fitsPresetSlot(text.size() + 1) || text.front() != '<')
        return false;
    const size_t close = text.find('>');
    if (close == std::string_view::npos)
        return false;
    for (size_t i = 1; i < close; ++i) {
        if (static_cast<unsigned char>(text[i]) < 32 || text[i] == 127)
            return false;
    }
    size_t at = close + 1;
    for (int value = 0; value < valueCount; ++value) {
        if (!readValue(text, at))
            return false;
    }
    return at == text.size();
}
