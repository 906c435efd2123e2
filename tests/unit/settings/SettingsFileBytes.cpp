#include "tests/unit/settings/SettingsFileBytes.h"

namespace {

void appendLittleEndian(std::string& bytes, int32_t value) {
    const uint32_t bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((bits >> shift) & 0xFF);
}

}  // namespace

std::string recordBytes(int32_t modeIndex, int32_t interlaced, int32_t randomPreset, int32_t presetIndex,
                        int32_t presetCount, unsigned reservedFill, unsigned reservedStep) {
    std::string bytes;
    for (int32_t field : {modeIndex, interlaced, randomPreset, presetIndex, presetCount})
        appendLittleEndian(bytes, field);
    for (unsigned i = 0; i < 1020; ++i)
        bytes += static_cast<char>((reservedFill + i * reservedStep) & 0xFF);
    return bytes;
}

std::string slotBytes(const std::string& text, char filler) {
    std::string slot = text;
    slot += '\0';
    slot.resize(255, filler);
    return slot;
}
