// Both dialogs at the DPI the test runs at (CTest runs this program at 96, 120, 144 and
// 192 DPI, PYROLUME_DPI naming the one its Wine prefix was given): every text fits its
// control, the check boxes show their whole square and tick, and the layout is the
// 96-DPI one scaled, at creation and after the system tells the dialogs of a new DPI.
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <string>
#include <vector>
#include "tests/win32/dialogs/DialogTestSupport.h"
#include "ui/Dpi.h"

namespace {

std::string className(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::string windowText(HWND window) {
    std::vector<char> text(GetWindowTextLengthA(window) + 1);
    GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
    return text.data();
}

SIZE textExtent(HFONT font, const std::string& text) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    SIZE extent = {};
    GetTextExtentPoint32A(screen, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return extent;
}

SIZE textExtentIn(HWND control, const std::string& text) {
    return textExtent(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)), text);
}

BOOL CALLBACK collectChild(HWND child, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
    return TRUE;
}

std::vector<HWND> descendants(HWND window) {
    std::vector<HWND> found;
    EnumChildWindows(window, &collectChild, reinterpret_cast<LPARAM>(&found));
    return found;
}

RECT clientRect(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return client;
}

// Each descendant's rectangle in the form's client area.
std::map<HWND, RECT> layoutOf(HWND form) {
    std::map<HWND, RECT> layout;
    for (HWND child : descendants(form)) {
        RECT bounds;
        GetWindowRect(child, &bounds);
        MapWindowPoints(HWND_DESKTOP, form, reinterpret_cast<POINT*>(&bounds), 2);
        layout[child] = bounds;
    }
    return layout;
}

// Tells the form of a new DPI as the system does: the DPI in wParam, and the outer
// rectangle the system suggests, its client area scaled from the current one. Wine draws
// every frame and caption at the system's DPI, so the frame keeps its size here.
void sendDpiChange(ui::Form& form, int dpi) {
    RECT window;
    GetWindowRect(form.handle(), &window);
    const RECT client = clientRect(form.handle());
    const RECT suggested = {window.left, window.top,
                            window.right + MulDiv(client.right, dpi, form.dpi()) - client.right,
                            window.bottom + MulDiv(client.bottom, dpi, form.dpi()) - client.bottom};
    SendMessageA(form.handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

class DialogDpiTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        addPresetFiles(3);
        open();
        ASSERT_TRUE(pumpUntilPainted(dialog().handle()));
    }

    // Every text of the form's controls fits the control, in the control's own font.
    void expectTextsFit(HWND form) {
        const int box = GetSystemMetrics(SM_CXMENUCHECK);
        for (HWND control : descendants(form)) {
            const std::string kind = className(control);
            const std::string text = windowText(control);
            const LONG style = GetWindowLongA(control, GWL_STYLE);
            const RECT client = clientRect(control);
            const SIZE extent = textExtentIn(control, text);
            if (text.empty() || !IsWindowVisible(control))
                continue;
            if (kind == "Static") {
                EXPECT_LE(extent.cx, client.right) << text;
                EXPECT_LE(extent.cy, client.bottom) << text;
            } else if (kind == "Button" && (style & BS_TYPEMASK) == BS_AUTOCHECKBOX) {
                // The square, the gap the system leaves after it, and the text.
                EXPECT_LE(box + MulDiv(4, dialog().dpi(), 96) + extent.cx, client.right) << text;
                EXPECT_LE(std::max<LONG>(box, extent.cy), client.bottom) << text;
            } else if (kind == "Button" && (style & BS_TYPEMASK) == BS_GROUPBOX) {
                EXPECT_LE(extent.cx + 2 * MulDiv(8, dialog().dpi(), 96), client.right) << text;
            } else if (kind == "Edit") {
                const LRESULT margins = SendMessageA(control, EM_GETMARGINS, 0, 0);
                EXPECT_LE(LOWORD(margins) + extent.cx + HIWORD(margins), client.right) << text;
                EXPECT_LE(extent.cy, client.bottom) << text;
            }
        }
    }

    // A tool window's caption shows its whole text beside its close button.
    static void expectCaptionFits(HWND form) {
        NONCLIENTMETRICSA metrics = {};
        metrics.cbSize = sizeof metrics;
        ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
        HFONT font = CreateFontIndirectA(&metrics.lfSmCaptionFont);
        const std::string caption = windowText(form);
        const SIZE extent = textExtent(font, caption);
        DeleteObject(font);
        RECT window;
        GetWindowRect(form, &window);
        EXPECT_LE(extent.cx + GetSystemMetrics(SM_CXSMSIZE) + 2 * GetSystemMetrics(SM_CXFRAME),
                  window.right - window.left)
            << caption;
    }

    // The rectangles of a form's windows at another DPI against those at 96, and the
    // client area's, within two pixels; labels fit their texts, so only their places.
    static void expectScaled(const std::map<HWND, RECT>& at96, const std::map<HWND, RECT>& atDpi, int dpi) {
        ASSERT_EQ(at96.size(), atDpi.size());
        for (const auto& [window, design] : at96) {
            const RECT& scaled = atDpi.at(window);
            const bool fitsItsText = className(window) == "Static";
            const bool dropsDown = className(window) == "ComboBox";  // its height is the dropped list's
            const std::string what = className(window) + " " + windowText(window);
            EXPECT_NEAR(scaled.left, MulDiv(design.left, dpi, 96), 2) << what;
            EXPECT_NEAR(scaled.top, MulDiv(design.top, dpi, 96), 2) << what;
            if (!fitsItsText) {
                EXPECT_NEAR(scaled.right, MulDiv(design.right, dpi, 96), 2) << what;
            }
            if (!fitsItsText && !dropsDown) {
                EXPECT_NEAR(scaled.bottom, MulDiv(design.bottom, dpi, 96), 2) << what;
            }
        }
    }
};

