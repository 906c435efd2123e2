// The form layer: messages reach the named handlers, design properties shape the
// window, a close may be refused, modal loops end for each of their reasons, the
// application destroys its forms in order, timers tick only when enabled, at their
// interval by the clock, and throw without a window, and whatever a handler throws
// becomes the exception report.
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>
#include "tests/win32/WindowTestSupport.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Timer.h"

namespace {

class ProbeForm : public ui::Form {
public:
    std::vector<std::string> events;
    bool visibleDuringShow = true;
    int lastX = 0, lastY = 0;
    WORD lastKey = 0;
    ui::TMouseButton lastButton = ui::mbLeft;
    std::function<void()> paintThrows;  // called in FormPaint when set
    int refusedCloses = 0;              // close requests that FormCloseQuery refuses, first ones first

    void FormCreate() override { events.push_back("create"); }
    void FormShow() override {
        events.push_back("show");
        visibleDuringShow = IsWindowVisible(handle()) != 0;
    }
    void FormPaint() override {
        events.push_back("paint");
        if (paintThrows)
            paintThrows();
    }
    void FormResize() override { events.push_back("resize"); }
    void FormKeyDown(WORD key) override {
        events.push_back("key");
        lastKey = key;
    }
    void FormMouseDown(ui::TMouseButton button, int x, int y) override {
        events.push_back("down");
        lastButton = button;
        lastX = x;
        lastY = y;
    }
    void FormMouseMove(int x, int y) override {
        events.push_back("move");
        lastX = x;
        lastY = y;
    }
    bool FormCloseQuery() override {
        events.push_back("query");
        return refusedCloses-- <= 0;
    }
    void FormClose() override { events.push_back("close"); }
    void FormDestroy() override { events.push_back("destroy"); }

    int count(const std::string& name) const {
        int n = 0;
        for (const std::string& event : events)
            n += event == name;
        return n;
    }
};

class FormTest : public ::testing::Test {
protected:
    void SetUp() override { resetApplication(); }
    void TearDown() override { resetApplication(); }
};

TEST_F(FormTest, CreationRaisesCreateThenShowBeforeTheWindowIsVisible) {
    ProbeForm form;
    form.Visible = true;
    form.create();
    ASSERT_NE(form.handle(), nullptr);
    EXPECT_TRUE(IsWindowVisible(form.handle()));
    EXPECT_FALSE(form.visibleDuringShow);
    ASSERT_GE(form.events.size(), 2u);
    EXPECT_EQ(form.count("create"), 1);
    EXPECT_EQ(form.count("show"), 1);
    EXPECT_LT(std::find(form.events.begin(), form.events.end(), "create") - form.events.begin(),
              std::find(form.events.begin(), form.events.end(), "show") - form.events.begin());
}

TEST_F(FormTest, HiddenFormStaysHiddenUntilShown) {
    ProbeForm form;
    form.create();
    EXPECT_FALSE(IsWindowVisible(form.handle()));
    EXPECT_EQ(form.count("show"), 0);
}

TEST_F(FormTest, DesignPropertiesShapeTheWindow) {
    ProbeForm form;
    form.BorderStyle = ui::bsNone;
    form.FormStyle = ui::fsStayOnTop;
    form.Caption = "PYl";
    form.create();
    LONG style = GetWindowLongA(form.handle(), GWL_STYLE);
    LONG exStyle = GetWindowLongA(form.handle(), GWL_EXSTYLE);
    EXPECT_FALSE(style & WS_CAPTION);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
    char caption[16] = {};
    GetWindowTextA(form.handle(), caption, sizeof caption);
    EXPECT_STREQ(caption, "PYl");
}

TEST_F(FormTest, InputMessagesReachTheirHandlers) {
    ProbeForm form;
    form.create();
    HWND window = form.handle();

    SendMessageA(window, WM_KEYDOWN, 'A', 0);
    EXPECT_EQ(form.lastKey, 'A');
    SendMessageA(window, WM_SYSKEYDOWN, VK_F10, 0);
    EXPECT_EQ(form.lastKey, VK_F10);
    EXPECT_EQ(form.count("key"), 2);

    struct Press {
        UINT message;
        ui::TMouseButton button;
    };
    for (Press press :
         {Press{WM_LBUTTONDOWN, ui::mbLeft}, Press{WM_RBUTTONDOWN, ui::mbRight}, Press{WM_MBUTTONDOWN, ui::mbMiddle}}) {
        SendMessageA(window, press.message, 0, MAKELPARAM(12, 34));
        EXPECT_EQ(form.lastButton, press.button);
        EXPECT_EQ(form.lastX, 12);
        EXPECT_EQ(form.lastY, 34);
    }
    EXPECT_EQ(form.count("down"), 3);

    // Positions left of or above the window arrive as negative numbers.
    SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(-3, 500));
    EXPECT_EQ(form.lastX, -3);
    EXPECT_EQ(form.lastY, 500);
}

