// Single-buffered contexts on memory DCs, as printing and the print preview use them: the
// picture lands in the DC's bitmap, the right way up, at SwapBuffers and when the context is
// released; the buffer follows the DC's bitmap; GDI drawing after the frame stays.
#include "platform/wgl/tests/gl_fixture.h"

namespace {

using namespace gltest;

struct Offscreen : ::testing::Test {
    void SetUp() override {
        PIXELFORMATDESCRIPTOR pfd{};
        REQUIRE_OFFSCREEN_GL(DescribePixelFormat(bitmap.dc, 1, sizeof pfd, &pfd) > 0);
        ASSERT_TRUE(SetFormat(bitmap.dc, BitmapRequest()));
        rc = wglCreateContext(bitmap.dc);
        ASSERT_NE(rc, nullptr);
        ASSERT_TRUE(wglMakeCurrent(bitmap.dc, rc));
    }
    void TearDown() override {
        if (!rc) return;
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(rc);
    }
    DibDc bitmap{64, 48, 0x808080};
    HGLRC rc = nullptr;
};

TEST_F(Offscreen, SingleBufferedWithDepth) {
    GLboolean doubleBuffered = GL_TRUE;
    glGetBooleanv(GL_DOUBLEBUFFER, &doubleBuffered);
    EXPECT_EQ(doubleBuffered, GL_FALSE);
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    EXPECT_GE(depthBits, 16);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 64);
    EXPECT_EQ(viewport[3], 48);
}

TEST_F(Offscreen, SwapCopiesThePictureUpright) {
    PixelProjection(64, 48);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3ub(255, 0, 0);
    FillRectGl(0, 0, 16, 12); // GL's lower-left corner
    glColor3ub(0, 0, 255);
    FillRectGl(48, 36, 64, 48);            // upper-right
    EXPECT_EQ(bitmap.At(0, 0), 0x808080u); // nothing copied before the swap
    glFlush();
    ASSERT_TRUE(SwapBuffers(bitmap.dc));
    EXPECT_EQ(bitmap.At(2, 47), kRed); // bottom-left of the bitmap
    EXPECT_EQ(bitmap.At(62, 1), kBlue);
    EXPECT_EQ(bitmap.At(32, 24), kWhite);
    EXPECT_EQ(bitmap.bits[0] >> 24, 0u); // a bitmap's fourth byte stays 0, as GDI keeps it
    // GDI reads what GL drew.
    EXPECT_EQ(GetPixel(bitmap.dc, 2, 47), RGB(255, 0, 0));
}

// GL draws over what GDI put on the bitmap before the context was made current there.
TEST_F(Offscreen, DrawsOverTheBitmapsPixels) {
    ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    RECT left{0, 0, 20, 48};
    FillRect(bitmap.dc, &left, green);
    DeleteObject(green);
    ASSERT_TRUE(wglMakeCurrent(bitmap.dc, rc));
    PixelProjection(64, 48);
    glColor3ub(0, 0, 255);
    FillRectGl(40, 0, 64, 48); // no glClear
    ASSERT_TRUE(SwapBuffers(bitmap.dc));
    EXPECT_EQ(bitmap.At(10, 10), kGreen);
    EXPECT_EQ(bitmap.At(30, 10), 0x808080u);
    EXPECT_EQ(bitmap.At(50, 10), kBlue);
}

TEST_F(Offscreen, ReleasingCopiesThePictureAndLaterGdiDrawingStays) {
    PixelProjection(64, 48);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));
    EXPECT_EQ(bitmap.At(10, 10), kGreen);
    EXPECT_EQ(wglGetCurrentContext(), nullptr);

    HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
    RECT band{0, 0, 64, 4};
    FillRect(bitmap.dc, &band, black);
    DeleteObject(black);
    EXPECT_EQ(bitmap.At(10, 2), kBlack);
    EXPECT_EQ(bitmap.At(10, 10), kGreen);
}

// A deleted current context hands its picture over on the way out.
TEST_F(Offscreen, DeletingTheCurrentContextCopiesThePicture) {
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_TRUE(wglDeleteContext(rc));
    rc = nullptr;
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_EQ(bitmap.At(5, 5), kBlue);
}

