// The calling thread's current context and DC, making current again, deleting, entry points
// and SwapBuffers with nothing current.
#include "platform/wgl/tests/gl_fixture.h"

namespace {

using namespace gltest;

TEST(ContextApi, CurrentContextAndDcFollowMakeCurrent) {
    // Both DCs get the same request, so that one context can be current on each in turn.
    DibDc a(8, 8), b(8, 8);
    ASSERT_TRUE(SetFormat(a.dc, BitmapRequest()));
    ASSERT_TRUE(SetFormat(b.dc, BitmapRequest()));
    HGLRC rc = wglCreateContext(a.dc);
    ASSERT_NE(rc, nullptr);
    EXPECT_EQ(wglGetCurrentContext(), nullptr); // creating does not make current
    ASSERT_TRUE(wglMakeCurrent(a.dc, rc));
    EXPECT_EQ(wglGetCurrentContext(), rc);
    EXPECT_EQ(wglGetCurrentDC(), a.dc);
    EXPECT_TRUE(wglMakeCurrent(a.dc, rc)); // again: nothing changes
    // The same context on another DC of its kind; leaving a hands a its picture.
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_TRUE(wglMakeCurrent(b.dc, rc));
    // At masks off the top byte, so the alpha written by the clear does not matter: 0xFFFF0000
    // reads as 0xFF0000, which is kRed.
    EXPECT_EQ(a.At(4, 4), kRed);
    EXPECT_EQ(wglGetCurrentDC(), b.dc);
    EXPECT_TRUE(wglMakeCurrent(nullptr, nullptr));
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_EQ(wglGetCurrentDC(), nullptr);
    EXPECT_TRUE(wglMakeCurrent(nullptr, nullptr)); // releasing nothing is fine
    EXPECT_TRUE(wglDeleteContext(rc));
    // The first delete ended the handle, so the second must be refused as an invalid one.
    EXPECT_FALSE(wglDeleteContext(rc));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_HANDLE});
}

TEST(ContextApi, FailuresLeaveNothingCurrent) {
    // The second DC never gets SetFormat; the last case below depends on that.
    DibDc a(8, 8), unformatted(8, 8);
    ASSERT_TRUE(SetFormat(a.dc, BitmapRequest()));
    HGLRC rc = wglCreateContext(a.dc);
    ASSERT_NE(rc, nullptr);
    struct Case {
        const char* name;
        HDC hdc;
        HGLRC rc;
        DWORD error;
    };
    const Case cases[] = {
        {"deleted or unknown context", a.dc, reinterpret_cast<HGLRC>(static_cast<UINT_PTR>(0x77770)),
         ERROR_INVALID_HANDLE},
        {"not a DC", reinterpret_cast<HDC>(static_cast<UINT_PTR>(0x5A5A0)), rc, ERROR_INVALID_HANDLE},
        {"DC without a format", unformatted.dc, rc, ERROR_INVALID_PIXEL_FORMAT},
    };
    for (const Case& c : cases) {
        // The failed call of the round before left nothing current, so each round starts by making
        // rc current again. This also shows that rc itself survived the failure.
        ASSERT_TRUE(wglMakeCurrent(a.dc, rc));
        // One argument is bad in each case and the other is good, so the error code can be traced
        // to it.
        EXPECT_FALSE(wglMakeCurrent(c.hdc, c.rc)) << c.name;
        EXPECT_EQ(GetLastError(), c.error) << c.name;
        EXPECT_EQ(wglGetCurrentContext(), nullptr) << c.name;
    }
    EXPECT_TRUE(wglDeleteContext(rc));
}

TEST(ContextApi, EntryPointsOnlyWithACurrentContext) {
    DibDc a(8, 8);
    ASSERT_TRUE(SetFormat(a.dc, BitmapRequest()));
    HGLRC rc = wglCreateContext(a.dc);
    ASSERT_NE(rc, nullptr);
    // The context exists by now but is not current, and that alone must make the lookup fail.
    EXPECT_EQ(wglGetProcAddress("glGenBuffers"), nullptr);
    ASSERT_TRUE(wglMakeCurrent(a.dc, rc));
    using GenBuffers = void (*)(GLsizei, GLuint*);
    auto genBuffers = reinterpret_cast<GenBuffers>(wglGetProcAddress("glGenBuffers"));
    ASSERT_NE(genBuffers, nullptr);
    GLuint buffer = 0;
    genBuffers(1, &buffer);
    // GL never hands out 0 as a buffer name, so a changed value proves that the returned pointer
    // really reached the driver.
    EXPECT_NE(buffer, 0u);
    // Asked while rc is current, so the null result comes from the null name.
    EXPECT_EQ(wglGetProcAddress(nullptr), nullptr);
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(rc);
}

TEST(ContextApi, SwapBuffersWithNothingCurrentOnTheDc) {
    // The grey fill is a marker for the last check.
    DibDc a(8, 8, 0x808080), unformatted(8, 8);
    EXPECT_FALSE(SwapBuffers(unformatted.dc));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_PIXEL_FORMAT});
    EXPECT_FALSE(SwapBuffers(reinterpret_cast<HDC>(static_cast<UINT_PTR>(0x5A5A0))));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_HANDLE});
    ASSERT_TRUE(SetFormat(a.dc, BitmapRequest()));
    EXPECT_TRUE(SwapBuffers(a.dc));
    // With a format but no context the swap succeeds, yet it must leave the bitmap's pixels alone.
    EXPECT_EQ(a.At(0, 0), 0x808080u);
}

} // namespace
