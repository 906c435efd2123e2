// The installation directory, as the installer recorded it in the registry
// (HKEY_CURRENT_USER, "Software\Quillmark\Pyrolume", value InstallDir). Only read:
// the key is never created and nothing is written. Windows only; native tools take
// the directory as an argument.
#pragma once
#ifdef _WIN32
#include "settings/FilePaths.h"

// Fills installDir with the stored directory, zero-terminated, in the form the program
// keeps paths in (PathText.h), so that it may hold any character. It stays empty without
// the key or the value, and for a value that isn't a string. A value too long for it is
// kept cut to its first 1023 bytes: no path built from that fits a path buffer,
// so nothing is read or written for such a directory, neither in some shorter
// directory nor at the drive's root, where an empty one leads.
void lookupInstallDir(char (&installDir)[installDirSize]);
#endif
