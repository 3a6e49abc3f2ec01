// Under the display-less driver a window's DC takes the off-screen kind: the context draws
// into a buffer that is copied into the window's pixels. The driver is chosen once per
// process, so the check runs in a child process of its own.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/wgl/tests/gl_fixture.h"
#include "platform/wm/inject.h"

namespace {

using namespace gltest;

// Empty when all is well, else what went wrong.
std::string DrawOnNullDriverWindow() {
    if (!PlatformUseNullDriver()) return "the display-less driver could not be chosen";
    HWND w = ShowWindowAt(0, 0, 32, 24);
    if (!w) return "no window";
    HDC dc = GetDC(w);
    PIXELFORMATDESCRIPTOR pfd = WindowRequest();
    if (ChoosePixelFormat(dc, &pfd) != 0) return "a double-buffered format without a display";
    if (!SetFormat(dc, WindowRequest())) return "no format";
    HGLRC rc = wglCreateContext(dc);
    if (!rc || !wglMakeCurrent(dc, rc)) return "no context";
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!SwapBuffers(dc)) return "SwapBuffers failed";
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(rc);
    ReleaseDC(w, dc);
    const std::vector<std::uint32_t> shown = ReadWindow(w, 32, 24);
    DestroyWindow(w);
    if (shown.front() != kRed || shown.back() != kRed) return "the picture is not in the window";
    return "";
}

TEST(NullDriverDeathTest, WindowContextDrawsIntoTheWindowsPixels) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process, no driver chosen yet
    EXPECT_EXIT(
        {
            const std::string problem = DrawOnNullDriverWindow();
            if (!problem.empty()) std::fprintf(stderr, "%s\n", problem.c_str());
            std::exit(problem.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
