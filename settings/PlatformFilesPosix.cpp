#include "settings/PlatformFiles.h"
#include "settings/FilePaths.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool commitFile(FILE* file) {
    return fsync(fileno(file)) == 0;
}

bool replaceFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool fileExists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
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
