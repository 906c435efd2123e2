// The installation directory, as the installer recorded it in the registry
// (HKEY_CURRENT_USER, "Software\Quillmark\Pyrolume", value InstallDir). Only read:
// the key is never created and nothing is written. Windows only; native tools take
// the directory as an argument.
#pragma once
#ifdef _WIN32
#include "settings/FilePaths.h"

// Fills installDir with the stored directory, zero-terminated. It stays empty without
// the key or the value, for a value that isn't a string, and for one of 1024 bytes or
// more, which would not fit and is not cut short into another directory's name.
void lookupInstallDir(char (&installDir)[installDirSize]);
#endif
