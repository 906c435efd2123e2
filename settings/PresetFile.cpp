#include "settings/PresetFile.h"
#include "settings/AtomicWrite.h"
#include "settings/FilePaths.h"
#include "settings/PlatformFiles.h"
#include "settings/ReadLine.h"

#include <algorithm>
#include <cstdio>

std::string savedPresetText(const std::string& name, const std::string& parameterString) {
    return "<" + name + ">" + parameterString + "\n\n";
}

bool writePresetFile(const std::string& path, const std::string& name, const std::string& parameterString,
                     const std::string& author, const std::string& email) {
    const std::string bytes = "Pyrolume preset.Version 1.0\n" + savedPresetText(name, parameterString) +
                              "Author: " + author + "\n" + "Authors email: " + email + "\n\n" +
                              "Check for upgrade at Quillmark https://pyrolume.example.org/\n" +
                              "Massaraksh i Massaraksh...\n";
    return writeFileReplacing(path, bytes);
}

std::vector<std::string> listPresetFiles(const char* installDir) {
    const std::optional<std::string> pattern = buildPath(installDir, presetFilePattern);
    if (!pattern)
        return {};
    std::vector<std::string> files = listMatchingFiles(*pattern);
    // Opening one would open the device: nothing to read, or no end to it.
    files.erase(std::remove_if(files.begin(), files.end(), isDeviceName), files.end());
    return files;
}

std::optional<std::string> readPresetText(const char* installDir, const std::string& fileName) {
    const std::optional<std::string> path = buildPath(installDir, fileName);
    if (!path)
        return std::nullopt;
    FILE* file = openForReading(*path);
    if (file == nullptr)
        return std::nullopt;
    char firstLine[lineBufferSize];
    std::optional<std::string> text;
    // Past a first line that runs on there is no second line to find. Only its first
    // bytes count of a second line that runs on, as a slot holds them.
    if (readLine(file, firstLine, sizeof firstLine) != lineRunsOn) {
        char slot[presetSlotSize];
        const int32_t length = readLine(file, slot, sizeof slot);
        text = std::string(slot, length == lineRunsOn ? sizeof slot - 1 : static_cast<size_t>(length));
    }
    std::fclose(file);
    return text;
}

int32_t appendPresetFile(const char* installDir, const std::string& fileName, PresetLibrary& library) {
    const std::optional<std::string> text = readPresetText(installDir, fileName);
    return text ? library.append(*text) : -1;
}
