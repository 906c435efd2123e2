// A window bound to an object: from the first message the system sends it to its last
// (WM_NCDESTROY), every message reaches the object's handleMessage, on the
// user-interface thread. Forms, timers and the range slider are windows of classes of
// their own; a control is a system window taken over once it exists.
//
// Promises:
// - An exception leaving handleMessage is shown by the application's exception report
//   and goes no further (never through the system's code); the message then returns 0.
// - When the window is destroyed with its parent, or by its process, the object lets go
//   of it: handle() is nullptr from then on.
// - Destroying the object destroys a window that is still there, and routes none of the
//   window's last messages to the object, which is partly gone by then.
#pragma once
#include <windows.h>

namespace ui {

class Window {
public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // nullptr before the window is made and once it has been destroyed.
    HWND handle() const { return window_; }

protected:
    Window() = default;
    virtual ~Window();

    // Registers a class of windows that bind to the object given to createWindow,
    // unless it exists already. cursor is the pointer over its windows (nullptr: the
    // windows set it themselves); no class brush, so every window erases with its own
    // colour.
    static void registerClass(const char* name, HCURSOR cursor = nullptr, UINT style = 0);
    // Makes a window of a class registered by registerClass, bound to this object before
    // the creation messages (WM_SIZE among them). Returns nullptr when the system
    // refuses the window.
    HWND createWindow(const char* className, const char* text, DWORD style, DWORD exStyle, int left, int top, int width,
                      int height, HWND parent);
    // Makes a window of a class whose procedure is another's (a system control) and binds
    // it to this object from then on; what handleMessage passes to defaultMessage goes to
    // that procedure. A unicode window holds any character; its texts given here are in
    // the code page. Returns nullptr when the system refuses the window.
    HWND createSubclassed(const char* className, const char* text, DWORD style, DWORD exStyle, int left, int top,
                          int width, int height, HWND parent, bool unicode = false);
    // The object bound to a window of a class registered by registerClass, or nullptr.
    static Window* boundTo(HWND window);

    // One message to the window; the default is defaultMessage.
    virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // What the window's class does with a message.
    LRESULT defaultMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Lets go of the window and destroys it; its last messages don't reach the object.
    void destroyWindow();
    // False once the window is gone, also when it went without its last messages, as a
    // child of another process's window may when that process ends.
    bool windowAlive();

private:
    static LRESULT CALLBACK classProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK subclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                              DWORD_PTR self);
    LRESULT route(UINT message, WPARAM wParam, LPARAM lParam);
    void unbind();

    HWND window_ = nullptr;
    bool subclassed_ = false;
};

}  // namespace ui
