// The one line reader of the program's text files (settings file, preset files).
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

// Reads one line, its line feed included, into buffer and ends it with a zero byte.
// Returns the number of bytes stored before the zero byte, or -1 (storing nothing) when
// there is no file or no room even for the zero byte.
//
// It never writes more than bufferSize bytes and always stops:
// - at the end of the file: what was read so far is the line, without a line feed
//   (0 when nothing was left);
// - when the buffer is full: the line ends there, bufferSize - 1 bytes without its line
//   feed, and the rest of it is skipped up to and including its line feed, so the next
//   read starts at the next line and a too-long line can't shift what follows it.
int32_t readLine(FILE* file, char* buffer, size_t bufferSize);