TEST_F(FormTest, NewSizeRaisesResizeAndUpdatesTheBounds) {
    ProbeForm form;
    form.create();
    int before = form.count("resize");
    form.setBounds(10, 20, 150, 110);
    EXPECT_EQ(form.count("resize"), before + 1);
    RECT client;
    GetClientRect(form.handle(), &client);
    EXPECT_EQ(client.right, 150);
    EXPECT_EQ(client.bottom, 110);
    EXPECT_EQ(form.left(), 10);
    EXPECT_EQ(form.top(), 20);
    EXPECT_EQ(form.width(), 150);
    EXPECT_EQ(form.height(), 110);
}

TEST_F(FormTest, PaintMessageRaisesPaint) {
    ProbeForm form;
    form.Visible = true;
    form.create();
    ASSERT_TRUE(pumpUntilPainted(form.handle()));
    form.events.clear();
    InvalidateRect(form.handle(), nullptr, TRUE);
    UpdateWindow(form.handle());
    EXPECT_EQ(form.count("paint"), 1);
}

TEST_F(FormTest, HiddenPointerOverTheClientArea) {
    ProbeForm form;
    form.Cursor = ui::crNone;
    form.create();
    HWND window = form.handle();
    EXPECT_EQ(SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
              TRUE);
    EXPECT_EQ(GetCursor(), nullptr);
}

TEST_F(FormTest, DestroyFormRunsTheHandlerWhileTheWindowExistsThenRemovesIt) {
    struct RecordingForm : ui::Form {
        bool* destroyedWithWindow;
        void FormDestroy() override { *destroyedWithWindow = IsWindow(handle()) != 0; }
    };
    bool destroyedWithWindow = false;
    auto* form = new RecordingForm();
    form->destroyedWithWindow = &destroyedWithWindow;
    form->create();
    HWND window = form->handle();
    ui::destroyForm(form);
    EXPECT_TRUE(destroyedWithWindow);
    EXPECT_FALSE(IsWindow(window));
}

// Each form of the application, as it met its end: its number in making order, and
// whether its window was still there for FormDestroy.
struct FormEnd {
    int made;
    bool withWindow;
    bool operator==(const FormEnd& other) const { return made == other.made && withWindow == other.withWindow; }
};
std::vector<FormEnd> formEnds;

class NumberedForm : public ui::Form {
public:
    NumberedForm() : made_(++madeSoFar) {}
    void FormDestroy() override { formEnds.push_back({made_, IsWindow(handle()) != 0}); }
    static inline int madeSoFar = 0;

private:
    int made_;
};

TEST_F(FormTest, DestroyFormsEndsTheApplicationsFormsNewestFirst) {
    NumberedForm::madeSoFar = 0;
    formEnds.clear();
    NumberedForm *first = nullptr, *second = nullptr;
    ui::application.createForm(first);
    ui::application.createForm(second);
    HWND windows[] = {first->handle(), second->handle()};

    ui::application.destroyForms();

    EXPECT_EQ(formEnds, (std::vector<FormEnd>{{2, true}, {1, true}}));
    EXPECT_FALSE(IsWindow(windows[0]) || IsWindow(windows[1]));
    EXPECT_EQ(ui::application.mainForm(), nullptr);
}

