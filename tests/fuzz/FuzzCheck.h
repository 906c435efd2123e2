// A property every input must keep. A broken one aborts, which libFuzzer reports as a
// finding and saves the input that caused it; unlike assert it holds in every build type.
#pragma once
#include <cstdio>
#include <cstdlib>

inline void fuzzCheck(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", property);
    std::abort();
}
