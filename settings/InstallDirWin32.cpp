#include "settings/InstallDir.h"

#include <algorithm>
#include <cstring>
#include <vector>
#include <windows.h>

static_assert(pathBufferSize <= installDirSize,
              "a directory cut to fill installDir must leave no room in a path for a file's name");

void lookupInstallDir(char (&installDir)[installDirSize]) {
    installDir[0] = '\0';
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Quillmark\\Pyrolume", 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return;
    DWORD type = 0;
    DWORD size = 0;
    LONG status = RegQueryValueExA(key, "InstallDir", nullptr, &type, nullptr, &size);
    // One byte more, in case the stored string lacks its zero byte.
    std::vector<char> value(size + 1, '\0');
    if (status == ERROR_SUCCESS)
        status = RegQueryValueExA(key, "InstallDir", nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
        return;
    const size_t length = std::min(std::strlen(value.data()), installDirSize - 1);
    std::memcpy(installDir, value.data(), length);
    installDir[length] = '\0';
}
