#include "linux/PresetPlaces.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

constexpr const char* presetsBelowData = "/pyrolume/presets";
constexpr const char* defaultDataDirs = "/usr/local/share:/usr/share";

bool absolute(const std::string& directory) {
    return !directory.empty() && directory[0] == '/';
}

// The presets directory under a data directory, which may end in "/".
std::string presetsUnder(std::string dataDir) {
    while (dataDir.size() > 1 && dataDir.back() == '/')
        dataDir.pop_back();
    return (dataDir == "/" ? "" : dataDir) + presetsBelowData;
}

void addOnce(std::vector<std::string>& path, const std::string& directory) {
    if (std::find(path.begin(), path.end(), directory) == path.end())
        path.push_back(directory);
}

}  // namespace

std::vector<std::string> presetSearchPath(const DataPlaces& places) {
    std::vector<std::string> path;
    const std::string dataHome = places.xdgDataHome ? places.xdgDataHome : "";
    if (absolute(dataHome))
        addOnce(path, presetsUnder(dataHome));
    else if (places.home != nullptr && places.home[0] != '\0')
        addOnce(path, presetsUnder(std::string(places.home) + "/.local/share"));

    const std::string dataDirs =
        places.xdgDataDirs != nullptr && places.xdgDataDirs[0] != '\0' ? places.xdgDataDirs : defaultDataDirs;
    size_t start = 0;
    while (start <= dataDirs.size()) {
        const size_t end = std::min(dataDirs.find(':', start), dataDirs.size());
        const std::string dataDir = dataDirs.substr(start, end - start);
        if (absolute(dataDir))
            addOnce(path, presetsUnder(dataDir));
        start = end + 1;
    }
    if (places.installDataDir != nullptr && absolute(places.installDataDir))
        addOnce(path, presetsUnder(places.installDataDir));
    return path;
}

std::vector<std::string> presetSearchPath() {
    // Found from where the program is rather than fixed when it was built, so that an
    // installation under any prefix finds its own presets.
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    std::string installDataDir;
    if (!failed)
        installDataDir = std::filesystem::weakly_canonical(program.parent_path() / PYROLUME_DATA_FROM_PROGRAM, failed);
    return presetSearchPath(DataPlaces{std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), std::getenv("XDG_DATA_DIRS"),
                                       failed ? nullptr : installDataDir.c_str()});
}
