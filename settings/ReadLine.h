// The one line reader of the program's text files (settings file, preset files).
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

// A line buffer of the program's files: a sound line, its line feed included, fits it
// with its zero byte.
constexpr size_t lineBufferSize = 256;

// How far past a full buffer readLine looks for the end of an over-long line. A sound
// file has no line that long: one that runs on further is damage, and so is all that
// follows it, since where its next line starts is unknown.
constexpr size_t lineSkipLimit = lineBufferSize;

// readLine's result for a line that ran on past lineSkipLimit without a line feed: the
// buffer holds its first bufferSize - 1 bytes, and the file is no use any more.
constexpr int32_t lineRunsOn = -2;

// Reads one line, its line feed included, into buffer and ends it with a zero byte.
// Returns the number of bytes stored before the zero byte, or -1 (storing nothing) when
// there is no file or no room even for the zero byte.
//
// It never writes more than bufferSize bytes, never reads more than bufferSize - 1 +
// lineSkipLimit bytes, and stops:
// - at the end of the file (or a read that fails): what was read so far is the line,
//   without a line feed (0 when nothing was left);
// - when the buffer is full: the line ends there, bufferSize - 1 bytes without its line
//   feed, and the rest of it is skipped up to and including its line feed, so the next
//   read starts at the next line and a too-long line can't shift what follows it; but
//   when no line feed (or end) comes within lineSkipLimit bytes, the result is
//   lineRunsOn.
int32_t readLine(FILE* file, char* buffer, size_t bufferSize);
