#include "settings/PresetImport.h"

#include <cctype>
#include <cstdio>
#include <optional>

#include "render/PresetTextCheck.h"
#include "settings/AtomicWrite.h"
#include "settings/FilePaths.h"
#include "settings/PlatformFiles.h"
#include "settings/ReadLine.h"

namespace {

// Far more than any preset file, with all the lines that people add for people.
constexpr size_t largestPresetFile = 64 * 1024;

#ifdef _WIN32
constexpr const char* pathParts = "\\/:";
#else
constexpr const char* pathParts = "/";
#endif

// All the bytes of the plain file at path, or nothing when it doesn't open or is larger
// than a preset file can be.
std::optional<std::string> readSmallFile(const std::string& path) {
    FILE* file = openForReading(path);
    if (file == nullptr)
        return std::nullopt;
    std::string bytes(largestPresetFile + 1, '\0');
    const size_t length = std::fread(&bytes[0], 1, bytes.size(), file);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed || length > largestPresetFile)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

// Line 2 of a preset file's bytes with its line feed, as the dialog's scan will put it
// into a slot, when it is a preset text; nothing otherwise. A first line that the line
// reader couldn't read whole would hide line 2 from the scan.
std::optional<std::string> presetLineOf(const std::string& bytes) {
    const size_t firstEnd = bytes.find('\n');
    if (firstEnd == std::string::npos || firstEnd >= lineBufferSize)
        return std::nullopt;
    const size_t secondEnd = bytes.find('\n', firstEnd + 1);
    const std::string line =
        bytes.substr(firstEnd + 1, secondEnd == std::string::npos ? std::string::npos : secondEnd - firstEnd);
    if (line.find('\0') != std::string::npos || !isPresetText(line))
        return std::nullopt;
    return line;
}

bool namedAsPresetFile(const std::string& fileName) {
    const std::string extension = presetFileExtension;
    if (fileName.size() < extension.size())
        return false;
    for (size_t i = 0; i < extension.size(); ++i) {
        const char c = fileName[fileName.size() - extension.size() + i];
        if (std::tolower(static_cast<unsigned char>(c)) != extension[i])
            return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> readPassedOnPresetText(const std::string& path) {
    const std::optional<std::string> bytes = readSmallFile(path);
    return bytes ? presetLineOf(*bytes) : std::nullopt;
}

std::string fileNameOf(const std::string& path) {
    const size_t last = path.find_last_of(pathParts);
    return last == std::string::npos ? path : path.substr(last + 1);
}

PresetCatalog::Stored importPresetFile(const char* installDir, const std::string& source, PresetCatalog& catalog,
                                       PresetLibrary& library, PresetImportPrompts& prompts) {
    const PresetCatalog::Stored nothing{-1, false};
    const std::string fileName = fileNameOf(source);
    const std::optional<std::string> bytes = namedAsPresetFile(fileName) ? readSmallFile(source) : std::nullopt;
    const std::optional<std::string> text = bytes ? presetLineOf(*bytes) : std::nullopt;
    if (!text) {
        prompts.tellNotPreset(source);
        return nothing;
    }
    const std::string name = fileName.substr(0, fileName.size() - std::string(presetFileExtension).size());
    const CheckedPresetName checked = checkPresetFileName(installDir, name);
    if (checked.problem != PresetNameProblem::none) {
        prompts.tellUnfitFileName(fileName, checked.problem);
        return nothing;
    }
    // The same file, or one of the same bytes, is there already: only found.
    const bool there = fileExists(checked.path);
    const bool same = there && (sameFile(source, checked.path) || readSmallFile(checked.path) == bytes);
    if (same) {
        if (const int32_t known = catalog.slotOfFile(checked.path); known != -1)
            return {known, false};
    }
    if (library.usedSlots() >= presetSlotCount) {
        prompts.tellLibraryFull();
        return nothing;
    }
    if (there && !same && prompts.askOverwrite(checked.path) != OverwriteAnswer::yes)
        return nothing;
    if (!same && !writeFileReplacing(checked.path, *bytes)) {
        prompts.tellUnwritten(checked.path);
        return nothing;
    }
    return catalog.store(checked.fileName, *text, library);
}
