// A form: one window whose messages reach named, overridable event handlers.
// A window class sets its design properties in its constructor (as a form resource
// would), then the window is made by create() or createParented(). Handlers run on the
// user-interface thread. An exception leaving a handler that a message raised is shown
// by the application's exception report and goes no further; FormCreate and FormShow,
// raised by create() and show(), pass theirs on to the caller.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "ui/Window.h"

namespace ui {

enum TBorderStyle { bsNone, bsToolWindow };
enum TFormStyle { fsNormal, fsStayOnTop };
enum TCursor { crDefault = 0, crNone = -1 };
enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TPosition { poDesigned, poOwnerFormCenter };

// Modal results; 0 keeps a modal loop running.
enum { mrNone = 0, mrOk = 1, mrCancel = 2 };

constexpr COLORREF clBlack = RGB(0, 0, 0);

class Form : public Window {
public:
    Form();
    ~Form() override;

    // Design properties, read when the window is made.
    TBorderStyle BorderStyle = bsNone;
    std::string Caption;
    COLORREF Color;          // the background painted before FormPaint; may change at any time
    int Cursor = crDefault;  // crNone: no pointer over the client area
    TFormStyle FormStyle = fsNormal;
    bool Visible = false;  // shown at the end of create()
    // Keys as in a dialog box: Tab and Shift+Tab move the focus through the controls that
    // take it (WS_TABSTOP), in the order they were made, into group boxes too; Enter
    // clicks the focused button, or else the form's default button; Escape closes the
    // form as its close box does; Alt+F4 closes it wherever the focus is.
    bool DialogKeys = false;
    // The window a top-level form belongs to, of this program or of another, or nullptr.
    // An owned form stays in front of its owner and has no task-bar entry of its own.
    HWND OwnerWindow = nullptr;
    // While the form shows, its owner takes no input, as a dialog box's owner doesn't; it
    // takes input again, and the activation, as the form hides or goes.
    bool ModalToOwner = false;
    // Where show() puts the form: at its bounds, or centred on its owner (kept on the
    // owner's screen).
    TPosition Position = poDesigned;
    // Files dragged from a file manager and let go over the form go to FormDropFiles.
    bool AcceptFiles = false;

    // Makes the top-level window, raises FormCreate, then shows it if Visible.
    // Throws std::runtime_error when the system refuses the window.
    void create();
    // Makes the form a child of a window of any process. The window itself is made
    // when the form is first shown, at the bounds set by then.
    void createParented(HWND parentWindow);

    // handle() is the window, or nullptr before it is made and once it has been
    // destroyed (by us, by its parent or by its process). A destroyed window is never
    // made again.

    // The form whose window this is, or nullptr.
    static Form* fromHandle(HWND window);
    // The window of a form with this caption in any process of this program, or nullptr.
    static HWND findWindow(const char* caption);

    // Outer bounds; for a child window relative to its parent's client area.
    void setBounds(int left, int top, int width, int height);
    // Makes the outer size fit a client area of this design size (pixels at 96 DPI)
    // scaled to the form's DPI, with the BorderStyle in force; the top-left corner stays.
    // The client area keeps that design size when the DPI changes.
    void setClientSize(int width, int height);
    // The DPI the form is laid out for: the system's until the window is made, then that
    // of the monitor it is on, and the new one whenever the system says it changed.
    int dpi() const { return dpi_; }
    // A design length (pixels at 96 DPI) at the form's DPI.
    int scaled(int designLength) const;
    RECT scaled(const RECT& design) const;
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Raises FormShow, then shows the window.
    void show();
    // Shows the form and runs a message loop until ModalResult is set, the application
    // is terminated or the window is gone. Meanwhile the thread's other visible windows
    // are disabled, so nothing else takes input. Returns ModalResult (mrNone when the
    // window couldn't be made or was lost).
    int showModal();
    int ModalResult = mrNone;
    // Asks the form to close as its close box does; nothing once the window is gone.
    void close();
    // The control that takes the keyboard focus when the form next becomes active, in
    // place of the one that had it when the form last went inactive; at once when the
    // form is active now.
    void setActiveControl(HWND control);

    // Event handlers; the defaults do nothing.
    virtual void FormCreate() {}
    virtual void FormShow() {}
    // The window became the active window: at every showing, and whenever the user or
    // the system comes back to it. The keyboard focus then returns to the control that
    // had it, or goes to the first control in tab order.
    virtual void FormActivate() {}
    // The program stopped being the active application: a window of another program
    // became the active window.
    virtual void FormAppDeactivate() {}
    virtual void FormPaint() {}
    virtual void FormResize() {}
    virtual void FormKeyDown(WORD /*key*/) {}
    // Ctrl and a key, pressed anywhere in the form but in a text field, whose keys are the
    // field's own (Ctrl+C, Ctrl+V there copy and paste its text). true: the form took the
    // key, which goes no further.
    virtual bool FormShortCut(WORD /*key*/) { return false; }
    // The paths of files dropped on the form (AcceptFiles).
    virtual void FormDropFiles(const std::vector<std::wstring>& /*paths*/) {}
    // Data that another program sent the form (WM_COPYDATA), with the kind it gave: true
    // when the form takes it. It comes from outside: the form checks it before use.
    virtual bool FormCopyData(ULONG_PTR /*kind*/, const std::string& /*data*/) { return false; }
    virtual void FormMouseDown(TMouseButton /*button*/, int /*x*/, int /*y*/) {}
    virtual void FormMouseMove(int /*x*/, int /*y*/) {}
    // The monitors changed: one was added, removed or resized, or the desktop's layout
    // or resolution changed.
    virtual void FormDisplayChange() {}
    // The user or the system asked the window to close (its close box, Escape, Alt+F4,
    // close()). FormCloseQuery answers whether the close may go on; refused, nothing
    // more happens. Otherwise FormClose runs, then a modal form ends its loop with
    // mrCancel, the main form terminates the application, and any other form hides.
    virtual bool FormCloseQuery() { return true; }
    virtual void FormClose() {}
    // The form object is being destroyed (see destroyForm).
    virtual void FormDestroy() {}
    // The form and every control on it have taken a new DPI, its size the one the system
    // suggested; what the form draws itself follows at its next FormPaint.
    virtual void FormDpiChanged() {}

private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool makeWindow();
    void windowStyles(DWORD& style, DWORD& exStyle) const;
    void activated(WPARAM wParam);
    void centreOnOwner();
    void takeOwnersInput();
    void giveBackOwnersInput();
    void readBounds();
    void applyDpi(int dpi, const RECT* suggested);

    HWND parentWindow_ = nullptr;
    bool parented_ = false;
    bool windowMade_ = false;  // once made, the window is never made again
    bool modal_ = false;
    bool ownerDisabled_ = false;  // ModalToOwner has disabled OwnerWindow
    HBRUSH background_ = nullptr;
    COLORREF backgroundColor_ = 0;  // what background_ paints
    HWND lastFocus_ = nullptr;      // the control that had the focus when the form went inactive
    int left_ = 0, top_ = 0, width_ = 320, height_ = 240;
    int dpi_;
    int designClientWidth_ = 0, designClientHeight_ = 0;  // 0: no client size was set
};

// Where the input meant for a top-level window goes: the window itself, or while a modal
// window it owns (a dialog, a message box) keeps it from input, that one.
HWND frontWindowOf(HWND window);

// Destroys a form object the way the form library does: FormDestroy first, while the
// object is still whole, then its window and the object.
void destroyForm(Form* form);

struct FormDeleter {
    void operator()(Form* form) const { destroyForm(form); }
};

}  // namespace ui
