#include "settings/PresetCatalog.h"

#include <algorithm>
#include <cctype>

#include "settings/FilePaths.h"
#include "settings/PlatformFiles.h"
#include "settings/PresetFile.h"

namespace {

bool listedBefore(const std::string& a, const std::string& b) {
    const auto upper = [](char c) { return std::toupper(static_cast<unsigned char>(c)); };
    const auto caseless = [&](char x, char y) { return upper(x) < upper(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), caseless))
        return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), caseless))
        return false;
    return a < b;
}

std::string_view withoutLineEnds(std::string_view text) {
    const size_t end = text.find_last_not_of("\r\n");
    return text.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

}  // namespace

std::vector<std::string> presetFilesInOrder(const std::string& directory) {
    std::vector<std::string> files = listPresetFiles(directory.c_str());
    std::sort(files.begin(), files.end(), listedBefore);
    return files;
}

void PresetCatalog::scan(const std::vector<std::string>& directories_, PresetLibrary& library,
                         const std::function<void(int32_t)>& filled) {
    directories = directories_;
    entries.clear();
    library.clear();
    std::vector<std::string> taken;
    for (size_t d = 0; d < directories.size(); ++d) {
        for (const std::string& file : presetFilesInOrder(directories[d])) {
            if (library.usedSlots() >= presetSlotCount)
                return;
            if (std::find(taken.begin(), taken.end(), file) != taken.end())
                continue;
            taken.push_back(file);
            const int32_t slot = appendPresetFile(directories[d].c_str(), file, library);
            if (slot == -1)
                continue;
            entries.push_back({d, file});
            if (filled)
                filled(slot);
        }
    }
}

std::optional<std::string> PresetCatalog::pathOf(const Entry& entry) const {
    return buildPath(directories[entry.directory].c_str(), entry.fileName);
}

int32_t PresetCatalog::slotOfFile(const std::string& path) const {
    for (size_t k = 0; k < entries.size(); ++k) {
        const std::optional<std::string> entryPath = pathOf(entries[k]);
        if (entryPath && sameFile(*entryPath, path))
            return static_cast<int32_t>(k);
    }
    return -1;
}

PresetCatalog::Stored PresetCatalog::store(const std::string& fileName, std::string_view text, PresetLibrary& library) {
    // A file of the first of several directories would also hide one of the same name
    // in a later one, whose slot the next scan drops; no catalog of several stores.
    if (directories.size() != 1)
        return {-1, false};
    const std::optional<std::string> path = buildPath(directories.front().c_str(), fileName);
    const int32_t known = path ? slotOfFile(*path) : -1;
    if (known != -1)
        return {library.replace(known, text) ? known : -1, false};

    const auto later = std::find_if(entries.begin(), entries.end(),
                                    [&](const Entry& entry) { return listedBefore(fileName, entry.fileName); });
    const int32_t slot = static_cast<int32_t>(later - entries.begin());
    if (!library.insert(slot, text))
        return {-1, false};
    entries.insert(later, {0, fileName});
    return {slot, true};
}

int32_t slotOfStoredPreset(const PresetLibrary& library, int32_t storedIndex,
                           const std::optional<std::string>& storedText) {
    if (!storedText)
        return storedIndex;
    const std::string_view wanted = withoutLineEnds(*storedText);
    const int32_t slots = library.usedSlots();
    const auto holdsIt = [&](int32_t k) { return withoutLineEnds(library.slot(k)) == wanted; };
    if (storedIndex >= 0 && storedIndex < slots && holdsIt(storedIndex))
        return storedIndex;
    for (int32_t k = 0; k < slots; ++k) {
        if (holdsIt(k))
            return k;
    }
    const std::string name = presetListName(*storedText);
    for (int32_t k = 0; k < slots; ++k) {
        if (library.slotName(k) == name)
            return k;
    }
    return -1;
}
