#include "settings/InstallDir.h"

#include "settings/PathText.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

static_assert(pathBufferSize <= installDirSize,
              "a directory cut to fill installDir must leave no room in a path for a file's name");

void lookupInstallDir(char (&installDir)[installDirSize]) {
    installDir[0] = '\0';
    HKEY key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Quillmark\\Pyrolume", 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return;
    DWORD type = 0;
    DWORD size = 0;
    LONG status = RegQueryValueExW(key, L"InstallDir", nullptr, &type, nullptr, &size);
    // One character more, in case the stored string lacks its zero.
    std::vector<wchar_t> value(size / sizeof(wchar_t) + 1, L'\0');
    if (status == ERROR_SUCCESS)
        status = RegQueryValueExW(key, L"InstallDir", nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
        return;
    // Any directory the system can name, whatever the code page (PathText.h).
    const std::wstring_view units(value.data());
    const std::string path = pathFromUtf16(std::u16string(units.begin(), units.end()));
    const size_t length = std::min(path.size(), installDirSize - 1);
    std::memcpy(installDir, path.data(), length);
    installDir[length] = '\0';
}
