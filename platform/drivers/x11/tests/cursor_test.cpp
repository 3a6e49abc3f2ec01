// Cursors: the system cursors and the blank one are shown without errors; image cursors
// reach the server as drawn, inverting pixels in their nearest look (white with a black
// edge).
#include "platform/drivers/x11/tests/x11_fixture.h"
#include "platform/drivers/x11/x11_cursor.h"

#include <X11/extensions/Xfixes.h>

using namespace x11test;
using platform::drivers::x11::CursorImagePixels;
using platform::drivers::x11::MakeCursor;

namespace {

struct Cursors : X11Test {
    // The cursor the server shows now, as XFixes gives it.
    struct Shown {
        int width = 0, height = 0, hotX = 0, hotY = 0;
        std::vector<std::uint32_t> pixels;
        std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    };
    Shown Current() {
        Shown s;
        XSync(display, False);
        XFixesCursorImage* image = XFixesGetCursorImage(display);
        if (!image) return s;
        s.width = image->width;
        s.height = image->height;
        s.hotX = image->xhot;
        s.hotY = image->yhot;
        for (int i = 0; i < s.width * s.height; ++i)
            s.pixels.push_back(static_cast<std::uint32_t>(image->pixels[i]));
        XFree(image);
        return s;
    }
};

TEST_F(Cursors, SystemCursorsAndTheBlankOneAreShown) {
    HWND top = Make(L"X11TestRec", WS_POPUP | WS_VISIBLE, 100, 100, 200, 200);
    SetWindowPos(top, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ASSERT_TRUE(Settle({top}));
    PlatformInjectMouseMove(200, 200, 0);
    ASSERT_TRUE(PumpUntil([&] { return Log().Has(top, WM_MOUSEMOVE); }));
    for (int id :
         {32512, 32513, 32514, 32515, 32516, 32642, 32643, 32644, 32645, 32646, 32648, 32649, 32650}) {
        SCOPED_TRACE(id);
        HCURSOR cursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(id));
        ASSERT_NE(cursor, nullptr);
        SetCursor(cursor);
        // Themed busy cursors are animated: their first frame may take a moment to show.
        EXPECT_TRUE(PumpUntil([&] { return Current().width > 1; }, 2000));
    }
    SetCursor(nullptr);
    // Other test programs share the display: one of their windows may pass under the pointer
    // for a moment and show its own cursor, so the blank one is waited for, not read once.
    const auto blankShown = [&] {
        const Shown s = Current();
        for (std::uint32_t p : s.pixels)
            if (p >> 24 != 0u) return false;
        return true;
    };
    EXPECT_TRUE(PumpUntil(blankShown, 2000));
    EXPECT_EQ(PlatformX11ErrorCount(), errorsBefore);
}

platform::wm::CursorShape Shape(int w, int h, std::vector<DWORD> argb) {
    platform::wm::CursorShape s;
    s.width = w;
    s.height = h;
    s.argb = std::move(argb);
    return s;
}

TEST(CursorPixels, InvertingPixelsBecomeWhiteWithABlackEdge) {
    constexpr DWORD kInvert = 0x00FFFFFF; // mask 1 over a white colour bit
    std::vector<DWORD> argb(7 * 7, 0);
    argb[3 * 7 + 3] = kInvert;
    argb[6 * 7 + 6] = 0xFFFF0000; // opaque red
    argb[0] = 0x80FF0000;         // half-transparent red
    const std::vector<std::uint32_t> out = CursorImagePixels(Shape(7, 7, argb));
    ASSERT_EQ(out.size(), argb.size());
    auto at = [&](int x, int y) { return out[static_cast<std::size_t>(y) * 7 + x]; };
    EXPECT_EQ(at(3, 3), 0xFFFFFFFFu);
    for (int y = 2; y <= 4; ++y) {
        for (int x = 2; x <= 4; ++x) {
            if (x != 3 || y != 3) {
                EXPECT_EQ(at(x, y), 0xFF000000u) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(at(1, 3), 0u);
    EXPECT_EQ(at(6, 6), 0xFFFF0000u);
    EXPECT_EQ(at(0, 0), 0x80800000u); // premultiplied, as Xcursor takes it
}

TEST(CursorPixels, UnusableShapesGiveNothing) {
    EXPECT_TRUE(CursorImagePixels(Shape(0, 4, {})).empty());
    EXPECT_TRUE(CursorImagePixels(Shape(4, 4, std::vector<DWORD>(15))).empty());
    EXPECT_TRUE(CursorImagePixels(Shape(-2, -2, std::vector<DWORD>(4))).empty());
    EXPECT_TRUE(CursorImagePixels(Shape(1000, 1, std::vector<DWORD>(1000))).empty());
}

TEST_F(Cursors, TheViewsCrossCursorReachesTheServer) {
    // The view's cross: 128 x 128, a white cross with a gap on black, mask all ones, so
    // that its strokes invert the screen; hot spot in the middle.
    constexpr int kSide = 128, kHalf = 10;
    std::vector<DWORD> argb(kSide * kSide, 0x00000000);
    for (int i = 0; i < kSide; ++i) {
        if (i <= 64 - kHalf || i >= 64 + kHalf) {
            argb[64 * kSide + i] = 0x00FFFFFF;
            argb[i * kSide + 64] = 0x00FFFFFF;
        }
    }
    platform::wm::CursorShape shape = Shape(kSide, kSide, argb);
    shape.hotX = 64;
    shape.hotY = 64;
    const Window w = XCreateSimpleWindow(display, DefaultRootWindow(display), 300, 300, 200, 200, 0, 0, 0);
    XMapWindow(display, w);
    XSync(display, False);
    const Cursor cursor = MakeCursor(display, shape);
    ASSERT_NE(cursor, 0u);
    XDefineCursor(display, w, cursor);
    XWarpPointer(display, 0, w, 0, 0, 0, 0, 100, 100);
    const Shown shown = Current();
    ASSERT_EQ(shown.width, kSide);
    ASSERT_EQ(shown.height, kSide);
    EXPECT_EQ(shown.hotX, 64);
    EXPECT_EQ(shown.hotY, 64);
    EXPECT_EQ(shown.At(64, 10), 0xFFFFFFFFu); // a stroke
    EXPECT_EQ(shown.At(63, 10), 0xFF000000u); // its edge
    EXPECT_EQ(shown.At(20, 20) >> 24, 0u);    // clear ground
    EXPECT_EQ(shown.At(64, 64) >> 24, 0u);    // the gap
    XFreeCursor(display, cursor);
    XDestroyWindow(display, w);
    XSync(display, False);
}

} // namespace
