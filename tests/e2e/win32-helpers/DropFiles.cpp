// Drops files on another program's window as the shell does when files are dragged
// from a file manager and let go over it: a WM_DROPFILES message whose handle is a
// DROPFILES block with the files' paths, in the receiver's own memory (as the system
// puts it there; Wine doesn't carry a block of the sender's across).
//
//   drop-files <caption> <x> <y> <path>...
//
// Finds the top-level window with exactly that caption, waiting up to 5 s, and drops the
// paths at x, y in its client area. Exit code 0 when the message was posted, 1 when no
// window appeared or the message couldn't be posted, 2 on bad use.
#include <windows.h>
#include <shlobj.h>
#include "tests/e2e/win32-helpers/WaitForWindow.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: drop-files <caption> <x> <y> <path>...\n");
        return 2;
    }
    HWND window = waitForWindow([&] { return FindWindowA(nullptr, argv[1]); });
    if (!window)
        return 1;
    std::string list;
    for (int i = 4; i < argc; ++i) {
        list += argv[i];
        list += '\0';
    }
    list += '\0';
    // The block must lie in the receiver's memory, as the system's own drop puts it: a
    // handle of this process means nothing there.
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    HANDLE receiver = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, process);
    if (!receiver)
        return 1;
    std::string block(sizeof(DROPFILES), '\0');
    auto* drop = reinterpret_cast<DROPFILES*>(&block[0]);
    drop->pFiles = sizeof(DROPFILES);
    drop->pt = POINT{std::atoi(argv[2]), std::atoi(argv[3])};
    drop->fNC = FALSE;
    drop->fWide = FALSE;
    block += list;
    void* remote = VirtualAllocEx(receiver, nullptr, block.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    const bool written = remote && WriteProcessMemory(receiver, remote, block.data(), block.size(), nullptr);
    CloseHandle(receiver);
    return written && PostMessageA(window, WM_DROPFILES, reinterpret_cast<WPARAM>(remote), 0) ? 0 : 1;
}
