// Opens a file as Explorer does with a file type registered for the current user: the
// file's extension names a type under HKCU\Software\Classes, whose open verb's command
// runs with "%1" replaced by the file's path. (Wine 8's own ShellExecute reads only the
// machine's classes, so "wine start" doesn't find a per-user type.)
//
//   shell-open [--wait] <path>
//
// Exit code 0 when the command was started (with --wait: once it has ended, with its
// exit code), 1 when the type or its command isn't registered or the command can't
// start, 2 on bad use.
#include <windows.h>
#include <cstdio>
#include <string>

namespace {

// The default value of a key under the current user's classes, or empty.
std::string classesValue(const std::string& key) {
    char value[2048] = {};
    DWORD size = sizeof value - 1;
    const std::string path = "Software\\Classes\\" + key;
    if (RegGetValueA(HKEY_CURRENT_USER, path.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
        return {};
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    const bool wait = argc == 3 && std::string(argv[1]) == "--wait";
    if (argc != 2 && !wait) {
        std::fprintf(stderr, "usage: shell-open [--wait] <path>\n");
        return 2;
    }
    const std::string file = argv[argc - 1];
    const size_t dot = file.find_last_of('.');
    const std::string type = dot == std::string::npos ? std::string() : classesValue(file.substr(dot));
    std::string command = type.empty() ? std::string() : classesValue(type + "\\shell\\open\\command");
    const size_t placeholder = command.find("%1");
    if (placeholder == std::string::npos)
        return 1;
    command.replace(placeholder, 2, file);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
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
