// Prints the handle of the desktop window in decimal, as "/p" takes it: the one host
// window whose child windows this Wine shows from another process.
#include <windows.h>
#include <cstdio>

int main() {
    std::printf("%lu\n", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(GetDesktopWindow())));
    return 0;
}
