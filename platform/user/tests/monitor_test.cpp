// Monitors on the null driver's screen (1920 x 1080 at 96 dpi): which monitor a point, a
// rectangle or a window lies on, the monitor's rectangles and device, enumeration with and
// without a DC, and the device's display mode.
#include <gtest/gtest.h>

#include <vector>

#include "platform/windows.h"
#include "platform/wm/inject.h"

namespace {

struct Monitor : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(PlatformUseNullDriver()); }
    static RECT Screen() { return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }
};

bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(Monitor, PointsRectanglesAndWindowsFindTheOneMonitor) {
    const HMONITOR one = MonitorFromPoint(POINT{10, 10}, MONITOR_DEFAULTTONULL);
    ASSERT_NE(one, nullptr);
    struct Case {
        const char* what;
        RECT area; // a point when empty
        DWORD flags;
        bool found;
    } cases[] = {
        {"point inside", {500, 500, 500, 500}, MONITOR_DEFAULTTONULL, true},
        {"point outside, to null", {5000, 5, 5000, 5}, MONITOR_DEFAULTTONULL, false},
        {"point outside, to nearest", {5000, 5, 5000, 5}, MONITOR_DEFAULTTONEAREST, true},
        {"point outside, to primary", {-5, -5, -5, -5}, MONITOR_DEFAULTTOPRIMARY, true},
        {"rectangle over the edge", {1900, 1000, 2100, 1200}, MONITOR_DEFAULTTONULL, true},
        {"rectangle beside it", {1920, 0, 2100, 100}, MONITOR_DEFAULTTONULL, false},
        {"rectangle beside it, to nearest", {1920, 0, 2100, 100}, MONITOR_DEFAULTTONEAREST, true},
    };
    for (const Case& c : cases) {
        const bool point = c.area.left == c.area.right;
        const HMONITOR got = point ? MonitorFromPoint(POINT{c.area.left, c.area.top}, c.flags)
                                   : MonitorFromRect(&c.area, c.flags);
        EXPECT_EQ(got, c.found ? one : nullptr) << c.what;
    }

    HWND on = CreateWindowExW(0, L"Static", L"", WS_POPUP, 100, 100, 50, 50, nullptr, nullptr, nullptr, nullptr);
    HWND off = CreateWindowExW(0, L"Static", L"", WS_POPUP, 3000, 100, 50, 50, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(MonitorFromWindow(on, MONITOR_DEFAULTTONULL), one);
    EXPECT_EQ(MonitorFromWindow(off, MONITOR_DEFAULTTONULL), nullptr);
    EXPECT_EQ(MonitorFromWindow(off, MONITOR_DEFAULTTONEAREST), one);
    DestroyWindow(on);
    DestroyWindow(off);
    SetLastError(0);
    EXPECT_EQ(MonitorFromWindow(on, MONITOR_DEFAULTTONEAREST), nullptr) << "a window that is gone";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(Monitor, InfoGivesTheScreenTheWorkAreaAndTheDevice) {
    const HMONITOR one = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);

    MONITORINFO mi{};
    mi.cbSize = sizeof mi;
    ASSERT_TRUE(GetMonitorInfoW(one, &mi));
    EXPECT_TRUE(Same(mi.rcMonitor, Screen()));
    EXPECT_TRUE(Same(mi.rcWork, work));
    EXPECT_EQ(mi.dwFlags, static_cast<DWORD>(MONITORINFOF_PRIMARY));

    MONITORINFOEXW ex{};
    ex.cbSize = sizeof ex;
    ASSERT_TRUE(GetMonitorInfoW(one, &ex));
    EXPECT_EQ(std::wstring(ex.szDevice), L"\\\\.\\DISPLAY1");

    // The device's mode, as the renderers read the screen's resolution through it.
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    ASSERT_TRUE(EnumDisplaySettingsW(ex.szDevice, ENUM_CURRENT_SETTINGS, &mode));
    EXPECT_EQ(static_cast<int>(mode.dmPelsWidth), GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(static_cast<int>(mode.dmPelsHeight), GetSystemMetrics(SM_CYSCREEN));
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(static_cast<int>(mode.dmLogPixels), GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(mode.dmBitsPerPel, 32u);
    EXPECT_TRUE(mode.dmFields & DM_LOGPIXELS);
    EXPECT_EQ(mode.dmSize, sizeof mode);

    struct Bad {
        const char* what;
        LPCWSTR device;
        DWORD mode;
        WORD size;
    } bad[] = {
        {"another device", L"\\\\.\\DISPLAY2", ENUM_CURRENT_SETTINGS, sizeof(DEVMODEW)},
        {"a mode beyond the one", nullptr, 1, sizeof(DEVMODEW)},
        {"a short record", nullptr, ENUM_CURRENT_SETTINGS, 100},
    };
    for (const Bad& b : bad) {
        DEVMODEW m{};
        m.dmSize = b.size;
        EXPECT_FALSE(EnumDisplaySettingsW(b.device, b.mode, &m)) << b.what;
    }
    mi.cbSize = sizeof mi + 1;
    EXPECT_FALSE(GetMonitorInfoW(one, &mi)) << "a wrong size";
    mi.cbSize = sizeof mi;
    EXPECT_FALSE(GetMonitorInfoW(reinterpret_cast<HMONITOR>(static_cast<ULONG_PTR>(0x1234)), &mi))
        << "not a monitor";
}

TEST_F(Monitor, EnumerationGivesTheMonitorsPartOfTheArea) {
    struct Call {
        HMONITOR monitor;
        RECT rect;
    };
    const auto enumerate = [](HDC dc, const RECT* clip) {
        std::vector<Call> calls;
        EXPECT_TRUE(EnumDisplayMonitors(
            dc, clip,
            [](HMONITOR m, HDC, LPRECT r, LPARAM l) {
                reinterpret_cast<std::vector<Call>*>(l)->push_back(Call{m, *r});
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&calls)));
        return calls;
    };
    auto all = enumerate(nullptr, nullptr);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_TRUE(Same(all[0].rect, Screen()));
    const RECT over{1800, 1000, 2500, 1500};
    auto part = enumerate(nullptr, &over);
    ASSERT_EQ(part.size(), 1u);
    EXPECT_TRUE(Same(part[0].rect, (RECT{1800, 1000, 1920, 1080})));
    const RECT beside{3000, 0, 3100, 100};
    EXPECT_TRUE(enumerate(nullptr, &beside).empty());

    // With a DC: its coordinates, within what it may draw on.
    HWND w = CreateWindowExW(0, L"Static", L"", WS_POPUP | WS_VISIBLE, 100, 100, 120, 80, nullptr, nullptr, nullptr,
                             nullptr);
    HDC dc = GetDC(w);
    auto onDc = enumerate(dc, nullptr);
    ASSERT_EQ(onDc.size(), 1u);
    EXPECT_TRUE(Same(onDc[0].rect, (RECT{0, 0, 120, 80})));
    const RECT corner{100, 60, 400, 400};
    auto clipped = enumerate(dc, &corner);
    ASSERT_EQ(clipped.size(), 1u);
    EXPECT_TRUE(Same(clipped[0].rect, (RECT{100, 60, 120, 80})));
    ReleaseDC(w, dc);
    DestroyWindow(w);
}

} // namespace
