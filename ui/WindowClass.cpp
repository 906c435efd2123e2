#include "ui/WindowClass.h"

namespace ui {

void registerWindowClass(const char* name, WNDPROC procedure, HCURSOR cursor, UINT style) {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    if (GetClassInfoExA(instance, name, &windowClass))
        return;
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = cursor;
    windowClass.lpszClassName = name;
    RegisterClassExA(&windowClass);
}

}  // namespace ui
