// What the form layer's child controls share. A control is one child window of a form
// or of a group box, made together with the control object at its place in the
// parent's client area, drawn with a font and a background colour. Whatever kind of
// window the parent is, the notifications and colour requests it receives about a
// control's window reach that control, and an exception from a control's event
// handler is shown by the application's exception report and goes no further.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <functional>
#include <memory>
#include <string>
#include "ui/Font.h"
#include "ui/Tooltip.h"
#include "ui/Window.h"

namespace ui {

struct Bounds {
    int left, top, width, height;
};

class Control : public Window {
public:
    ~Control() override;

    bool visible() const;
    void setVisible(bool visible);

    COLORREF color() const { return color_; }
    void setColor(COLORREF color);
    // The font as designed, at 96 DPI; the window draws with it at dpi().
    const Font& font() const { return font_; }
    void setFont(const Font& font);
    // The DPI of the form the control is on; its place, size and font are their design
    // values scaled to it.
    int dpi() const { return dpi_; }

    // The hint shown while the pointer rests on the control; empty for none.
    void setHint(const std::string& text);
    std::string hint() const;

protected:
    // Makes the window at the place and size designed at 96 DPI, scaled to the DPI of the
    // form the parent is on. Throws std::runtime_error when the system refuses it.
    Control(HWND parent, const char* windowClass, const std::string& text, DWORD style, const Bounds& bounds,
            const Font& font, COLORREF color, DWORD exStyle = 0, bool unicode = false);

    // The window class of controls that draw themselves: no drawing of its own, the
    // arrow pointer.
    static const char* paintedClass();

    // A WM_COMMAND notification about this control's window.
    virtual void command(WORD /*code*/) {}
    // A colour request about this control's window: the text and background colours go
    // into dc, the brush that fills the background is returned.
    virtual HBRUSH colours(HDC dc);
    // A message to the window itself, seen before the system's procedure of its class;
    // what a control leaves goes on to Control::handleMessage.
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The control has taken a new DPI: its window is at its scaled place and size and has
    // its font at that DPI; what depends on them (pictures, fitted sizes) follows here.
    virtual void rescaled() {}
    // The design font at the control's DPI, as the window draws it.
    HFONT fontObject() const;
    // A design length at the control's DPI.
    int scaled(int designLength) const;

    // The window's text; empty once the window has been destroyed.
    std::string windowText() const;
    // Makes the parent's requests about another window (such as a list that a control
    // drops down) reach this control too.
    void adoptWindow(HWND other);
    // Runs an event handler, if one is set, under the application's exception report.
    static void raise(const std::function<void()>& handler);
    HBRUSH backgroundBrush() const { return brush_; }
    // Answers WM_ERASEBKGND by filling the whole client area with the background colour.
    LRESULT fillBackground(WPARAM deviceContext);

private:
    static Control* fromWindow(HWND window);
    static LRESULT CALLBACK parentProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                            DWORD_PTR);

    void scaleTo(int dpi);

    Bounds design_;
    int dpi_;
    Font font_;
    COLORREF color_;
    HBRUSH brush_ = nullptr;
    std::unique_ptr<Tooltip> hint_;
};

}  // namespace ui
