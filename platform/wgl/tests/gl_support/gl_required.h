// What a test does when the OpenGL it needs is not there. A missing GLX or GL context on a
// machine that should have one (a dead virtual display, a broken Mesa) is a fault of the test
// run, so the test fails rather than passing as skipped, unless the developer allows skips
// with QUARNEL_ALLOW_GL_SKIP=1. Window contexts need a display: where none was asked for
// (DISPLAY unset, or the null driver chosen with QUARNEL_DRIVER=null) tests of them skip.
// Off-screen contexts need no display, so only the variable lets their tests skip.
#pragma once

#include <cstdlib>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "platform/wm/inject.h"

namespace gltestsupport {

inline bool EnvironmentIs(const char* name, std::string_view value) {
    const char* set = std::getenv(name);
    return set != nullptr && value == set;
}

// A display was asked for: DISPLAY names one and the null driver is not forced.
inline bool DisplayAskedFor() {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0' && !EnvironmentIs("QUARNEL_DRIVER", "null");
}

// Whether a test missing its GL may skip; needsDisplay: it draws on windows.
inline bool MaySkip(bool needsDisplay) {
    return EnvironmentIs("QUARNEL_ALLOW_GL_SKIP", "1") || (needsDisplay && !DisplayAskedFor());
}

// True when windows are X windows with a double-buffered GLX format (asked once per process).
inline bool GlxWindows() {
    static const bool available = [] {
        WNDCLASSW cls{};
        cls.lpfnWndProc = &DefWindowProcW;
        cls.lpszClassName = L"GlTestProbe";
        RegisterClassW(&cls);
        HWND probe = CreateWindowExW(0, L"GlTestProbe", L"", WS_POPUP, 0, 0, 16, 16, nullptr, nullptr, nullptr,
                                     nullptr);
        if (probe == nullptr) return false;
        // The first window chooses the driver.
        const bool x11 = std::string_view(PlatformDriverName()) == "x11";
        HDC dc = GetDC(probe);
        PIXELFORMATDESCRIPTOR pfd{};
        const bool ok =
            x11 && DescribePixelFormat(dc, 1, sizeof pfd, &pfd) > 0 && (pfd.dwFlags & PFD_DOUBLEBUFFER) != 0;
        ReleaseDC(probe, dc);
        DestroyWindow(probe);
        return ok;
    }();
    return available;
}

} // namespace gltestsupport

// Ends the test (or the fixture's SetUp) when `available` is false: skipped where allowed,
// failed otherwise. For void functions only, as GTEST_SKIP and FAIL are.
#define QUARNEL_NEED_GL(available, needsDisplay, what)                                                       \
    do {                                                                                                     \
        if (!(available)) {                                                                                  \
            if (::gltestsupport::MaySkip(needsDisplay)) GTEST_SKIP() << what;                                \
            FAIL() << what << " (QUARNEL_ALLOW_GL_SKIP=1 lets the test skip)";                               \
        }                                                                                                    \
    } while (0)

// Windows drawn with GLX on the X display.
#define REQUIRE_GLX() QUARNEL_NEED_GL(::gltestsupport::GlxWindows(), true, "no X display with GLX")
// An off-screen context through EGL (memory and printer DCs, windows of the null driver);
// `available` says whether the test got one.
#define REQUIRE_OFFSCREEN_GL(available) QUARNEL_NEED_GL(available, false, "no off-screen OpenGL context")
