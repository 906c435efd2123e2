#include "settings/PresetFile.h"
#include "settings/AtomicWrite.h"
#include "settings/FilePaths.h"
#include "settings/PlatformFiles.h"
#include "settings/ReadLine.h"

#include <cstdio>

namespace {

constexpr size_t lineBufferSize = 256;

}  // namespace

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
    return listMatchingFiles(*pattern);
}

std::optional<std::string> readPresetText(const char* installDir, const std::string& fileName) {
    const std::optional<std::string> path = buildPath(installDir, fileName);
    if (!path)
        return std::nullopt;
    FILE* file = std::fopen(path->c_str(), "rb");
    if (file == nullptr)
        return std::nullopt;
    char firstLine[lineBufferSize];
    readLine(file, firstLine, sizeof firstLine);
    char text[presetSlotSize];
    const int32_t length = readLine(file, text, sizeof text);
    std::fclose(file);
    return std::string(text, static_cast<size_t>(length));
}

int32_t appendPresetFile(const char* installDir, const std::string& fileName, PresetLibrary& library) {
    const std::optional<std::string> text = readPresetText(installDir, fileName);
    return text ? library.append(*text) : -1;
}
