// Opens a file as Explorer does with a file type registered for the current user: the
// file's extension names a type under HKCU\Software\Classes, whose open verb's command
// runs with "%1" replaced by the file's path. (Wine 8's own ShellExecute reads only the
// machine's classes, so "wine start" doesn't find a per-user type.) Paths keep every
// character, also those the code page lacks.
//
//   shell-open [--wait] <path>
//
// Exit code 0 when the command was started (with --wait: once it has ended, with its
// exit code), 1 when the type or its command isn't registered or the command can't
// start, 2 on bad use.
#include <windows.h>
#include <shellapi.h>
#include <cstdio>
#include <string>

namespace {

// The default value of a key under the current user's classes, or empty.
std::wstring classesValue(const std::wstring& key) {
    wchar_t value[2048] = {};
    DWORD size = sizeof value - sizeof value[0];
    const std::wstring path = L"Software\\Classes\\" + key;
    if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
        return {};
    return value;
}

}  // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    const bool wait = argc == 3 && std::wstring(argv[1]) == L"--wait";
    if (argc != 2 && !wait) {
        std::fprintf(stderr, "usage: shell-open [--wait] <path>\n");
        return 2;
    }
    const std::wstring file = argv[argc - 1];
    const size_t dot = file.find_last_of(L'.');
    const std::wstring type = dot == std::wstring::npos ? std::wstring() : classesValue(file.substr(dot));
    std::wstring command = type.empty() ? std::wstring() : classesValue(type + L"\\shell\\open\\command");
    const size_t placeholder = command.find(L"%1");
    if (placeholder == std::wstring::npos)
        return 1;
    command.replace(placeholder, 2, file);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 1;
    CloseHandle(process.hThread);
    DWORD code = 0;
    if (wait) {
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &code);
    }
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}
