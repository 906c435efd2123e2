#include "tests/fuzz/FuzzBytes.h"

#include <cstring>

uint8_t FuzzBytes::byte() {
    return empty() ? 0 : *next_++;
}

int16_t FuzzBytes::int16() {
    const uint16_t low = byte();
    return static_cast<int16_t>(low | static_cast<uint16_t>(byte()) << 8);
}

int32_t FuzzBytes::int32() {
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8)
        value |= static_cast<uint32_t>(byte()) << shift;
    return static_cast<int32_t>(value);
}

float FuzzBytes::float32() {
    const uint32_t bits = static_cast<uint32_t>(int32());
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string FuzzBytes::rest() {
    std::string bytes(reinterpret_cast<const char*>(next_), static_cast<size_t>(end_ - next_));
    next_ = end_;
    return bytes;
}
