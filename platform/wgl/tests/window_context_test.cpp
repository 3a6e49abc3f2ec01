// Double-buffered contexts on windows: lighting, display lists compiled outside a frame, the
// depth test, two windows on one thread, GDI drawing over the GL picture after a swap, and a
// window with a frame, whose picture lands in its client area only.
#include <algorithm>
#include <cmath>

// GLEW before the GL header, after the layer's, as the library includes them.
#include "platform/windows.h"
#include <GL/glew.h>

#include "platform/wgl/tests/gl_fixture.h"

namespace {

using namespace gltest;

// One triangle facing the light, one turned 80 degrees away from it, both white material.
void DrawLitTriangles() {
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    const GLfloat none[] = {0, 0, 0, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
    const GLfloat position[] = {0, 0, 1, 0}; // a directional light shining down -z
    const GLfloat ambient[] = {0.1f, 0.1f, 0.1f, 1};
    const GLfloat diffuse[] = {0.8f, 0.8f, 0.8f, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glEnable(GL_COLOR_MATERIAL);
    glColor3ub(255, 255, 255);
    glBegin(GL_TRIANGLES);
    glNormal3f(0, 0, 1);
    glVertex2f(10, 10);
    glVertex2f(90, 10);
    glVertex2f(50, 90);
    const float tilt = 80 * 3.14159265f / 180;
    glNormal3f(std::sin(tilt), 0, std::cos(tilt));
    glVertex2f(110, 10);
    glVertex2f(190, 10);
    glVertex2f(150, 90);
    glEnd();
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_LIGHTING);
}

TEST(WindowContext, LitTriangleShadesByItsNormal) {
    REQUIRE_GLX();
    GlWindow w(20, 200, 200, 100);
    ASSERT_TRUE(w.Ready());
    // GLEW as the library starts it; its answer is not needed.
    glewExperimental = GL_TRUE;
    glewInit();
    PixelProjection(w.width, w.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawLitTriangles();
    const std::uint32_t facing = GlPixel(50, 40);
    const std::uint32_t turned = GlPixel(150, 40);
    // Diffuse 0.8 + ambient 0.1 against 0.8 cos 80 + 0.1.
    EXPECT_NEAR(Red(facing), 230, 6);
    EXPECT_NEAR(Red(turned), 61, 8);
    EXPECT_EQ(Red(facing), Green(facing));
    EXPECT_EQ(GlPixel(5, 95), kBlack);
    // After the swap the window shows it.
    ASSERT_TRUE(SwapBuffers(w.hdc));
    const std::vector<std::uint32_t> shown = ReadWindow(w.hwnd, w.width, w.height);
    EXPECT_EQ(shown[(w.height - 1 - 40) * w.width + 50], facing);
    EXPECT_EQ(shown[(w.height - 1 - 40) * w.width + 150], turned);
    EXPECT_EQ(shown[5], kBlack);
}

// The view compiles its lists while the context is current outside any frame and calls them
// in later frames.
TEST(WindowContext, DisplayListCompiledOutsideAFrameDrawsInLaterFrames) {
    REQUIRE_GLX();
    GlWindow w(20, 320, 120, 80);
    ASSERT_TRUE(w.Ready());
    const GLuint list = glGenLists(1);
    ASSERT_NE(list, 0u);
    glNewList(list, GL_COMPILE);
    glColor3ub(0, 255, 0);
    FillRectGl(10, 10, 50, 40);
    glEndList();
    ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));

    for (int frame = 0; frame < 2; ++frame) {
        ASSERT_TRUE(wglMakeCurrent(w.hdc, w.rc));
        PixelProjection(w.width, w.height);
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glTranslated(frame * 50, 0, 0);
        glCallList(list);
        EXPECT_EQ(GlPixel(30 + frame * 50, 25), kGreen) << frame;
        EXPECT_EQ(GlPixel(30 + (1 - frame) * 50, 25), kBlue) << frame;
        glFlush();
        ASSERT_TRUE(SwapBuffers(w.hdc));
        ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));
    }
    ASSERT_TRUE(wglMakeCurrent(w.hdc, w.rc));
    EXPECT_TRUE(glIsList(list));
    glDeleteLists(list, 1);
    EXPECT_FALSE(glIsList(list));
}

TEST(WindowContext, DepthTestKeepsTheNearerSurface) {
    REQUIRE_GLX();
    GlWindow w(160, 320, 80, 60);
    ASSERT_TRUE(w.Ready());
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    EXPECT_GE(depthBits, 16);
    PixelProjection(w.width, w.height); // z = 50 is nearer than z = -50 under glOrtho
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glColor3ub(0, 0, 255);
    FillRectGl(0, 0, 50, 60, 50); // near, drawn first
    glColor3ub(255, 0, 0);
    FillRectGl(30, 0, 80, 60, -50);    // far, drawn over it
    EXPECT_EQ(GlPixel(40, 30), kBlue); // the overlap keeps the near one
    EXPECT_EQ(GlPixel(70, 30), kRed);
    glDisable(GL_DEPTH_TEST);
}

