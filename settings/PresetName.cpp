#include "settings/PresetName.h"
#include "settings/FilePaths.h"
#include "settings/PathText.h"
#include "settings/PlatformFiles.h"
#include "settings/PresetFile.h"

#include <optional>
#include <string_view>
#include <utility>

namespace {

PresetNameProblem formProblem(const std::string& name) {
    if (name.find_first_not_of(' ') == std::string::npos)
        return PresetNameProblem::blankName;
    for (char c : name) {
        if (std::string_view("\\/:").find(c) != std::string_view::npos)
            return PresetNameProblem::pathCharacter;
        if (c == '>')
            return PresetNameProblem::closingBracket;
        if (static_cast<unsigned char>(c) < 32 || std::string_view("<\"|?*").find(c) != std::string_view::npos)
            return PresetNameProblem::forbiddenCharacter;
    }
    if (name == "." || name == "..")
        return PresetNameProblem::relativeName;
    if (isDeviceName(name))
        return PresetNameProblem::deviceName;
    return PresetNameProblem::none;
}

}  // namespace

CheckedPresetName checkPresetFileName(const char* installDir, const std::string& pathPart) {
    if (const PresetNameProblem problem = formProblem(pathPart); problem != PresetNameProblem::none)
        return {problem, {}, {}};
    std::string fileName = pathPart + presetFileExtension;
    std::optional<std::string> path = buildPath(installDir, fileName);
    if (!path || utf16FromPath(*path).size() + 1 > savedPresetPathSize)
        return {PresetNameProblem::pathTooLong, {}, {}};
    return {PresetNameProblem::none, std::move(fileName), std::move(*path)};
}

CheckedPresetName checkPresetName(const char* installDir, const std::string& name, const std::string& parameterString) {
    if (const PresetNameProblem problem = formProblem(name); problem != PresetNameProblem::none)
        return {problem, {}, {}};
    CheckedPresetName checked = checkPresetFileName(installDir, pathPartOfText(name));
    if (checked.problem == PresetNameProblem::none && !fitsPresetSlot(savedPresetText(name, parameterString).size()))
        return {PresetNameProblem::textTooLong, {}, {}};
    return checked;
}
