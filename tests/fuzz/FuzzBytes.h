// Structured values taken one after another from a fuzzer's input. Once the input is
// used up every value reads as 0, so a target never needs to count bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class FuzzBytes {
public:
    FuzzBytes(const uint8_t* data, size_t size) : next_(data), end_(data + size) {}

    bool empty() const { return next_ == end_; }
    uint8_t byte();
    int16_t int16();
    int32_t int32();
    float float32();  // any bit pattern: NaN, infinities and denormals included
    // Everything not taken yet, zero bytes included.
    std::string rest();

private:
    const uint8_t* next_;
    const uint8_t* end_;
};
