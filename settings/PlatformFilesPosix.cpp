#include "settings/PlatformFiles.h"
#include "settings/FilePaths.h"

#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The byte that WriterFile locks, the one Wine locks for LockFileEx at offset 2^40.
constexpr off_t writerLockOffset = off_t{1} << 40;

// Open-file-description locks: unlike classic POSIX locks, two descriptors of one
// process conflict, and closing one descriptor doesn't drop a lock taken through
// another, so two writers in one process (or a cleaner beside them) keep apart. Wine's
// classic locks and these conflict with each other.
bool lockWriterByte(int descriptor) {
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = writerLockOffset;
    lock.l_len = 1;
    return fcntl(descriptor, F_OFD_SETLK, &lock) == 0;
}

}  // namespace

std::vector<std::string> listMatchingFiles(const std::string& pattern) {
    std::vector<std::string> names;
    const size_t cut = pattern.rfind(pathSeparator);
    if (cut == std::string::npos)
        return names;
    const std::string directory = cut == 0 ? std::string(1, pathSeparator) : pattern.substr(0, cut);
    const std::string wildcard = pattern.substr(cut + 1);
    DIR* dir = opendir(directory.c_str());
    if (dir == nullptr)
        return names;
    while (const dirent* entry = readdir(dir)) {
        // Windows matches names without regard to case; do the same so both builds list alike.
        if (fnmatch(wildcard.c_str(), entry->d_name, FNM_CASEFOLD) != 0)
            continue;
        struct stat info;
        const std::string path = directory + pathSeparator + entry->d_name;
        // POSIX has no hidden or system attribute; anything but a plain file (directory,
        // device, socket) is what such files stand for here.
        if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            names.push_back(entry->d_name);
    }
    closedir(dir);
    return names;
}

bool replaceFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

std::string fileBehindLinks(const std::string& path) {
    std::string file = path;
    // As many links as the system itself follows in one path.
    for (int hop = 0; hop < 40; ++hop) {
        char target[PATH_MAX];
        const ssize_t length = readlink(file.c_str(), target, sizeof target);
        if (length <= 0 || static_cast<size_t>(length) == sizeof target)
            break;
        const std::string named(target, static_cast<size_t>(length));
        // A relative link names a file beside the link.
        const size_t cut = file.rfind(pathSeparator);
        file = named.front() == pathSeparator || cut == std::string::npos ? named : file.substr(0, cut + 1) + named;
    }
    // A device, a pipe or a directory is no file to replace: the write replaces the link.
    struct stat info;
    return lstat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode) ? path : file;
}

WriterFile::Created WriterFile::create(const std::string& path) {
    close();
    // As open as fopen makes a file: the user's umask decides.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor == -1)
        return errno == EEXIST ? Created::nameTaken : Created::failed;
    if (!lockWriterByte(descriptor)) {
        ::close(descriptor);
        unlink(path.c_str());
        return Created::failed;
    }
    handle_ = descriptor;
    return Created::yes;
}

bool WriterFile::writeAll(const std::string& bytes) {
    const int descriptor = static_cast<int>(handle_);
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t written = write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<size_t>(written);
    }
    return fsync(descriptor) == 0;
}

void WriterFile::close() {
    if (handle_ != -1)
        ::close(static_cast<int>(handle_));
    handle_ = -1;
}

bool removeAbandonedFile(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor == -1)
        return false;
    struct stat opened, named;
    const bool abandoned = fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode) &&
                           (opened.st_size > 0 || std::time(nullptr) - opened.st_mtime > 60) &&
                           lockWriterByte(descriptor);
    // Held locked, the file can't be taken up by a writer; it is removed only if the name
    // still leads to it.
    const bool removed = abandoned && lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
                         named.st_ino == opened.st_ino && unlink(path.c_str()) == 0;
    ::close(descriptor);
    return removed;
}

uint32_t currentProcessId() {
    return static_cast<uint32_t>(getpid());
}

std::string pathPartOfText(const std::string& text) {
    return text;
}

std::string textOfPath(const std::string& path) {
    return path;
}

bool fileExists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

bool removeFile(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

FILE* openForReading(const std::string& path) {
    // Without O_NONBLOCK, opening a named pipe waits for a writer.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor == -1)
        return nullptr;
    struct stat info;
    FILE* file = fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) ? fdopen(descriptor, "rb") : nullptr;
    if (file == nullptr)
        close(descriptor);
    return file;
}

bool sameFile(const std::string& a, const std::string& b) {
    struct stat first, second;
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}
