// The program's windows run aware of each monitor's DPI, as its manifest declares, at the
// DPI the test was started for, so the full-screen saver's and the preview's sizes are
// the monitors' own pixels (the other tests of this program check those sizes).
#include <gtest/gtest.h>
#include <windows.h>
#include "tests/win32/WindowTestSupport.h"
#include "ui/Dpi.h"

namespace {

TEST(DpiAwareness, PerMonitorAtTheDpiTheTestWasStartedFor) {
    EXPECT_EQ(ui::systemDpi(), testDpi()) << "the Wine prefix is not at the DPI the test was started for";
    using GetContext = DPI_AWARENESS_CONTEXT(WINAPI*)();
    using GetAwareness = DPI_AWARENESS(WINAPI*)(DPI_AWARENESS_CONTEXT);
    const HMODULE user = GetModuleHandleA("user32");
    const auto context =
        reinterpret_cast<GetContext>(reinterpret_cast<void*>(GetProcAddress(user, "GetThreadDpiAwarenessContext")));
    const auto awareness = reinterpret_cast<GetAwareness>(
        reinterpret_cast<void*>(GetProcAddress(user, "GetAwarenessFromDpiAwarenessContext")));
    if (!context || !awareness)
        GTEST_SKIP() << "a system without per-monitor DPI awareness";
    EXPECT_EQ(awareness(context()), DPI_AWARENESS_PER_MONITOR_AWARE);
}

}  // namespace
