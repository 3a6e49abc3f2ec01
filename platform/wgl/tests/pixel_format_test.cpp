// Choosing, describing, setting and reading pixel formats on window and memory DCs, and the
// fallback to format 1 when the choice fails.
#include <cstring>

#include "platform/wgl/tests/gl_fixture.h"

namespace {

using namespace gltest;

struct ChooseCase {
    const char* name;
    DWORD flags;
    BYTE pixelType;
    bool onWindow; // the window's double-buffered format matches
    bool onBitmap; // the memory DC's single-buffered format matches
};

const ChooseCase kChooseCases[] = {
    {"double-buffered window", PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER, PFD_TYPE_RGBA,
     true, false},
    {"bitmap with GDI", PFD_SUPPORT_OPENGL | PFD_SUPPORT_GDI | PFD_DRAW_TO_BITMAP | PFD_DRAW_TO_WINDOW,
     PFD_TYPE_RGBA, false, true},
    {"either buffering", PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER_DONTCARE, PFD_TYPE_RGBA, true, true},
    {"colour index", PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER_DONTCARE, PFD_TYPE_COLORINDEX, false, false},
    {"stereo", PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER_DONTCARE | PFD_STEREO, PFD_TYPE_RGBA, false, false},
};

PIXELFORMATDESCRIPTOR RequestOf(const ChooseCase& c) {
    PIXELFORMATDESCRIPTOR pfd = WindowRequest();
    pfd.dwFlags = c.flags;
    pfd.iPixelType = c.pixelType;
    return pfd;
}

TEST(PixelFormat, MemoryDcOffersOneSingleBufferedFormatWithDepth) {
    DibDc bitmap(8, 8);
    PIXELFORMATDESCRIPTOR pfd{};
    ASSERT_EQ(DescribePixelFormat(bitmap.dc, 1, sizeof pfd, &pfd), 1) << "no EGL for off-screen contexts";
    EXPECT_EQ(pfd.nSize, sizeof pfd);
    EXPECT_EQ(pfd.nVersion, 1);
    EXPECT_EQ(pfd.dwFlags,
              DWORD{PFD_DRAW_TO_WINDOW | PFD_DRAW_TO_BITMAP | PFD_SUPPORT_GDI | PFD_SUPPORT_OPENGL});
    EXPECT_EQ(pfd.iPixelType, PFD_TYPE_RGBA);
    EXPECT_EQ(pfd.cRedBits, 8);
    EXPECT_EQ(pfd.cRedShift, 16); // as the DC's 0x00RRGGBB words
    EXPECT_EQ(pfd.cBlueShift, 0);
    EXPECT_GE(pfd.cDepthBits, 16);
    EXPECT_GE(pfd.cStencilBits, 1);
    // The count alone, and no second format.
    EXPECT_EQ(DescribePixelFormat(bitmap.dc, 0, 0, nullptr), 1);
    EXPECT_EQ(DescribePixelFormat(bitmap.dc, 2, sizeof pfd, &pfd), 0);
}

TEST(PixelFormat, ChoiceOnMemoryDcTakesOnlyWhatItHas) {
    DibDc bitmap(8, 8);
    for (const ChooseCase& c : kChooseCases) {
        PIXELFORMATDESCRIPTOR pfd = RequestOf(c);
        EXPECT_EQ(ChoosePixelFormat(bitmap.dc, &pfd), c.onBitmap ? 1 : 0) << c.name;
    }
}

TEST(PixelFormat, ChoiceOnGlWindowTakesOnlyWhatItHas) {
    REQUIRE_GLX();
    HWND w = ShowWindowAt(10, 10, 32, 32);
    HDC dc = GetDC(w);
    for (const ChooseCase& c : kChooseCases) {
        PIXELFORMATDESCRIPTOR pfd = RequestOf(c);
        EXPECT_EQ(ChoosePixelFormat(dc, &pfd), c.onWindow ? 1 : 0) << c.name;
    }
    // No depth asked for, a depth buffer given all the same.
    PIXELFORMATDESCRIPTOR pfd{};
    ASSERT_EQ(DescribePixelFormat(dc, 1, sizeof pfd, &pfd), 1);
    EXPECT_EQ(pfd.dwFlags & (PFD_DOUBLEBUFFER | PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DRAW_TO_BITMAP),
              DWORD{PFD_DOUBLEBUFFER | PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL});
    EXPECT_GT(pfd.cDepthBits, 0);
    EXPECT_EQ(pfd.cColorBits, pfd.cRedBits + pfd.cGreenBits + pfd.cBlueBits);
    ReleaseDC(w, dc);
    DestroyWindow(w);
}

// The library's way: when the choice fails it describes format 1 and sets that. Here the
// window request fails on a memory DC and the bitmap request on a GL window; both then draw.
TEST(PixelFormat, FailedChoiceFallsBackToFormatOneAndDraws) {
    DibDc bitmap(16, 16, 0);
    PIXELFORMATDESCRIPTOR pfd = WindowRequest();
    ASSERT_EQ(ChoosePixelFormat(bitmap.dc, &pfd), 0);
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_PIXEL_FORMAT});
    ASSERT_TRUE(SetFormat(bitmap.dc, WindowRequest()));
    EXPECT_EQ(GetPixelFormat(bitmap.dc), 1);
    HGLRC rc = wglCreateContext(bitmap.dc);
    ASSERT_NE(rc, nullptr);
    ASSERT_TRUE(wglMakeCurrent(bitmap.dc, rc));
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_TRUE(SwapBuffers(bitmap.dc));
    EXPECT_EQ(bitmap.At(7, 7), kGreen);
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(rc);

    REQUIRE_GLX();
    HWND w = ShowWindowAt(60, 10, 24, 24);
    HDC dc = GetDC(w);
    pfd = BitmapRequest();
    EXPECT_EQ(ChoosePixelFormat(dc, &pfd), 0);
    ASSERT_TRUE(SetFormat(dc, BitmapRequest()));
    rc = wglCreateContext(dc);
    ASSERT_NE(rc, nullptr);
    ASSERT_TRUE(wglMakeCurrent(dc, rc));
    GLboolean doubleBuffered = GL_FALSE;
    glGetBooleanv(GL_DOUBLEBUFFER, &doubleBuffered);
    EXPECT_EQ(doubleBuffered, GL_TRUE);
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(rc);
    ReleaseDC(w, dc);
    DestroyWindow(w);
}

