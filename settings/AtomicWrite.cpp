#include "settings/AtomicWrite.h"
#include "settings/PlatformFiles.h"

#include <cstdio>

bool writeFileReplacing(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr)
        return false;
    bool complete =
        std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 && commitFile(file);
    complete = std::fclose(file) == 0 && complete;
    if (complete && replaceFile(temporary, path))
        return true;
    std::remove(temporary.c_str());
    return false;
}
