// The one place that turns the installation directory and a file's own name into a path.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

// Windows paths join with "\"; the native build (tests and tools) joins with "/" so the
// same files can be made and read on the host.
#ifdef _WIN32
constexpr char pathSeparator = '\\';
#else
constexpr char pathSeparator = '/';
#endif

constexpr size_t installDirSize = 1024;      // installDir buffer, zero byte included
constexpr size_t pathBufferSize = 1024;      // a path to read or write, zero byte included
constexpr size_t savedPresetPathSize = 256;  // the path of a preset file being saved

constexpr const char* settingsFileName = "PyroLum.cfg";
constexpr const char* helpPageName = "Pyrolume.html";
constexpr const char* presetFileExtension = ".pyl";
constexpr const char* presetFilePattern = "*.pyl";

// Whether Windows takes a file of this name for a device rather than a file: CON, PRN,
// AUX, NUL, COM1 to COM9 and LPT1 to LPT9, in any case, alone or before a dot (with any
// extension), blanks before that dot included, as "nul.pyl" or "Con .x".
bool isDeviceName(const std::string& fileName);

// installDir + separator + name, exactly: no separator is added or removed beyond that
// one, and an empty installDir gives a path at the root. Returns nothing when the path
// with its zero byte wouldn't fit bufferSize bytes: a path is refused, never cut short
// into the name of some other file.
std::optional<std::string> buildPath(const char* installDir, const std::string& name,
                                     size_t bufferSize = pathBufferSize);
