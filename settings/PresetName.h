// Whether a preset name can become the name of its preset file and its list entry. The
// save flow asks, and gets either the path to save to or the reason it tells the user
// why a name is refused. Blanks, dots and bytes above 127 are all fine, but not a name
// of blanks alone.
#pragma once
#include <string>

enum class PresetNameProblem {
    none,
    blankName,           // empty or only blanks: an entry that shows nothing, the file ".pyl" hidden from the scan
    pathCharacter,       // "\", "/" or ":" would place the file in another directory or drive
    closingBracket,      // ">" would end the name inside the preset text and shift its numbers
    relativeName,        // "." and ".." name directories, not presets
    forbiddenCharacter,  // a control character or one of < " | ? *, which file names can't hold
    deviceName,          // CON, PRN, AUX, NUL, COM1..9, LPT1..9, alone or before a dot: a device, not a file
    pathTooLong,         // the preset file's path wouldn't fit its 256-byte buffer
    textTooLong,         // the preset text with its two line feeds wouldn't fit a library slot
};

// What the save flow learns of a name: the first problem found, or none and the path the
// preset is saved to.
struct CheckedPresetName {
    PresetNameProblem problem;
    // When problem is none: the name of the preset file (name + ".pyl", name being a text
    // of the code page that pathPartOfText makes a path's part), and installDir +
    // separator + that file name.
    std::string fileName;
    std::string path;
};

// The rules for the preset file pathPart + ".pyl" in installDir alone, all but the slot
// limit, for a name in the form a path holds it (a preset file passed on keeps its own).
CheckedPresetName checkPresetFileName(const char* installDir, const std::string& pathPart);

// parameterString is the text that will follow the name in the preset text (the slot
// limit counts both). The path's limit counts the characters the system holds, so a
// name of the code page's letters reaches it as soon as one of plain letters.
CheckedPresetName checkPresetName(const char* installDir, const std::string& name, const std::string& parameterString);