TEST(WindowContext, TwoWindowsKeepTheirOwnContexts) {
    REQUIRE_GLX();
    GlWindow a(300, 200, 60, 40);
    ASSERT_TRUE(a.Ready());
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glEndList();
    GlWindow b(380, 200, 60, 40); // now current
    ASSERT_TRUE(b.Ready());
    EXPECT_EQ(wglGetCurrentDC(), b.hdc);
    EXPECT_FALSE(glIsList(list)); // a's list is not b's

    const std::pair<GlWindow*, std::uint32_t> frames[] = {{&a, kRed}, {&b, kGreen}, {&a, kRed}};
    for (const auto& [w, colour] : frames) {
        ASSERT_TRUE(wglMakeCurrent(w->hdc, w->rc));
        glClearColor(Red(colour) / 255.f, Green(colour) / 255.f, Blue(colour) / 255.f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        ASSERT_TRUE(SwapBuffers(w->hdc));
    }
    ASSERT_TRUE(wglMakeCurrent(a.hdc, a.rc));
    EXPECT_TRUE(glIsList(list));
    const std::vector<std::uint32_t> shownA = ReadWindow(a.hwnd, a.width, a.height);
    const std::vector<std::uint32_t> shownB = ReadWindow(b.hwnd, b.width, b.height);
    EXPECT_EQ(std::count(shownA.begin(), shownA.end(), kRed), static_cast<long>(shownA.size()));
    EXPECT_EQ(std::count(shownB.begin(), shownB.end(), kGreen), static_cast<long>(shownB.size()));
}

// Text drawn through the window's DC after the swap lies over the GL picture, which stays
// around it.
TEST(WindowContext, GdiTextAfterTheSwapLandsOnTopOfThePicture) {
    REQUIRE_GLX();
    GlWindow w(460, 200, 120, 40);
    ASSERT_TRUE(w.Ready());
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glFlush();
    ASSERT_TRUE(SwapBuffers(w.hdc));
    ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));

    SetBkMode(w.hdc, TRANSPARENT);
    SetTextColor(w.hdc, RGB(255, 255, 255));
    ASSERT_TRUE(TextOutW(w.hdc, 4, 4, L"WWWW", 4));
    const std::vector<std::uint32_t> shown = ReadWindow(w.hwnd, w.width, w.height);
    long white = 0, blue = 0;
    for (int y = 0; y < w.height; ++y)
        for (int x = 0; x < w.width; ++x) {
            const std::uint32_t p = shown[y * w.width + x];
            if (p == kWhite) {
                ++white;
                EXPECT_TRUE(x >= 4 && y >= 4) << "text outside its box at " << x << "," << y;
            }
            if (p == kBlue) ++blue;
        }
    EXPECT_GT(white, 20);
    EXPECT_GT(blue, w.width * w.height / 2);
    EXPECT_EQ(shown[(w.height - 1) * w.width + w.width - 1], kBlue); // untouched corner
}

// A window whose frame the layer draws: GL fills the client area and leaves the frame alone.
TEST(WindowContext, FramedWindowGetsThePictureInItsClientArea) {
    REQUIRE_GLX();
    GlWindow w(600, 200, 140, 110, WS_POPUP | WS_CAPTION | WS_BORDER);
    ASSERT_TRUE(w.Ready());
    PIXELFORMATDESCRIPTOR pfd{};
    ASSERT_EQ(DescribePixelFormat(w.hdc, 1, sizeof pfd, &pfd), 1);
    EXPECT_FALSE(pfd.dwFlags & PFD_DOUBLEBUFFER); // drawn off-screen and copied in
    PixelProjection(w.width, w.height);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3ub(0, 255, 0);
    FillRectGl(0, 0, 10, 10); // the lower-left corner of the client area
    ASSERT_TRUE(SwapBuffers(w.hdc));
    const std::vector<std::uint32_t> client = ReadWindow(w.hwnd, w.width, w.height);
    EXPECT_EQ(client[0], kRed);
    EXPECT_EQ(client[(w.height - 1) * w.width], kGreen);
    EXPECT_EQ(client[(w.height - 1) * w.width + w.width - 1], kRed);

    RECT frame{};
    GetWindowRect(w.hwnd, &frame);
    const int fw = frame.right - frame.left, fh = frame.bottom - frame.top;
    ASSERT_GT(fh, w.height);
    DibDc whole(fw, fh, 0x010203);
    HDC windowDc = GetWindowDC(w.hwnd);
    BitBlt(whole.dc, 0, 0, fw, fh, windowDc, 0, 0, SRCCOPY);
    ReleaseDC(w.hwnd, windowDc);
    EXPECT_NE(whole.At(0, 0), kRed);      // the frame's corner
    EXPECT_NE(whole.At(fw / 2, 2), kRed); // the caption
}

} // namespace