TEST_F(DialogDpiTest, BothDialogsTakeTheSystemDpi) {
    EXPECT_EQ(ui::systemDpi(), testDpi()) << "the Wine prefix is not at the DPI the test was started for";
    EXPECT_EQ(dialog().dpi(), testDpi());
    EXPECT_EQ(naming().dpi(), testDpi());
    const RECT client = clientRect(dialog().handle());
    EXPECT_EQ(client.right, MulDiv(647, testDpi(), 96));
    EXPECT_EQ(client.bottom, MulDiv(398, testDpi(), 96));
    // The slider keeps its design size; its window is that size scaled.
    EXPECT_EQ(dialog().rSlider->slider().width(), 97);
    EXPECT_EQ(dialog().rSlider->slider().height(), 18);
    EXPECT_NEAR(clientRect(dialog().rSlider->handle()).right, MulDiv(97, testDpi(), 96), 1);
}

TEST_F(DialogDpiTest, EveryTextFits) {
    expectTextsFit(dialog().handle());
    expectTextsFit(naming().handle());
    expectCaptionFits(naming().handle());
    expectCaptionFits(dialog().handle());
    // The picture sizes, "Fill the screen" among them, beside the list's button.
    const int button = GetSystemMetrics(SM_CXVSCROLL);
    const RECT list = clientRect(dialog().modesCB->handle());
    for (int i = 0; i < dialog().modesCB->count(); ++i) {
        const std::string entry = dialog().modesCB->item(i);
        EXPECT_LE(textExtentIn(dialog().modesCB->handle(), entry).cx + button + 6, list.right) << entry;
    }
}

// What a check box shows in the column of its square: the white inside of the square,
// whole, and with the box checked a tick of dark pixels inside it.
struct SquareSeen {
    int whiteWidth = 0, whiteHeight = 0;
    int darkInside = 0;
};

SquareSeen squareOf(HWND box) {
    const RECT client = clientRect(box);
    const int columns = GetSystemMetrics(SM_CXMENUCHECK) + 4;
    HDC window = GetDC(box);
    RECT white = {columns, client.bottom, -1, -1};
    std::vector<std::vector<COLORREF>> pixels(client.bottom, std::vector<COLORREF>(columns));
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < columns; ++x) {
            const COLORREF c = pixels[y][x] = GetPixel(window, x, y);
            if (GetRValue(c) > 0xF0 && GetGValue(c) > 0xF0 && GetBValue(c) > 0xF0) {
                white = {std::min<LONG>(white.left, x), std::min<LONG>(white.top, y), std::max<LONG>(white.right, x),
                         std::max<LONG>(white.bottom, y)};
            }
        }
    ReleaseDC(box, window);
    SquareSeen seen;
    if (white.right < 0)
        return seen;
    seen.whiteWidth = white.right - white.left + 1;
    seen.whiteHeight = white.bottom - white.top + 1;
    for (int y = white.top; y <= white.bottom; ++y)
        for (int x = white.left; x <= white.right; ++x) {
            const COLORREF c = pixels[y][x];
            seen.darkInside += GetRValue(c) < 0x60 && GetGValue(c) < 0x60 && GetBValue(c) < 0x60;
        }
    return seen;
}

