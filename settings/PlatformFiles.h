// The few file-system services that the C library doesn't give portably. One small
// implementation per platform: Win32 for the product, POSIX for native tests and tools.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

// Names (not paths) of the entries matching pattern, a path whose last part holds the
// wildcard (as in "dir\*.pyl"), in the order the file system returns them. Only plain
// files are listed: directories, hidden and system files are skipped. An unreadable
// directory lists nothing.
std::vector<std::string> listMatchingFiles(const std::string& pattern);

// Pushes a written file's data to the disk, so that a replacement made after it can't
// leave an empty file behind after a crash. false when the system reports a failure.
bool commitFile(FILE* file);

// Puts the file at from in place of the one at to (which may exist) in one step: the
// file at to is at any moment either the old one or the new one.
bool replaceFile(const std::string& from, const std::string& to);

bool fileExists(const std::string& path);

// Opens the file at path for reading in binary mode, as fopen(path, "rb") does, or
// gives nullptr. Only plain files open: a pipe or a device (which may never end, or
// keep a read waiting for data that never comes) is like a file that isn't there, and
// the opening doesn't wait for a pipe's writer.
FILE* openForReading(const std::string& path);

// Whether the two paths lead to one existing file, however differently they spell it
// (letter case where the file system ignores it, "." parts, other names of it).
bool sameFile(const std::string& a, const std::string& b);