TEST_F(FormTest, ModalLoopEndsWithTheModalResult) {
    ProbeForm form;
    ui::Timer setResult(30, true, [&form] { form.ModalResult = ui::mrOk; });
    EXPECT_EQ(form.showModal(), ui::mrOk);
    EXPECT_FALSE(IsWindowVisible(form.handle()));
}

TEST_F(FormTest, ClosingAModalFormEndsItsLoopWithCancel) {
    ProbeForm form;
    ui::Timer closer(30, true, [&form] { PostMessageA(form.handle(), WM_CLOSE, 0, 0); });
    EXPECT_EQ(form.showModal(), ui::mrCancel);
    EXPECT_EQ(form.count("close"), 1);
}

TEST_F(FormTest, RefusedCloseChangesNothingUntilACloseMayGoOn) {
    ProbeForm form;
    form.refusedCloses = 1;
    ui::Timer closer(30, true, [&form] { form.close(); });
    EXPECT_EQ(form.showModal(), ui::mrCancel);
    std::vector<std::string> closing;
    for (const std::string& event : form.events)
        if (event == "query" || event == "close")
            closing.push_back(event);
    EXPECT_EQ(closing, (std::vector<std::string>{"query", "query", "close"}));
}

TEST_F(FormTest, ModalLoopEndsWhenTheApplicationTerminates) {
    ProbeForm form;
    ui::Timer terminator(30, true, [] { ui::application.terminate(); });
    EXPECT_EQ(form.showModal(), ui::mrNone);
    EXPECT_TRUE(ui::application.terminated());
}

// A child of another program's window dies with it, without the child's say.
TEST_F(FormTest, ParentedFormCoversItsPlaceAndEndsItsModalLoopWithTheParent) {
    HostWindow host(200, 150);
    ProbeForm form;
    form.createParented(host.handle());
    EXPECT_EQ(form.handle(), nullptr);  // made when shown, at the bounds set by then
    form.setBounds(0, 0, 200, 150);
    bool wasChild = false;
    ui::Timer killer(100, true, [&host, &form, &wasChild] {
        if (!host.handle())
            return;
        wasChild = GetParent(form.handle()) == host.handle() && (GetWindowLongA(form.handle(), GWL_STYLE) & WS_CHILD);
        host.destroy();
    });
    EXPECT_EQ(form.showModal(), ui::mrNone);
    EXPECT_EQ(form.handle(), nullptr);
    EXPECT_TRUE(wasChild);
    EXPECT_EQ(form.count("resize"), 1);  // the window was made at its final size
    form.show();                         // a lost window is never made again
    EXPECT_EQ(form.handle(), nullptr);
}

TEST_F(FormTest, ParentedFormUnderADeadParentShowsNothing) {
    HWND gone;
    {
        HostWindow host(50, 50);
        gone = host.handle();
    }
    ProbeForm form;
    form.createParented(gone);
    EXPECT_EQ(form.showModal(), ui::mrNone);
    EXPECT_EQ(form.handle(), nullptr);
}

// Beside a reference timer of the same interval that runs throughout: once it has ticked
// a few times, a disabled timer has had its chances too.
TEST_F(FormTest, TimerTicksOnlyWhileEnabled) {
    int ticks = 0, reference = 0;
    ui::Timer timer(10, false, [&ticks] { ++ticks; });
    ui::Timer referenceTimer(10, true, [&reference] { ++reference; });
    ASSERT_TRUE(pumpUntil([&] { return reference >= 5; }));
    EXPECT_EQ(ticks, 0);
    timer.setEnabled(true);
    ASSERT_TRUE(pumpUntil([&] { return ticks > 0; }));
    timer.setEnabled(false);
    const int stopped = ticks;
    reference = 0;
    ASSERT_TRUE(pumpUntil([&] { return reference >= 5; }));
    EXPECT_EQ(ticks, stopped);
}

