#include "ui/Dpi.h"
#include "ui/Form.h"

namespace ui {

namespace {

// Present from Windows 10 1607 on: looked up, so the program still starts on older ones.
template <typename Function>
Function userFunction(const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32"), name)));
}

int screenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : designDpi;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : designDpi;
}

}  // namespace

int scaledToDpi(int designLength, int dpi) {
    return MulDiv(designLength, dpi, designDpi);
}

int designFromDpi(int length, int dpi) {
    const long long scaled = static_cast<long long>(length) * designDpi;
    // Rounded down also below 0, where a captured pointer may be.
    return static_cast<int>(scaled >= 0 ? scaled / dpi : -((-scaled + dpi - 1) / dpi));
}

int systemDpi() {
    static const auto forSystem = userFunction<UINT(WINAPI*)()>("GetDpiForSystem");
    const int dpi = forSystem ? static_cast<int>(forSystem()) : 0;
    return dpi > 0 ? dpi : screenDpi();
}

int windowDpi(HWND window) {
    static const auto forWindow = userFunction<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
    const int dpi = forWindow && window ? static_cast<int>(forWindow(window)) : 0;
    return dpi > 0 ? dpi : systemDpi();
}

RECT outerRectForDpi(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, int dpi) {
    static const auto adjustForDpi =
        userFunction<BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    RECT bounds = {0, 0, clientWidth, clientHeight};
    if (!adjustForDpi || !adjustForDpi(&bounds, style, FALSE, exStyle, static_cast<UINT>(dpi)))
        AdjustWindowRectEx(&bounds, style, FALSE, exStyle);
    return bounds;
}

UINT scaleMessage() {
    static const UINT message = RegisterWindowMessageA("PyrolumeScaleToDpi");
    return message;
}

int dpiOfFormAround(HWND window) {
    const HWND desktop = GetDesktopWindow();
    for (HWND around = window; around && around != desktop; around = GetAncestor(around, GA_PARENT))
        if (const Form* form = Form::fromHandle(around))
            return form->dpi();
    return windowDpi(window);
}

}  // namespace ui