TEST(PixelFormat, WindowFormatBelongsToTheWindowAndIsSetOnce) {
    REQUIRE_GLX();
    HWND w = ShowWindowAt(100, 10, 24, 24);
    HDC first = GetDC(w);
    EXPECT_EQ(GetPixelFormat(first), 0);
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_PIXEL_FORMAT});
    PIXELFORMATDESCRIPTOR pfd = WindowRequest();
    ASSERT_TRUE(SetPixelFormat(first, 1, &pfd));
    ReleaseDC(w, first);
    // Another DC of the same window has it; the same format again is fine, another is not.
    HDC second = GetDC(w);
    EXPECT_EQ(GetPixelFormat(second), 1);
    EXPECT_TRUE(SetPixelFormat(second, 1, &pfd));
    EXPECT_FALSE(SetPixelFormat(second, 2, &pfd));
    ReleaseDC(w, second);
    DestroyWindow(w);
}

TEST(PixelFormat, BadArgumentsAreRefused) {
    PIXELFORMATDESCRIPTOR pfd = WindowRequest();
    HDC notADc = reinterpret_cast<HDC>(static_cast<UINT_PTR>(0x5A5A0));
    EXPECT_EQ(ChoosePixelFormat(notADc, &pfd), 0);
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_HANDLE});
    EXPECT_EQ(DescribePixelFormat(notADc, 1, sizeof pfd, &pfd), 0);
    EXPECT_FALSE(SetPixelFormat(notADc, 1, &pfd));
    EXPECT_EQ(GetPixelFormat(notADc), 0);
    EXPECT_EQ(wglCreateContext(notADc), nullptr);

    DibDc bitmap(4, 4);
    EXPECT_EQ(ChoosePixelFormat(bitmap.dc, nullptr), 0);
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_PARAMETER});
    EXPECT_FALSE(SetPixelFormat(bitmap.dc, 0, &pfd));
    EXPECT_FALSE(SetPixelFormat(bitmap.dc, 2, &pfd));
    // No context before a format is set.
    EXPECT_EQ(wglCreateContext(bitmap.dc), nullptr);
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_PIXEL_FORMAT});

    // A memory DC with its first 1 x 1 monochrome bitmap has nothing GL can draw into.
    HDC fresh = CreateCompatibleDC(nullptr);
    EXPECT_EQ(DescribePixelFormat(fresh, 1, sizeof pfd, &pfd), 0);
    EXPECT_FALSE(SetPixelFormat(fresh, 1, &pfd));
    DeleteDC(fresh);
}

// Only 8 bytes of the descriptor are asked for: only 8 are written.
TEST(PixelFormat, DescribeWritesNoMoreThanAskedFor) {
    DibDc bitmap(4, 4);
    PIXELFORMATDESCRIPTOR pfd;
    std::memset(&pfd, 0xEE, sizeof pfd);
    ASSERT_EQ(DescribePixelFormat(bitmap.dc, 1, 8, &pfd), 1);
    EXPECT_EQ(pfd.nSize, sizeof pfd);
    EXPECT_EQ(pfd.iPixelType, 0xEE);
}

} // namespace
