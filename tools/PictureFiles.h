// Writing a view's pictures to files. A picture is rows of 32-bit pixels (byte 0 blue,
// byte 1 green, byte 2 red, byte 3 not shown), bottom line first.
#pragma once
#include <cstdint>
#include <string>

// As the screen shows it: top line first, red, green and blue, byte 3 left out.
bool writePng(const std::string& path, const uint32_t* pixels, int width, int height);
// The pixels exactly as in memory: count 32-bit little-endian words, nothing else.
bool writeRawPixels(const std::string& path, const uint32_t* pixels, size_t count);