// Measured with the clock, so that a loaded machine delays the ticks without changing
// the verdict: the new interval, not the one the timer was made with, sets the time to
// the first tick and between ticks, and a timer never comes early.
TEST_F(FormTest, TimerIntervalSetsThePace) {
    using Clock = std::chrono::steady_clock;
    std::vector<Clock::time_point> fastTicks, slowTicks;
    ui::Timer fastTimer(10, true, [&fastTicks] { fastTicks.push_back(Clock::now()); });
    ui::Timer slowTimer(1000, true, [&slowTicks] { slowTicks.push_back(Clock::now()); });
    const Clock::time_point set = Clock::now();
    slowTimer.setInterval(200);
    ASSERT_TRUE(pumpUntil([&] { return slowTicks.size() >= 3; }));
    const auto milliseconds = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    const auto meanInterval = [&](const std::vector<Clock::time_point>& ticks) {
        return milliseconds(ticks.back() - ticks.front()) / static_cast<double>(ticks.size() - 1);
    };
    // The system's timers count in whole milliseconds of their own clock.
    constexpr double clockSlack = 16;
    EXPECT_GE(milliseconds(slowTicks.front() - set), 200 - clockSlack);
    EXPECT_LT(milliseconds(slowTicks.front() - set), 900);
    EXPECT_GE(meanInterval(slowTicks), 200 - clockSlack);
    EXPECT_LT(meanInterval(slowTicks), 900);
    ASSERT_GE(fastTicks.size(), 2u);
    EXPECT_LT(meanInterval(fastTicks), meanInterval(slowTicks));
}

LRESULT CALLBACK refuseEveryWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return message == WM_NCCREATE ? FALSE : DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(FormTest, TimerWhoseWindowIsRefusedThrows) {
    // The timers' window class, replaced by one whose windows are never made.
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    const char timerClass[] = "PyrolumeTimer";
    UnregisterClassA(timerClass, instance);
    WNDCLASSEXA refusing = {};
    refusing.cbSize = sizeof refusing;
    refusing.lpfnWndProc = refuseEveryWindow;
    refusing.hInstance = instance;
    refusing.lpszClassName = timerClass;
    ASSERT_NE(RegisterClassExA(&refusing), 0);
    EXPECT_THROW(ui::Timer(10, true, [] {}), std::runtime_error);
    UnregisterClassA(timerClass, instance);
}

BOOL CALLBACK collectStaticText(HWND child, LPARAM text) {
    char name[32] = {}, content[256] = {};
    GetClassNameA(child, name, sizeof name);
    GetWindowTextA(child, content, sizeof content);
    if (lstrcmpiA(name, "Static") == 0 && content[0])
        *reinterpret_cast<std::string*>(text) = content;
    return TRUE;
}

// The report is a real message box; a second thread reads and dismisses it. What isn't
// a std::exception has no message of its own and gets a generic one.
TEST_F(FormTest, WhateverAHandlerThrowsIsReportedWithTheTitle) {
    const struct {
        const char* kind;
        std::function<void()> thrower;
        const char* report;
    } cases[] = {
        {"std::exception", [] { throw std::runtime_error("paint failed"); }, "paint failed"},
        {"int", [] { throw 42; }, "An unexpected error occurred."},
    };
    ui::application.setTitle("Pyrolume");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::atomic<bool> found{false};
        std::string text;
        std::thread reader([&found, &text] {
            for (int tries = 0; tries < 200 && !found; ++tries) {
                HWND box = FindWindowA("#32770", "Pyrolume");
                if (box) {
                    EnumChildWindows(box, collectStaticText, reinterpret_cast<LPARAM>(&text));
                    found = true;
                    PostMessageA(box, WM_COMMAND, IDOK, 0);
                }
                Sleep(25);
            }
        });
        ProbeForm form;
        form.paintThrows = c.thrower;
        form.Visible = true;
        form.create();
        InvalidateRect(form.handle(), nullptr, TRUE);
        UpdateWindow(form.handle());  // returns once the report is dismissed
        reader.join();
        EXPECT_TRUE(found);
        EXPECT_EQ(text, c.report);
        EXPECT_TRUE(IsWindow(form.handle()));  // the program goes on
    }
}

}  // namespace
