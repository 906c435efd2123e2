// The few file-system services that the C library doesn't give portably. One small
// implementation per platform: Win32 for the product, POSIX for native tests and tools.
// Paths are kept as PathText.h says: on Windows in UTF-8, handed to the wide functions.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Names (not paths) of the entries matching pattern, a path whose last part holds the
// wildcard (as in "dir\*.pyl"), in the order the file system returns them. Only plain
// files are listed: directories, hidden and system files are skipped. An unreadable
// directory lists nothing.
std::vector<std::string> listMatchingFiles(const std::string& pattern);

// Puts the file at from in place of the one at to (which may exist) in one step: the
// file at to is at any moment either the old one or the new one. from may be open as a
// WriterFile. Windows replaces no file that is open: there a file that someone holds
// open for a moment is asked for again, for at most about half a second.
bool replaceFile(const std::string& from, const std::string& to);

// The file that a write to path replaces: path itself, or, when path is a symbolic link
// (or a chain of them), the file the last one names, so that the write leaves the links
// in place. Under Wine, which shows a Unix link as the plain file it names, the system's
// final name of the opened file. A path that names no file yet is itself; so is a link
// to a device, a pipe or a directory, which no file may replace.
std::string fileBehindLinks(const std::string& path);

// A file that one writer creates under a name of its own and holds locked until it is
// closed. The lock is the one every writer's cleaner looks for (removeAbandonedFile): a
// byte-range lock far past any data, which readers never meet, and which Wine keeps as
// a POSIX lock, so that Windows programs of any Wine prefix and native programs on one
// disk all see it.
class WriterFile {
public:
    enum class Created { yes, nameTaken, failed };
    WriterFile() = default;
    WriterFile(const WriterFile&) = delete;
    WriterFile& operator=(const WriterFile&) = delete;
    ~WriterFile() { close(); }

    // Creates the file at path only if no file has that name, and locks it.
    Created create(const std::string& path);
    // Writes all of bytes and pushes them to the disk, so that a replacement made with
    // the file can't leave an empty one after a crash. false when the system fails.
    bool writeAll(const std::string& bytes);
    // Releases the lock and the file.
    void close();

private:
    intptr_t handle_ = -1;
};

// Removes the file at path when no writer holds it any more: it isn't locked as a
// WriterFile, and either holds bytes (a writer locks before it writes) or is older than
// a minute (a writer that has just created it may not have locked it yet). Whether it
// was removed.
bool removeAbandonedFile(const std::string& path);

uint32_t currentProcessId();

// A text in the system's single-byte code page, as the dialogs' edits give it, as a part
// of a path; and a path as such a text for a message, a character the code page lacks
// shown as "?". Both keep the text as it is outside Windows.
std::string pathPartOfText(const std::string& text);
std::string textOfPath(const std::string& path);

bool fileExists(const std::string& path);

bool removeFile(const std::string& path);

// Opens the file at path for reading in binary mode, as fopen(path, "rb") does, or
// gives nullptr. Only plain files open: a pipe or a device (which may never end, or
// keep a read waiting for data that never comes) is like a file that isn't there, and
// the opening doesn't wait for a pipe's writer.
FILE* openForReading(const std::string& path);

// Whether the two paths lead to one existing file, however differently they spell it
// (letter case where the file system ignores it, "." parts, other names of it).
bool sameFile(const std::string& a, const std::string& b);
