// The visual every window is made with: chosen from the server's list, it is the one GLX's
// client library chooses, and choosing it (and showing windows with it) loads no OpenGL
// driver into the process.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/drivers/x11/glx_visual.h"
#include "platform/windows.h"

// After the layer's headers: X.h defines None and names a constant CursorShape.
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#undef CursorShape

#include "platform/drivers/x11/tests/glx_query_display.h"

namespace {

using platform::drivers::x11::ChooseGlxVisual;

// An OpenGL driver (Mesa's *_dri.so) is mapped into this process.
bool DriverLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("_dri.so") != std::string::npos) return true;
    }
    return false;
}

// The choice as GLX's client library makes it: the configurations glXChooseFBConfig gives
// for the request, best first, the first with a 24-bit visual (else the first).
unsigned long ClientChoice(Display* d, int screen, int depthBits) {
    const int attributes[] = {GLX_X_RENDERABLE, True,         GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT, GLX_RENDER_TYPE,
                              GLX_RGBA_BIT,     GLX_X_VISUAL_TYPE, GLX_TRUE_COLOR, GLX_RED_SIZE,   8,
                              GLX_GREEN_SIZE,   8,            GLX_BLUE_SIZE,     8,              GLX_DEPTH_SIZE,
                              depthBits,        GLX_DOUBLEBUFFER, True,          None};
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(d, screen, attributes, &count);
    if (!configs) return 0;
    unsigned long chosen = 0, fallback = 0;
    for (int i = 0; i < count && !chosen; ++i) {
        XVisualInfo* info = glXGetVisualFromFBConfig(d, configs[i]);
        if (!info) continue;
        if (info->depth == 24)
            chosen = info->visualid;
        else if (!fallback)
            fallback = info->visualid;
        XFree(info);
    }
    XFree(configs);
    return chosen ? chosen : fallback;
}

// GLX's client library is asked through the connection that stays open (glx_query_display.h).
class GlxVisual : public ::testing::Test {
protected:
    void SetUp() override {
        display_ = x11test::GlxQueryDisplay();
        if (!display_) GTEST_SKIP() << "no X display";
        int error = 0, event = 0;
        if (!glXQueryExtension(display_, &error, &event)) GTEST_SKIP() << "no GLX";
    }
    Display* display_ = nullptr;
};

TEST_F(GlxVisual, IsTheOneGlxChooses) {
    const int screen = DefaultScreen(display_);
    const unsigned long ours = ChooseGlxVisual(display_, screen);
    ASSERT_NE(ours, 0u);
    EXPECT_EQ(ours, ClientChoice(display_, screen, 24));
}

// In a process of its own: choosing the visual and showing a window with it (as the X11
// driver does for every window) leaves the OpenGL driver unloaded.
TEST_F(GlxVisual, ChoosingAndShowingWindowsLoadNoOpenGlDriver) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Display* d = XOpenDisplay(nullptr);
            const bool chosen = d && ChooseGlxVisual(d, DefaultScreen(d)) != 0;
            WNDCLASSW cls{};
            cls.lpfnWndProc = &DefWindowProcW;
            cls.lpszClassName = L"GlxVisualTestWindow";
            RegisterClassW(&cls);
            HWND hwnd = CreateWindowExW(0, L"GlxVisualTestWindow", L"", WS_POPUP, 10, 10, 100, 80, nullptr,
                                        nullptr, nullptr, nullptr);
            if (hwnd) ShowWindow(hwnd, SW_SHOWNOACTIVATE);
            MSG msg;
            for (int i = 0; i < 1000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i)
                DispatchMessageW(&msg);
            std::_Exit(!chosen ? 3 : !hwnd ? 2 : DriverLoaded() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
