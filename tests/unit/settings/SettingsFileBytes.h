// Settings files assembled byte by byte, independently of the writer, so tests can
// hand the readers exact, damaged or unusual files.
#pragma once
#include <cstdint>
#include <string>

constexpr const char* standardHead = "^Z Pyrolume config file.\nVersion1\n";

// The five fields as 32-bit little-endian integers, then 1020 reserved bytes, each
// reservedFill + its index (wrapping).
std::string recordBytes(int32_t modeIndex, int32_t interlaced, int32_t randomPreset, int32_t presetIndex,
                        int32_t presetCount, unsigned reservedFill = 0, unsigned reservedStep = 0);

// A 255-byte library slot: text, its zero byte, then filler bytes.
std::string slotBytes(const std::string& text, char filler = '\0');
