// 32-bit integer rules for values that callers and files may set to anything, so that
// no input makes the arithmetic undefined: a sum or difference that wraps around instead of
// overflowing, and a truncation toward zero that saturates at the ends of int32_t.
#pragma once
#include <cstdint>

constexpr int32_t wrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr int32_t wrapSubtract(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

// Toward zero as a cast would; beyond the range the nearest end, and NaN gives 0.
constexpr int32_t truncToInt32(double value) {
    if (!(value == value))
        return 0;
    if (value >= 2147483648.0)
        return INT32_MAX;
    if (value <= -2147483649.0)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}
