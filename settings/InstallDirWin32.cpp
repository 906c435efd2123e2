#include "settings/InstallDir.h"

#include <cstring>
#include <windows.h>

void lookupInstallDir(char (&installDir)[installDirSize]) {
    installDir[0] = '\0';
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Quillmark\\Pyrolume", 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return;
    char value[installDirSize];
    DWORD type = 0;
    DWORD size = sizeof value;
    const LONG status = RegQueryValueExA(key, "InstallDir", nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
        return;
    // A stored string need not carry its zero byte; one that fills the buffer without it
    // is too long.
    if (size > 0 && value[size - 1] == '\0')
        --size;
    if (size >= sizeof value)
        return;
    value[size] = '\0';
    std::memcpy(installDir, value, size + 1);
}