TEST_F(DialogDpiTest, CheckBoxesShowTheirSquareAndTick) {
    const int square = GetSystemMetrics(SM_CXMENUCHECK);
    for (bool checked : {true, false}) {
        dialog().randomCB->setChecked(checked);
        dialog().intrlCBX->setChecked(checked);
        ASSERT_TRUE(pumpUntilPainted(dialog().handle()));
        for (ui::CheckBox* box : {dialog().randomCB.get(), dialog().intrlCBX.get()}) {
            const SquareSeen seen = squareOf(box->handle());
            const std::string what = windowText(box->handle()) + (checked ? ", checked" : ", unchecked");
            EXPECT_GE(seen.whiteWidth, square - 6) << what;
            EXPECT_GE(seen.whiteHeight, square - 6) << what;
            EXPECT_LE(seen.whiteHeight, square) << what;  // the square, not a white block
            if (checked) {
                EXPECT_GE(seen.darkInside, square) << what;
            } else {
                EXPECT_EQ(seen.darkInside, 0) << what;
            }
        }
    }
}

// The pointer reaches a slider in its design pixels: a drag of 20 design pixels' worth of
// screen moves its thumb 20 columns, and its frame fills the window.
TEST_F(DialogDpiTest, SlidersAreDraggedInTheirDesignPixels) {
    ui::RuksliderWindow& window = *dialog().radiusSlider;
    rukSlider& slider = window.slider();
    const int before = slider.thumbPos;
    // Towards the end with room for the move.
    const int step = before + slider.thumbWidth + 20 < slider.cachedWidth ? 20 : -20;
    const int x = MulDiv(before + slider.thumbWidth / 2, testDpi(), 96) + MulDiv(1, testDpi(), 192);
    const int y = clientRect(window.handle()).bottom / 2;
    SendMessageA(window.handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(window.handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + MulDiv(step, testDpi(), 96), y));
    SendMessageA(window.handle(), WM_LBUTTONUP, 0, MAKELPARAM(x + MulDiv(step, testDpi(), 96), y));
    EXPECT_EQ(slider.thumbPos, before + step);
    EXPECT_EQ(slider.cachedWidth, 257);

    // The frame as the window shows it: the track's light right column at the window's
    // right edge, its dark top line at the top.
    ASSERT_TRUE(pumpUntilPainted(dialog().handle()));
    const RECT client = clientRect(window.handle());
    EXPECT_EQ(clientPixel(window.handle(), client.right - 1, client.bottom / 2), 0xDFDFFFu);
    EXPECT_EQ(clientPixel(window.handle(), client.right / 2, 0), 0x60609Fu);
}

TEST_F(DialogDpiTest, LayoutIsTheDesignScaledAndFollowsDpiChanges) {
    const int dpi = testDpi();
    const int other = dpi == ui::designDpi ? 192 : ui::designDpi;
    for (ui::Form* form : {static_cast<ui::Form*>(&dialog()), static_cast<ui::Form*>(&naming())}) {
        const std::map<HWND, RECT> made = layoutOf(form->handle());
        const RECT madeClient = clientRect(form->handle());
        sendDpiChange(*form, other);
        EXPECT_EQ(form->dpi(), other);
        const std::map<HWND, RECT> changed = layoutOf(form->handle());
        const RECT changedClient = clientRect(form->handle());
        if (dpi == ui::designDpi) {
            expectScaled(made, changed, other);
        } else {
            expectScaled(changed, made, dpi);
        }
        EXPECT_NEAR(changedClient.right, MulDiv(madeClient.right, other, dpi), 2);
        EXPECT_NEAR(changedClient.bottom, MulDiv(madeClient.bottom, other, dpi), 2);

        // Back at the DPI it was made at, everything is where it was made.
        sendDpiChange(*form, dpi);
        const std::map<HWND, RECT> back = layoutOf(form->handle());
        for (const auto& [window, bounds] : made)
            EXPECT_TRUE(EqualRect(&bounds, &back.at(window))) << className(window) << " " << windowText(window);
        const RECT backClient = clientRect(form->handle());
        EXPECT_TRUE(EqualRect(&madeClient, &backClient));
    }
}

}  // namespace