// The print preview draws into a buffer of the client's size, the printer into one of each
// tile: one context follows the bitmap selected into its DC, keeping its display lists.
TEST_F(Offscreen, BufferFollowsTheSelectedBitmap) {
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glColor3ub(255, 0, 0);
    FillRectGl(0, 0, 10, 10);
    glEndList();
    ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));

    DibDc larger(100, 30, 0x808080);
    ASSERT_TRUE(SetFormat(larger.dc, BitmapRequest()));
    ASSERT_TRUE(wglMakeCurrent(larger.dc, rc));
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    PixelProjection(100, 30);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glTranslated(90, 20, 0);
    glCallList(list);
    ASSERT_TRUE(SwapBuffers(larger.dc));
    EXPECT_EQ(larger.At(95, 5), kRed); // GL (95, 25) is 5 rows below the top
    EXPECT_EQ(larger.At(5, 5), kWhite);
    EXPECT_EQ(larger.At(99, 29), kWhite);
    // The first DC kept its own pixels.
    EXPECT_EQ(bitmap.At(5, 5), 0x808080u);
}

// A clip region on the DC keeps the picture out, as it keeps GDI out.
TEST_F(Offscreen, PictureStaysInsideTheClipRegion) {
    HRGN clip = CreateRectRgn(0, 0, 32, 48);
    SelectClipRgn(bitmap.dc, clip);
    DeleteObject(clip);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_TRUE(SwapBuffers(bitmap.dc));
    EXPECT_EQ(bitmap.At(31, 20), kRed);
    EXPECT_EQ(bitmap.At(32, 20), 0x808080u);
}

// A context made current again finds what the DC shows now, whoever drew it after the
// context left: it draws over that, not over the picture it left there.
TEST_F(Offscreen, MadeCurrentAgainTheContextStartsFromWhatTheDcShows) {
    struct Case {
        const char* between;
        void (*draw)(DibDc& bitmap);
        std::uint32_t shows; // at (10, 10), away from the corner drawn after
    };
    const Case cases[] = {
        {"nothing", [](DibDc&) {}, kRed},
        {"another context",
         [](DibDc& bitmap) {
             HGLRC other = wglCreateContext(bitmap.dc);
             ASSERT_NE(other, nullptr);
             ASSERT_TRUE(wglMakeCurrent(bitmap.dc, other));
             glClearColor(0, 0, 1, 1);
             glClear(GL_COLOR_BUFFER_BIT);
             ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));
             wglDeleteContext(other);
         },
         kBlue},
        {"GDI",
         [](DibDc& bitmap) {
             HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
             RECT all{0, 0, 64, 48};
             FillRect(bitmap.dc, &all, green);
             DeleteObject(green);
         },
         kGreen},
        {"the program on the bits",
         [](DibDc& bitmap) {
             bitmap.bits[10 * 64 + 10] = kBlack;
         },
         kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.between);
        ASSERT_TRUE(wglMakeCurrent(bitmap.dc, rc));
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));
        c.draw(bitmap);
        ASSERT_TRUE(wglMakeCurrent(bitmap.dc, rc));
        EXPECT_EQ(GlPixel(10, 37), c.shows); // GL's rows from the bottom: 47 - 10
        PixelProjection(64, 48);
        glColor3ub(255, 255, 255);
        FillRectGl(0, 0, 4, 4); // no glClear
        ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));
        EXPECT_EQ(bitmap.At(10, 10), c.shows);
        EXPECT_EQ(bitmap.At(1, 46), kWhite);
    }
}

// A context drawing on a bitmap does not take a window, nor a window's context a bitmap.
TEST_F(Offscreen, KindsDoNotMix) {
    REQUIRE_GLX();
    GlWindow w(20, 440, 40, 30);
    ASSERT_TRUE(w.Ready());
    EXPECT_FALSE(wglMakeCurrent(bitmap.dc, w.rc));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_PIXEL_FORMAT});
    EXPECT_EQ(wglGetCurrentContext(), nullptr); // a failure leaves nothing current
    EXPECT_FALSE(wglMakeCurrent(w.hdc, rc));
    EXPECT_TRUE(wglMakeCurrent(w.hdc, w.rc));
}

} // namespace
