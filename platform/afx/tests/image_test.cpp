// Pictures loaded through the layer's decoders and drawn onto a memory device context land
// with their colours and transparency; files that hold no picture fail honestly; attached
// bitmaps are owned until detached.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/afx/tests/afx_fixture.h"

using namespace afxtest;

namespace {

// 3 x 2 pixels: red, green, blue / transparent, red at half alpha, (10, 20, 30).
constexpr const wchar_t* kFixture = L"fixtures/three_by_two.png";

// A white 32-bit memory surface of w x h pixels.
class MemorySurface {
public:
    // The bitmap is selected into the memory context for the whole life of the object. A new DIB
    // section starts out as zeros, which is black, so it is painted white to give the tests a
    // known background.
    MemorySurface(int w, int h) {
        dc_ = CreateCompatibleDC(nullptr);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = w;
        // A negative height stores the rows top-down, with row 0 at the top.
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
        RECT all{0, 0, w, h};
        HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
        FillRect(dc_, &all, white);
        DeleteObject(white);
    }
    // A bitmap cannot be deleted while a device context holds it, so the old one is selected back
    // first.
    ~MemorySurface() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    // The context is lent, not given: callers must not delete it or use it after the surface is
    // gone.
    HDC dc() const { return dc_; }

private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
};

// Each channel may be off by 2, which allows for rounding when alpha is blended: where 127 is
// wanted, 125 to 129 pass and 130 fails. The top byte is ignored, so the CLR_INVALID that GetPixel
// gives outside the surface would pass for white; probe only points inside it.
bool Near(COLORREF got, COLORREF want) {
    auto close = [](int a, int b) { return std::abs(a - b) <= 2; };
    return close(GetRValue(got), GetRValue(want)) && close(GetGValue(got), GetGValue(want)) &&
           close(GetBValue(got), GetBValue(want));
}

class ImageTest : public AfxTest {};

TEST_F(ImageTest, PngDrawsItsPixelsOverTheSurface) {
    CImage image;
    ASSERT_EQ(image.Load(kFixture), S_OK);
    EXPECT_FALSE(image.IsNull());
    EXPECT_EQ(image.GetWidth(), 3);
    EXPECT_EQ(image.GetHeight(), 2);
    EXPECT_TRUE(image.HasAlphaChannel());

    MemorySurface surface(8, 6);
    ASSERT_TRUE(image.Draw(surface.dc(), 2, 1));
    // Drawn at (2, 1), picture pixel (x, y) lands at (x + 2, y + 1), so the last one, (2, 1), is
    // found at (4, 2). The points (1, 1), (5, 2) and (2, 3) lie one step to the left, right and
    // below the picture.
    struct Case {
        int x, y;
        COLORREF want;
    } cases[] = {
        {2, 1, RGB(255, 0, 0)},     {3, 1, RGB(0, 255, 0)},
        {4, 1, RGB(0, 0, 255)},     {2, 2, RGB(255, 255, 255)}, // transparent: the surface shows through
        {3, 2, RGB(255, 127, 127)},                             // half red over white
        {4, 2, RGB(10, 20, 30)},    {1, 1, RGB(255, 255, 255)}, // outside the picture: untouched
        {5, 2, RGB(255, 255, 255)}, {2, 3, RGB(255, 255, 255)},
    };
    for (const Case& c : cases) {
        const COLORREF got = GetPixel(surface.dc(), c.x, c.y);
        EXPECT_TRUE(Near(got, c.want))
            << c.x << "," << c.y << " got " << std::hex << got << " want " << c.want;
    }
}

TEST_F(ImageTest, PngFromAStreamMatchesTheFile) {
    std::ifstream in("fixtures/three_by_two.png", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    IStream* stream =
        SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    ASSERT_TRUE(stream);
    CImage image;
    EXPECT_EQ(image.Load(stream), S_OK);
    // Released before drawing, so the picture must not need the caller's reference to the stream
    // any more.
    stream->Release();
    EXPECT_EQ(image.GetWidth(), 3);
    MemorySurface surface(3, 2);
    ASSERT_TRUE(image.Draw(surface.dc(), 0, 0));
    EXPECT_TRUE(Near(GetPixel(surface.dc(), 2, 1), RGB(10, 20, 30)));

    // A stream cut short holds no picture.
    IStream* cut = SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), 20);
    ASSERT_TRUE(cut);
    // Twenty bytes reach past the PNG signature and into the header chunk, ending just after the
    // width. The image still holds the good picture here, so the failed load also has to drop it.
    EXPECT_EQ(image.Load(cut), E_FAIL);
    cut->Release();
    EXPECT_TRUE(image.IsNull());
}

TEST_F(ImageTest, StretchedDrawFillsTheRectangle) {
    CImage image;
    ASSERT_EQ(image.Load(kFixture), S_OK);
    MemorySurface surface(8, 6);
    const RECT dest{0, 0, 6, 4}; // every pixel doubled
    ASSERT_TRUE(image.Draw(surface.dc(), dest));
    // Each source pixel becomes a 2 x 2 block: (1, 1) lies in the block of source (0, 0), and (5,
    // 3) in that of source (2, 1). Column 6 is the first one outside, because a rectangle's right
    // edge is exclusive.
    EXPECT_TRUE(Near(GetPixel(surface.dc(), 1, 1), RGB(255, 0, 0)));
    EXPECT_TRUE(Near(GetPixel(surface.dc(), 5, 0), RGB(0, 0, 255)));
    EXPECT_TRUE(Near(GetPixel(surface.dc(), 5, 3), RGB(10, 20, 30)));
    EXPECT_TRUE(Near(GetPixel(surface.dc(), 6, 0), RGB(255, 255, 255)));
}

