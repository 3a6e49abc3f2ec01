// Icons, cursors and bitmaps: from a module's resources at the sizes asked for, drawn with
// their masks and alpha; made from bitmaps and given back; shared ones kept; corrupt files
// refused. The pictures are made by resources/make_images.py.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "platform/wm/inject.h"

namespace {

// White has all bits set, so inverting it gives the complement of the image pixel: blue shows as
// yellow.
const COLORREF kPaper = RGB(255, 255, 255);

// Pictures need no display: the null driver keeps the tests of this program off any.
struct Images : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(PlatformUseNullDriver()); }
};
using IconResource = Images;
using BitmapResource = Images;
using SystemIcon = Images;
using IconIndirect = Images;

// A 32-bit top-down DIB section in a memory DC, filled with a colour.
struct Canvas {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    // The bitmap the DC came with; it goes back in before ours is deleted.
    HGDIOBJ previous = nullptr;
    // Points into the section's own memory, so it is valid no longer than the bitmap.
    std::uint32_t* bits = nullptr;
    int width, height;
    Canvas(int w, int h, COLORREF fill = kPaper) : width(w), height(h) {
        BITMAPINFO bmi{};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = w;
        // A negative height puts the top row first, so At can index by y without turning it over.
        bmi.bmiHeader.biHeight = -h;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        bmi.bmiHeader.biCompression = BI_RGB;
        void* p = nullptr;
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &p, nullptr, 0);
        bits = static_cast<std::uint32_t*>(p);
        previous = SelectObject(dc, bitmap);
        HBRUSH brush = CreateSolidBrush(fill);
        RECT all{0, 0, w, h};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
    }
    ~Canvas() {
        // The order matters: a bitmap still selected into a DC can't be deleted, so it is taken
        // out first and the DC goes last.
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    COLORREF At(int x, int y) const {
        // Rows of 32-bit pixels have no padding, so the width is the stride. A pixel holds red in
        // bits 16 to 23 and blue in the lowest byte, the reverse of a COLORREF: 0x0000FF reads as
        // RGB(0, 0, 255).
        const std::uint32_t p = bits[static_cast<std::size_t>(y) * width + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
};

HINSTANCE Me() {
    return GetModuleHandleW(nullptr);
}

// Measures the icon's colour bitmap. GetIconInfo hands out bitmaps that the caller has to delete,
// hence the two DeleteObject calls. A failure gives 0 by 0, which makes the caller's size check
// fail.
SIZE SizeOf(HICON icon) {
    ICONINFO info{};
    if (!GetIconInfo(icon, &info)) return SIZE{0, 0};
    BITMAP bm{};
    GetObjectW(info.hbmColor, sizeof bm, &bm);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return SIZE{bm.bmWidth, bm.bmHeight};
}

// Draws the icon at its own size on white.
std::unique_ptr<Canvas> Drawn(HICON icon, int side) {
    auto c = std::make_unique<Canvas>(side, side);
    // Zero width and height without DI_DEFAULTSIZE mean the icon's own size, so the side passed in
    // sizes the canvas and does not scale the icon. EXPECT is used because ASSERT can't stand in a
    // function that returns a value.
    EXPECT_TRUE(DrawIconEx(c->dc, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
    return c;
}

// Compares channel by channel with the tolerance included, so that rounding in alpha blending does
// not matter: 127 and 128 both pass for half of 255.
bool Near(COLORREF a, COLORREF b, int tolerance = 2) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

TEST_F(IconResource, LoadsAtEachSizeAndDrawsWithItsMask) {
    HICON small = static_cast<HICON>(LoadImageW(Me(), MAKEINTRESOURCEW(1), IMAGE_ICON, 16, 16, 0));
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(SizeOf(small).cx, 16);
    auto c = Drawn(small, 16);
    EXPECT_EQ(c->At(8, 8), RGB(255, 0, 0));   // the square, mask 0
    EXPECT_EQ(c->At(2, 2), kPaper);           // mask 1 over black: the paper shows
    EXPECT_EQ(c->At(0, 0), RGB(255, 255, 0)); // mask 1 over blue: white inverted to yellow
    EXPECT_TRUE(DestroyIcon(small));
    // Loaded without LR_SHARED, the icon was the test's own; the first call destroyed it and the
    // second has to refuse the dead handle.
    EXPECT_FALSE(DestroyIcon(small));

    HICON large = static_cast<HICON>(LoadImageW(Me(), MAKEINTRESOURCEW(1), IMAGE_ICON, 32, 32, 0));
    ASSERT_NE(large, nullptr);
    c = Drawn(large, 32);
    EXPECT_EQ(c->At(16, 16), RGB(0, 255, 0));
    // Half of white's 255 is left in red and green, about 127, while blue stays at 255 from both
    // sides.
    EXPECT_TRUE(Near(c->At(1, 1), RGB(127, 127, 255))) << std::hex << c->At(1, 1); // half blue over white
    EXPECT_EQ(c->At(1, 20), kPaper);
    // Drawn on a DC that holds something already: only the mask's holes show it.
    Canvas under(32, 32, RGB(10, 20, 30));
    // On white paper a hole and a white pixel look alike; the dark fill tells them apart.
    EXPECT_TRUE(DrawIconEx(under.dc, 0, 0, large, 0, 0, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(under.At(1, 20), RGB(10, 20, 30));
    // The mask alone and the image alone.
    Canvas mask(32, 32);
    // The mask is drawn as black where the icon covers and white where it leaves a hole.
    EXPECT_TRUE(DrawIconEx(mask.dc, 0, 0, large, 0, 0, 0, nullptr, DI_MASK));
    EXPECT_EQ(mask.At(16, 16), RGB(0, 0, 0));
    EXPECT_EQ(mask.At(1, 20), kPaper);
    Canvas image(32, 32);
    EXPECT_TRUE(DrawIconEx(image.dc, 0, 0, large, 0, 0, 0, nullptr, DI_IMAGE));
    // Without the mask the hole's black image pixel is copied over the paper.
    EXPECT_EQ(image.At(1, 20), RGB(0, 0, 0));
    DestroyIcon(large);

    // A size the file lacks is scaled from the nearest larger picture; the PNG picture reads.
    HICON scaled = static_cast<HICON>(LoadImageW(Me(), MAKEINTRESOURCEW(1), IMAGE_ICON, 24, 24, 0));
    EXPECT_EQ(SizeOf(scaled).cx, 24);
    // Green is the middle of the 32-pixel picture and red that of the 16-pixel one, so the colour
    // shows which was scaled.
    EXPECT_EQ(Drawn(scaled, 24)->At(12, 12), RGB(0, 255, 0));
    DestroyIcon(scaled);
    HICON png = static_cast<HICON>(LoadImageW(Me(), MAKEINTRESOURCEW(1), IMAGE_ICON, 48, 48, 0));
    auto p = Drawn(png, 48);
    EXPECT_EQ(p->At(24, 24), RGB(255, 255, 0));
    EXPECT_EQ(p->At(2, 2), kPaper);
    DestroyIcon(png);
}

TEST_F(IconResource, SizesSharingAndNames) {
    // A size of 0 takes the resource's own size without a flag, 16 here, and the system's icon
    // size, 32, with LR_DEFAULTSIZE. A size that is given wins over the flag.
    struct Case {
        int cx;
        UINT flags;
        int side;
    } cases[] = {{0, 0, 16}, {0, LR_DEFAULTSIZE, 32}, {16, LR_DEFAULTSIZE, 16}};
    for (const Case& k : cases) {
        HICON icon =
            static_cast<HICON>(LoadImageW(Me(), MAKEINTRESOURCEW(1), IMAGE_ICON, k.cx, k.cx, k.flags));
        EXPECT_EQ(SizeOf(icon).cx, k.side) << k.cx << " " << k.flags;
        DestroyIcon(icon);
    }
    HICON shared = LoadIconW(Me(), MAKEINTRESOURCEW(1));
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(SizeOf(shared).cx, GetSystemMetrics(SM_CXICON));
    // The call reports success but must not destroy the icon: the next lines get the same handle
    // again and still draw it.
    EXPECT_TRUE(DestroyIcon(shared)); // a shared icon stays
    EXPECT_EQ(LoadIconW(Me(), MAKEINTRESOURCEW(1)), shared);
    EXPECT_EQ(Drawn(shared, 32)->At(16, 16), RGB(0, 255, 0));
    // Comparing handles works because LoadIconW shares: two requests for one resource return one
    // icon.
    EXPECT_EQ(LoadIconW(Me(), L"appicon"), LoadIconW(Me(), L"APPICON")); // names without case
    EXPECT_NE(LoadIconW(Me(), L"AppIcon"), shared);                      // another resource
    // Without LR_SHARED each load makes an icon of its own, which the test has to destroy.
    HICON own1 = static_cast<HICON>(LoadImageW(Me(), MAKEINTRESOURCEW(1), IMAGE_ICON, 32, 32, 0));
    HICON own2 = static_cast<HICON>(LoadImageW(Me(), MAKEINTRESOURCEW(1), IMAGE_ICON, 32, 32, 0));
    EXPECT_NE(own1, own2);
    DestroyIcon(own1);
    DestroyIcon(own2);
}

TEST_F(IconResource, CorruptOrMissingFilesAreRefused) {
    struct Case {
        LPCWSTR name;
        UINT type;
        DWORD error;
    } cases[] = {
        {MAKEINTRESOURCEW(4), IMAGE_ICON, ERROR_INVALID_DATA},              // truncated
        {MAKEINTRESOURCEW(5), IMAGE_ICON, ERROR_INVALID_DATA},              // picture past the end
        {MAKEINTRESOURCEW(1), IMAGE_CURSOR, ERROR_RESOURCE_NAME_NOT_FOUND}, // no such cursor
        {MAKEINTRESOURCEW(99), IMAGE_ICON, ERROR_RESOURCE_NAME_NOT_FOUND},
        {MAKEINTRESOURCEW(1), 7, ERROR_INVALID_PARAMETER},
    };
    for (const Case& k : cases) {
        // Clears the code of the row before. The first two rows expect the same error, so a stale
        // one could pass for the second.
        SetLastError(0);
        EXPECT_EQ(LoadImageW(Me(), k.name, k.type, 32, 32, 0), nullptr);
        EXPECT_EQ(GetLastError(), k.error);
    }
    // With this flag the name stands for a file path, which a resource number is not.
    EXPECT_EQ(LoadImageW(Me(), MAKEINTRESOURCEW(1), IMAGE_ICON, 32, 32, LR_LOADFROMFILE), nullptr);
}

TEST_F(IconResource, CursorKeepsItsHotSpotAndInvertingPixels) {
    HCURSOR cursor =
        static_cast<HCURSOR>(LoadImageW(Me(), MAKEINTRESOURCEW(2), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
    ASSERT_NE(cursor, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(cursor, &info));
    EXPECT_FALSE(info.fIcon);
    // Two different values, so that swapped coordinates would show.
    EXPECT_EQ(info.xHotspot, 5u);
    EXPECT_EQ(info.yHotspot, 7u);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    // Three different channels, none of them extreme, keep the outcomes apart: black, the fill
    // itself, and its inverse RGB(215, 205, 195).
    Canvas c(32, 32, RGB(40, 50, 60));
    EXPECT_TRUE(DrawIconEx(c.dc, 0, 0, cursor, 0, 0, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(c.At(1, 1), RGB(0, 0, 0));
    EXPECT_EQ(c.At(10, 16), RGB(255 - 40, 255 - 50, 255 - 60)); // inverted
    EXPECT_EQ(c.At(10, 10), RGB(40, 50, 60));
    SetCursor(cursor);
    EXPECT_EQ(GetCursor(), cursor);
    // Takes the cursor out of use before it is destroyed; a cursor that is still set must not be.
    SetCursor(nullptr);
    EXPECT_TRUE(DestroyCursor(cursor));
}

TEST_F(BitmapResource, LoadsAsASectionOrACompatibleBitmap) {
    for (UINT flags : {0u, static_cast<UINT>(LR_CREATEDIBSECTION)}) {
        HBITMAP bitmap =
            static_cast<HBITMAP>(LoadImageW(Me(), MAKEINTRESOURCEW(3), IMAGE_BITMAP, 0, 0, flags));
        ASSERT_NE(bitmap, nullptr) << flags;
        DIBSECTION section{};
        // The size returned tells the kinds apart: a section fills the whole DIBSECTION, another
        // bitmap just the BITMAP. That is its first member, so width and height can be read from
        // dsBm either way.
        const int got = GetObjectW(bitmap, sizeof section, &section);
        EXPECT_EQ(section.dsBm.bmWidth, 5);
        EXPECT_EQ(section.dsBm.bmHeight, 3);
        EXPECT_EQ(got == sizeof(DIBSECTION), flags != 0) << "a section only when asked";
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, bitmap);
        // Red grows with x and green with y, so a flipped or shifted picture fails. The last
        // pixel, (4, 2), is RGB(200, 200, 7).
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(GetPixel(dc, x, y), RGB(50 * x, 100 * y, 7)) << x << "," << y;
        // Deselected first, as the bitmap can't be deleted while the DC holds it.
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    HBITMAP stretched = static_cast<HBITMAP>(LoadImageW(Me(), MAKEINTRESOURCEW(3), IMAGE_BITMAP, 10, 6, 0));
    BITMAP bm{};
    GetObjectW(stretched, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 10);
    EXPECT_EQ(bm.bmHeight, 6);
    DeleteObject(stretched);
    SetLastError(0);
    EXPECT_EQ(LoadImageW(nullptr, MAKEINTRESOURCEW(32754), IMAGE_BITMAP, 0, 0, 0), nullptr);
    EXPECT_EQ(LoadImageW(Me(), MAKEINTRESOURCEW(1), IMAGE_BITMAP, 0, 0, 0), nullptr); // an icon, not a bitmap
}

TEST_F(SystemIcon, EachIsSharedAndDrawn) {
    for (LPCWSTR id : {IDI_APPLICATION, IDI_HAND, IDI_QUESTION, IDI_WARNING, IDI_INFORMATION, IDI_WINLOGO}) {
        HICON icon = LoadIconW(nullptr, id);
        ASSERT_NE(icon, nullptr);
        // The same handle on a second request shows that system icons are shared, which is why the
        // test destroys none of them.
        EXPECT_EQ(LoadIconW(nullptr, id), icon);
        EXPECT_EQ(SizeOf(icon).cx, 32);
        auto c = Drawn(icon, 32);
        // Counts the pixels that differ from the paper. A blank icon gives 0; more than 200 of the
        // 1024 have to be drawn.
        int ink = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                ink += c->At(x, y) != kPaper ? 1 : 0;
        EXPECT_GT(ink, 200);
        EXPECT_EQ(c->At(0, 0), kPaper); // its corners are clear
        // The 32-pixel icon of this id is shared already, so getting 16 here shows that shared
        // icons are told apart by size.
        HICON small = static_cast<HICON>(LoadImageW(nullptr, id, IMAGE_ICON, 16, 16, LR_SHARED));
        EXPECT_EQ(SizeOf(small).cx, 16);
    }
    // The warning sign is yellow, the error sign red.
    const COLORREF warning = Drawn(LoadIconW(nullptr, IDI_WARNING), 32)->At(10, 26);
    EXPECT_GT(GetRValue(warning), 200);
    EXPECT_LT(GetBValue(warning), 60);
    const COLORREF error = Drawn(LoadIconW(nullptr, IDI_ERROR), 32)->At(6, 16);
    EXPECT_GT(GetRValue(error), 150);
    EXPECT_LT(GetGValue(error), 100);
    EXPECT_EQ(LoadIconW(nullptr, MAKEINTRESOURCEW(32600)), nullptr);
}

// Bitmaps for CreateIconIndirect: a 32-bit colour bitmap and a monochrome mask.
HBITMAP ColourBitmap(int w, int h, const std::function<std::uint32_t(int, int)>& pixel) {
    // Pixels are 0x00RRGGBB with the top row first. The callbacks here leave the top byte 0, so
    // the icons made from them carry no alpha and depend on their mask.
    std::vector<std::uint32_t> bits(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bits[static_cast<std::size_t>(y) * w + x] = pixel(x, y);
    // CreateBitmap copies the pixels, so the vector may go when the function returns.
    return CreateBitmap(w, h, 1, 32, bits.data());
}

// Pixels for which the callback returns true become 1 bits, which in an icon's mask let the screen
// through.
HBITMAP MaskBitmap(int w, int h, const std::function<bool(int, int)>& set) {
    // CreateBitmap expects monochrome rows padded to 16 bits: a width of 4 or 8 takes 2 bytes, and
    // 128 takes 16.
    const int stride = (w + 15) / 16 * 2;
    std::vector<BYTE> bits(static_cast<std::size_t>(stride) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (set(x, y))
                bits[static_cast<std::size_t>(y) * stride + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
    return CreateBitmap(w, h, 1, 1, bits.data());
}

TEST_F(IconIndirect, AnIconFromBitmapsDrawsWithItsMask) {
    HBITMAP colour = ColourBitmap(8, 8, [](int x, int) { return x < 4 ? 0x0000FFu : 0u; });
    HBITMAP mask = MaskBitmap(8, 8, [](int x, int) { return x >= 4; });
    ICONINFO info{TRUE, 0, 0, mask, colour};
    HICON icon = CreateIconIndirect(&info);
    // Deleted before the icon is used, so everything below depends on the icon having its own
    // copies.
    DeleteObject(colour);
    DeleteObject(mask);
    ASSERT_NE(icon, nullptr);
    auto c = Drawn(icon, 8);
    EXPECT_EQ(c->At(1, 1), RGB(0, 0, 255));
    EXPECT_EQ(c->At(6, 1), kPaper);
    ICONINFO back{};
    ASSERT_TRUE(GetIconInfo(icon, &back));
    EXPECT_TRUE(back.fIcon);
    // For an icon the hot spot is its centre, 8 / 2, and not the 0 passed in.
    EXPECT_EQ(back.xHotspot, 4u);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, back.hbmMask);
    // A mask bit of 1 reads back as white and 0 as black.
    EXPECT_EQ(GetPixel(dc, 6, 1), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(0, 0, 0));
    SelectObject(dc, back.hbmColor);
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(0, 0, 255));
    // Putting the old bitmap back releases hbmColor; the mask was released when hbmColor took its
    // place. Both can then be deleted.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(back.hbmMask);
    DeleteObject(back.hbmColor);
    // Scaled up by DrawIconEx.
    auto big = std::make_unique<Canvas>(16, 16);
    // Each pixel becomes two by two: source column 3 covers 6 and 7, column 4 covers 8 and 9. The
    // edge therefore falls between 7 and 8, with no blending across it.
    EXPECT_TRUE(DrawIconEx(big->dc, 0, 0, icon, 16, 16, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(big->At(7, 3), RGB(0, 0, 255));
    EXPECT_EQ(big->At(8, 3), kPaper);
    DestroyIcon(icon);

    // A monochrome icon: the AND mask above the XOR mask.
    HBITMAP mono = MaskBitmap(4, 8, [](int x, int y) { return y < 4 ? x >= 2 : x % 2 == 1; });
    ICONINFO m{TRUE, 0, 0, mono, nullptr};
    HICON monoIcon = CreateIconIndirect(&m);
    DeleteObject(mono);
    // A grey of 100 inverts to 155, far enough from itself, black and white to tell all four
    // results apart.
    Canvas grey(4, 4, RGB(100, 100, 100));
    EXPECT_TRUE(DrawIconEx(grey.dc, 0, 0, monoIcon, 0, 0, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(grey.At(0, 0), RGB(0, 0, 0));       // AND 0, XOR 0: black
    EXPECT_EQ(grey.At(1, 0), RGB(255, 255, 255)); // AND 0, XOR 1: white
    EXPECT_EQ(grey.At(2, 0), RGB(100, 100, 100)); // AND 1, XOR 0: the screen
    EXPECT_EQ(grey.At(3, 0), RGB(155, 155, 155)); // AND 1, XOR 1: the screen inverted
    DestroyIcon(monoIcon);

    // An icon can do without a colour bitmap, as the monochrome one above shows, but not without a
    // mask.
    ICONINFO bad{TRUE, 0, 0, nullptr, nullptr};
    EXPECT_EQ(CreateIconIndirect(&bad), nullptr);
    EXPECT_EQ(CreateIconIndirect(nullptr), nullptr);
    EXPECT_FALSE(DrawIconEx(grey.dc, 0, 0, nullptr, 0, 0, 0, nullptr, DI_NORMAL));
}

TEST_F(IconIndirect, ACursorFromABitmapAndAMaskIsSet) {
    // The view's cross: black with white strokes, a mask of all ones, so that the strokes
    // invert the screen; the hot spot in the middle.
    HBITMAP colour = ColourBitmap(128, 128, [](int x, int y) { return x == 64 || y == 64 ? 0xFFFFFFu : 0u; });
    HBITMAP mask = MaskBitmap(128, 128, [](int, int) { return true; });
    // FALSE makes it a cursor, so the hot spot given is kept, unlike the icon's.
    ICONINFO info{FALSE, 64, 64, mask, colour};
    HCURSOR cursor = CreateIconIndirect(&info);
    DeleteObject(colour);
    DeleteObject(mask);
    ASSERT_NE(cursor, nullptr);
    ICONINFO back{};
    ASSERT_TRUE(GetIconInfo(cursor, &back));
    EXPECT_FALSE(back.fIcon);
    EXPECT_EQ(back.xHotspot, 64u);
    EXPECT_EQ(back.yHotspot, 64u);
    DeleteObject(back.hbmMask);
    DeleteObject(back.hbmColor);
    Canvas c(128, 128, RGB(0, 128, 255));
    EXPECT_TRUE(DrawIconEx(c.dc, 0, 0, cursor, 0, 0, 0, nullptr, DI_NORMAL));
    // A mask of 1 keeps the screen and the white stroke flips it: 255 - 0, 255 - 128, 255 - 255.
    EXPECT_EQ(c.At(64, 10), RGB(255, 127, 0)); // inverted
    EXPECT_EQ(c.At(10, 10), RGB(0, 128, 255)); // untouched
    // Cleared so that the check after GetCursor covers both cursor calls.
    SetLastError(0);
    SetCursor(cursor);
    EXPECT_EQ(GetCursor(), cursor);
    EXPECT_EQ(GetLastError(), 0u);
    SetCursor(nullptr);
    EXPECT_TRUE(DestroyCursor(cursor));
}

} // namespace
