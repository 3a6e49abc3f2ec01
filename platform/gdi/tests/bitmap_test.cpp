// Bitmaps: DIB sections sharing their bits with drawing, device-independent rows in and
// out, monochrome bitmaps, and forged headers refused.
#include <climits>
#include <cstring>
#include <gtest/gtest.h>

#include "platform/gdi/tests/canvas.h"

namespace {

// Drives the bitmap calls with small bitmaps and checks both what they return and which bytes end
// up in memory. Most cases start from an uncompressed, one-plane header made here, whose height
// sign picks the row order: positive stores the bottom row first, negative the top row. Pixels are
// then written on one side, through the DC or straight into memory, and read on the other. A
// bitmap has to leave its DC before it can be deleted, so the tests that select one put the old
// object back or delete the DC first.
BITMAPINFO header(int w, int h, int bits) {
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = w;
    bmi.bmiHeader.biHeight = h;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = static_cast<WORD>(bits);
    bmi.bmiHeader.biCompression = BI_RGB;
    return bmi;
}

TEST(DibSection, TopDownAndBottomUpBitsAreWhatTheDcDraws) {
    for (bool bottomUp : {false, true}) {
        BITMAPINFO bmi = header(4, 3, 32);
        // The negative height makes row 0 in memory the picture's top row.
        if (!bottomUp) bmi.bmiHeader.biHeight = -3;
        void* bits = nullptr;
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP b = CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(b, nullptr);
        ASSERT_NE(bits, nullptr);
        auto* px = static_cast<std::uint32_t*>(bits);
        EXPECT_EQ(px[0], 0u); // starts black
        HGDIOBJ old = SelectObject(dc, b);
        SetPixel(dc, 1, 0, RGB(0x11, 0x22, 0x33));
        // Word offset of the picture's top row. Bottom-up it is the last of the three stored rows,
        // so 2 * 4 = 8 words in, and pixel (1, 0) is px[9].
        std::size_t topRow = bottomUp ? 2 * 4 : 0;
        // A COLORREF keeps red in its low byte (0x332211 here) while the DIB word keeps blue
        // there, so the two spell the same colour in opposite order.
        EXPECT_EQ(px[topRow + 1], 0x112233u) << bottomUp; // B, G, R, 0 in memory
        const auto* bytes = static_cast<const unsigned char*>(bits);
        EXPECT_EQ(bytes[(topRow + 1) * 4 + 0], 0x33);
        EXPECT_EQ(bytes[(topRow + 1) * 4 + 3], 0x00);
        // And the other way: bits written by hand are what GDI reads.
        px[bottomUp ? 0 : 2 * 4] = 0x00FF00;
        EXPECT_EQ(GetPixel(dc, 0, 2), RGB(0, 255, 0));
        DIBSECTION ds{};
        EXPECT_EQ(GetObjectW(b, sizeof ds, &ds), static_cast<int>(sizeof ds));
        EXPECT_EQ(ds.dsBm.bmBits, bits);
        // The section reports the height with its sign, so a caller can tell the row order from
        // it.
        EXPECT_EQ(ds.dsBmih.biHeight, bottomUp ? 3 : -3);
        // The bitmap must be out of the DC first, or DeleteObject would refuse it.
        SelectObject(dc, old);
        EXPECT_TRUE(DeleteObject(b));
        DeleteDC(dc);
    }
}

TEST(DibSection, ForgedHeadersAreRefused) {
    // A pointer that is not null, so that the check in the loop shows the refused call itself
    // setting it to null.
    void* bits = reinterpret_cast<void*>(1);
    // One field is wrong in each. INT_MIN has no positive counterpart in an int, so its row count
    // can't be had by negating it, and 2^20 x 2^20 pixels of 4 bytes come to 2^42 bytes.
    std::vector<BITMAPINFO> bad = {header(0, 4, 32),
                                   header(-4, 4, 32),
                                   header(4, 0, 32),
                                   header(4, INT_MIN, 32),
                                   header(1 << 20, 1 << 20, 32),
                                   header(4, 4, 4),
                                   header(4, 4, 16)};
    BITMAPINFO shortHeader = header(4, 4, 32);
    // Shorter than a BITMAPINFOHEADER, although the fields after it are filled in properly.
    shortHeader.bmiHeader.biSize = 12;
    bad.push_back(shortHeader);
    BITMAPINFO compressed = header(4, 4, 32);
    compressed.bmiHeader.biCompression = 1;
    bad.push_back(compressed);
    for (const BITMAPINFO& b : bad) {
        EXPECT_EQ(CreateDIBSection(nullptr, &b, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
        EXPECT_EQ(bits, nullptr);
        // Set again for the next header, since the call has just cleared it.
        bits = reinterpret_cast<void*>(1);
    }
    EXPECT_EQ(CreateDIBSection(nullptr, nullptr, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
}

// The prompt-text bitmaps are read back as 24-bit rows from the bottom up.
TEST(DiBits, TwentyFourBitBottomUpRowsArePaddedToFourBytes) {
    Canvas c(5, 2);
    c.Raw(0, 0) = 0x010203; // top-left
    c.Raw(4, 1) = 0x0A0B0C; // bottom-right
    BITMAPINFO bmi = header(5, 2, 24);
    // The 0xEE filler makes an unwritten byte stand out from a cleared one. Pixel 4 of a row
    // starts at byte 4 * 3 = 12, byte 15 is padding, and the second row starts at 16.
    std::vector<unsigned char> rows(2 * 16, 0xEE); // 15 bytes a row, padded to 16
    EXPECT_EQ(GetDIBits(c.dc, c.bitmap, 0, 2, rows.data(), &bmi, DIB_RGB_COLORS), 2);
    // Scan line 0 is the bottom row.
    EXPECT_EQ(rows[12], 0x0C);
    EXPECT_EQ(rows[13], 0x0B);
    EXPECT_EQ(rows[14], 0x0A);
    EXPECT_EQ(rows[15], 0x00); // padding cleared
    // The second stored row is the top one, so it begins with pixel (0, 0) as blue, green, red.
    EXPECT_EQ(rows[16], 0x03);
    EXPECT_EQ(rows[17], 0x02);
    EXPECT_EQ(rows[18], 0x01);
    EXPECT_EQ(rows[19], 0xFF); // white
}

TEST(DiBits, HeaderQueryAndRoundTrip) {
    HDC dc = CreateCompatibleDC(nullptr);
    // Never selected into the DC: GetDIBits and SetDIBits take the bitmap by its handle.
    HBITMAP b = CreateBitmap(3, 2, 1, 32, nullptr);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    // With no buffer and a bit count of 0 the call only describes the bitmap in the header. It
    // succeeds with a value other than 0 although no lines were asked for.
    EXPECT_NE(GetDIBits(dc, b, 0, 0, nullptr, &info, DIB_RGB_COLORS), 0);
    EXPECT_EQ(info.bmiHeader.biWidth, 3);
    EXPECT_EQ(info.bmiHeader.biHeight, 2);
    EXPECT_EQ(info.bmiHeader.biBitCount, 32);
    EXPECT_EQ(info.bmiHeader.biSizeImage, 3u * 4 * 2);

    // Rows go in top-down, 1 2 3 being the top, and come out bottom-up, so 4 5 6 is first in the
    // result.
    BITMAPINFO top = header(3, -2, 32);
    const std::uint32_t in[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(SetDIBits(dc, b, 0, 2, in, &top, DIB_RGB_COLORS), 2);
    std::uint32_t out[6] = {};
    BITMAPINFO bottom = header(3, 2, 32);
    EXPECT_EQ(GetDIBits(dc, b, 0, 2, out, &bottom, DIB_RGB_COLORS), 2);
    const std::uint32_t flipped[6] = {4, 5, 6, 1, 2, 3};
    EXPECT_EQ(std::memcmp(out, flipped, sizeof out), 0);
    // Lines beyond the bitmap are not touched; only existing ones are counted.
    EXPECT_EQ(GetDIBits(dc, b, 1, 5, out, &bottom, DIB_RGB_COLORS), 1);
    // A depth of 16 bits is refused for rows as it is for sections, and the count is 0.
    BITMAPINFO sixteen = header(3, 2, 16);
    EXPECT_EQ(GetDIBits(dc, b, 0, 2, out, &sixteen, DIB_RGB_COLORS), 0);
    DeleteObject(b);
    DeleteDC(dc);
}

TEST(Bitmap, CompatibleWithAFreshMemoryDcIsMonochrome) {
    HDC mem = CreateCompatibleDC(nullptr);
    // The format follows the bitmap selected in the DC, and a new memory DC holds a monochrome
    // one.
    HBITMAP mono = CreateCompatibleBitmap(mem, 8, 8);
    BITMAP bm{};
    GetObjectW(mono, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    // Eight pixels of one bit need one byte, and rows of such a bitmap are rounded up to two.
    EXPECT_EQ(bm.bmWidthBytes, 2);
    Canvas colour(2, 2);
    // The canvas has a 32-bit section selected, so the same call gives 32 bits here.
    HBITMAP full = CreateCompatibleBitmap(colour.dc, 8, 8);
    GetObjectW(full, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    EXPECT_EQ(bm.bmWidth, 8);
    // Drawing on a monochrome bitmap keeps only black and white.
    HGDIOBJ old = SelectObject(mem, mono);
    // Light grey turns white and dark red turns black; neither colour survives as given.
    SetPixel(mem, 0, 0, RGB(200, 200, 200));
    SetPixel(mem, 1, 0, RGB(90, 10, 10));
    EXPECT_EQ(GetPixel(mem, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(mem, 1, 0), RGB(0, 0, 0));
    SelectObject(mem, old);
    DeleteObject(mono);
    DeleteObject(full);
    DeleteDC(mem);
    EXPECT_EQ(CreateCompatibleBitmap(nullptr, 4, 4), nullptr);
}

TEST(Bitmap, ABitmapLivesInOneDcAtATime) {
    HBITMAP b = CreateBitmap(4, 4, 1, 32, nullptr);
    HDC a = CreateCompatibleDC(nullptr), c = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(a, b);
    // A memory DC is never without a bitmap: the one returned is its stock bitmap, which goes back
    // in below.
    EXPECT_NE(old, nullptr);
    // The second DC refuses the bitmap while the first still holds it.
    EXPECT_EQ(SelectObject(c, b), nullptr);
    EXPECT_FALSE(DeleteObject(b)); // still selected
    SelectObject(a, old);
    EXPECT_NE(SelectObject(c, b), nullptr);
    DeleteDC(c); // deselects
    EXPECT_TRUE(DeleteObject(b));
    // The handle died with the first delete, so a second one fails.
    EXPECT_FALSE(DeleteObject(b));
    DeleteDC(a);
}

TEST(Bitmap, CreateBitmapChecksItsArguments) {
    EXPECT_EQ(CreateBitmap(4, 4, 2, 1, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(4, 4, 1, 8, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(-1, 4, 1, 32, nullptr), nullptr);
    // 100000 x 100000 x 4 is 40,000,000,000 bytes, more than 32 bits can count.
    EXPECT_EQ(CreateBitmap(100000, 100000, 1, 32, nullptr), nullptr);
    HBITMAP tiny = CreateBitmap(0, 4, 1, 32, nullptr); // the 1 x 1 monochrome stock bitmap
    BITMAP bm{};
    GetObjectW(tiny, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    EXPECT_TRUE(DeleteObject(tiny)); // harmless on a stock object
}

} // namespace
