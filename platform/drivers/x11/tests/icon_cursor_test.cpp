// A cursor made with CreateIconIndirect from a colour bitmap and an all-ones mask (the view's
// cross) is set over a window without X errors, and the server shows its strokes in the
// inverting look (white with a black edge) and its hot spot.
#include <vector>

#include "platform/drivers/x11/tests/x11_fixture.h"

#include <X11/extensions/Xfixes.h>

using namespace x11test;

namespace {

using IconCursor = X11Test;

TEST_F(IconCursor, ACrossFromBitmapsIsSetOverAWindow) {
    HWND top = Make(L"X11TestRec", WS_POPUP | WS_VISIBLE, 100, 100, 300, 300);
    ASSERT_TRUE(Settle({top}));
    constexpr int kSide = 128;
    std::vector<std::uint32_t> colour(kSide * kSide, 0);
    for (int i = 0; i < kSide; ++i) {
        colour[64 * kSide + i] = 0xFFFFFF;
        colour[i * kSide + 64] = 0xFFFFFF;
    }
    HBITMAP colourBitmap = CreateBitmap(kSide, kSide, 1, 32, colour.data());
    std::vector<BYTE> ones(kSide / 8 * kSide, 0xFF);
    HBITMAP maskBitmap = CreateBitmap(kSide, kSide, 1, 1, ones.data());
    ICONINFO info{FALSE, 64, 64, maskBitmap, colourBitmap};
    HCURSOR cross = CreateIconIndirect(&info);
    DeleteObject(colourBitmap);
    DeleteObject(maskBitmap);
    ASSERT_NE(cross, nullptr);

    PlatformInjectMouseMove(250, 250, 0);
    ASSERT_TRUE(PumpUntil([&] { return Log().Has(top, WM_MOUSEMOVE); }));
    SetCursor(cross);
    XFixesCursorImage* image = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
        XSync(display, False);
        if (image) XFree(image);
        image = XFixesGetCursorImage(display);
        return image && image->width == kSide && image->height == kSide;
    }));
    EXPECT_EQ(image->xhot, 64);
    EXPECT_EQ(image->yhot, 64);
    const auto at = [&](int x, int y) { return static_cast<std::uint32_t>(image->pixels[y * kSide + x]); };
    EXPECT_EQ(at(64, 10), 0xFFFFFFFFu); // a stroke, shown inverting
    EXPECT_EQ(at(63, 10), 0xFF000000u); // its edge
    EXPECT_EQ(at(20, 20) >> 24, 0u);    // clear ground
    XFree(image);
    SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)));
    EXPECT_TRUE(DestroyCursor(cross));
    XSync(display, False);
    PumpFor(50);
    EXPECT_EQ(PlatformX11ErrorCount(), errorsBefore);
}

} // namespace
