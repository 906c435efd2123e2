#include "settings/AtomicWrite.h"
#include "settings/FilePaths.h"
#include "settings/PlatformFiles.h"
#include "settings/TemporaryName.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

namespace {

// Different for every call of every process, as far as a cheap draw goes: the clock's
// finest ticks, the count and the place of this process's memory, stirred.
uint32_t randomPart(uint32_t count) {
    uint64_t x = static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    x ^= reinterpret_cast<uintptr_t>(&count) + (uint64_t{count} << 32);
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return static_cast<uint32_t>(x);
}

void removeAbandonedTemporaries(const std::string& directory) {
    const std::optional<std::string> pattern = buildPath(directory.c_str(), temporaryNamePattern);
    if (!pattern)
        return;
    for (const std::string& name : listMatchingFiles(*pattern)) {
        if (isTemporaryName(name))
            removeAbandonedFile(directory + pathSeparator + name);
    }
}

}  // namespace

bool writeFileReplacing(const std::string& path, const std::string& bytes) {
    static std::atomic<uint32_t> names{0};
    const std::string target = fileBehindLinks(path);
    const size_t cut = target.rfind(pathSeparator);
    if (cut == std::string::npos)
        return false;
    const std::string directory = target.substr(0, cut);
    removeAbandonedTemporaries(directory);

    WriterFile file;
    std::string temporary;
    WriterFile::Created created = WriterFile::Created::nameTaken;
    for (int draw = 0; draw < 100 && created == WriterFile::Created::nameTaken; ++draw) {
        const uint32_t count = names++;
        temporary = directory + pathSeparator +
                    temporaryName(target.substr(cut + 1), currentProcessId(), count, randomPart(count));
        created = file.create(temporary);
    }
    if (created != WriterFile::Created::yes)
        return false;
    // Put in place while still locked, so that no cleaner takes the complete file for one
    // whose writer is gone.
    const bool replaced = file.writeAll(bytes) && replaceFile(temporary, target);
    file.close();
    if (!replaced)
        removeFile(temporary);
    return replaced;
}