TEST_F(ImageTest, BitmapResourceOfTheProgramLoads) {
    CImage image;
    // The outcome is read from IsNull rather than from a returned code.
    image.LoadFromResource(GetModuleHandleW(nullptr), 101);
    ASSERT_FALSE(image.IsNull());
    EXPECT_EQ(image.GetWidth(), 2);
    EXPECT_EQ(image.GetHeight(), 2);
    EXPECT_FALSE(image.HasAlphaChannel());
    MemorySurface surface(3, 3);
    ASSERT_TRUE(image.Draw(surface.dc(), 0, 0));
    // The file's rows are stored bottom-up; the picture must not come out upside down.
    EXPECT_TRUE(Near(GetPixel(surface.dc(), 0, 0), RGB(255, 0, 0)));
    EXPECT_TRUE(Near(GetPixel(surface.dc(), 1, 0), RGB(0, 255, 0)));
    EXPECT_TRUE(Near(GetPixel(surface.dc(), 0, 1), RGB(0, 0, 255)));
    EXPECT_TRUE(Near(GetPixel(surface.dc(), 1, 1), RGB(10, 20, 30)));

    // Loading into an image that already holds a picture must empty it when the resource is not
    // found.
    image.LoadFromResource(GetModuleHandleW(nullptr), 999); // no such resource
    EXPECT_TRUE(image.IsNull());
}

TEST_F(ImageTest, FilesWithoutAPictureFailAndLeaveNothing) {
    const std::string notAPicture = ::testing::TempDir() + "afx_image_test_not_a_picture.png";
    {
        // The inner block closes the stream, so the bytes are on disk before the file is loaded.
        std::ofstream out(notAPicture, std::ios::binary);
        // The eight signature bytes are a real PNG's, so the load has to fail on what follows
        // them, not on an unknown file type.
        out << "\x89PNG\r\n\x1a\n but then nothing a decoder could use";
    }
    const std::wstring notAPictureW(notAPicture.begin(), notAPicture.end());
    const std::wstring cases[] = {L"fixtures/no_such_picture.png", notAPictureW, L""};
    for (const std::wstring& path : cases) {
        CImage image;
        // Every round starts from a good picture; without it, the checks for an empty image below
        // would pass even if a failed load cleared nothing.
        ASSERT_EQ(image.Load(kFixture), S_OK);
        EXPECT_EQ(image.Load(path.c_str()), E_FAIL) << std::string(path.begin(), path.end());
        // The picture held before is gone, not half replaced.
        EXPECT_TRUE(image.IsNull());
        EXPECT_EQ(image.GetWidth(), 0);
        MemorySurface surface(2, 2);
        EXPECT_FALSE(image.Draw(surface.dc(), 0, 0));
    }
    std::remove(notAPicture.c_str());
    CImage none;
    // No path at all is answered differently from a path that yields no picture. The cast picks
    // the overload that takes a path.
    EXPECT_EQ(none.Load(static_cast<LPCWSTR>(nullptr)), E_INVALIDARG);
}

TEST_F(ImageTest, AttachedBitmapIsOwnedUntilDetached) {
    HDC screen = GetDC(nullptr);
    // Made compatible with the screen, because a fresh memory context holds a monochrome bitmap
    // and would give a monochrome one.
    HBITMAP hbm = CreateCompatibleBitmap(screen, 5, 4);
    ReleaseDC(nullptr, screen);
    ASSERT_TRUE(hbm);
    {
        // Only the context of this surface is borrowed. The bitmap is selected out again before
        // the block ends, since it can be in just one device context at a time and the image has
        // to draw it later.
        MemorySurface paint(1, 1);
        HGDIOBJ old = SelectObject(paint.dc(), hbm);
        RECT all{0, 0, 5, 4};
        HBRUSH green = CreateSolidBrush(RGB(0, 200, 0));
        FillRect(paint.dc(), &all, green);
        DeleteObject(green);
        SelectObject(paint.dc(), old);
    }
    CImage image;
    image.Attach(hbm);
    EXPECT_EQ(static_cast<HBITMAP>(image), hbm);
    EXPECT_EQ(image.GetWidth(), 5);
    EXPECT_EQ(image.GetHeight(), 4);
    EXPECT_FALSE(image.HasAlphaChannel());
    MemorySurface surface(6, 6);
    ASSERT_TRUE(image.Draw(surface.dc(), 1, 1));
    // Drawn at (1, 1), the 5 x 4 picture covers columns 1 to 5 and rows 1 to 4, so (5, 4) is its
    // last pixel and (0, 0) is untouched.
    EXPECT_TRUE(Near(GetPixel(surface.dc(), 5, 4), RGB(0, 200, 0)));
    EXPECT_TRUE(Near(GetPixel(surface.dc(), 0, 0), RGB(255, 255, 255)));

    EXPECT_EQ(image.Detach(), hbm);
    EXPECT_TRUE(image.IsNull());
    // Still ours to use and free: the image did not delete it.
    BITMAP info{};
    EXPECT_NE(GetObjectW(hbm, sizeof(info), &info), 0);
    EXPECT_TRUE(DeleteObject(hbm));

    // Something that is no bitmap is not taken.
    image.Attach(reinterpret_cast<HBITMAP>(GetStockObject(WHITE_BRUSH)));
    // A stock brush is a valid GDI handle of another kind, so a check for null alone would not
    // turn it away.
    EXPECT_TRUE(image.IsNull());
}

} // namespace
