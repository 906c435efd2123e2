// A float's whole part, as a cast gives it, without a cast where a cast is slow. The x87
// unit, which the 32-bit Windows build computes on, converts toward zero only after
// switching its rounding mode and back, and each switch stalls it: the engine truncates
// every drawn particle's position every step, where that was most of the saver's time.
// There the whole part comes from the float's bits, in integer arithmetic; where floats
// are computed as floats (SSE, arm64) the cast is one instruction, faster than that.
#pragma once
#include <cfloat>
#include <cstdint>
#include <cstring>

// The same as static_cast<int32_t>(value) for 1 <= value < 2^24.
inline int32_t wholePartOf(float value) {
#if FLT_EVAL_METHOD == 0
    return static_cast<int32_t>(value);
#else
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int32_t exponent = static_cast<int32_t>(bits >> 23) - 127;  // 0 .. 23
    return static_cast<int32_t>(((bits & 0x007FFFFFu) | 0x00800000u) >> (23 - exponent));
#endif
}
