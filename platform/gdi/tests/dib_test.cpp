// DIB sections of 8, 24 and 32 bits, their colour tables, DIB rows in and out, drawing DIBs
// from memory, AlphaBlend and GradientFill.
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

#include "platform/gdi/tests/canvas.h"

namespace {

// A BITMAPINFO with room for a full colour table.
struct Info {
    // The header and the table must stay the first two members, in this order and with nothing
    // between them: bmi() passes this object off as a BITMAPINFO, whose colours follow its header.
    BITMAPINFOHEADER h{};
    RGBQUAD colors[256]{};
    Info(int w, int height, int bits) {
        h.biSize = sizeof(BITMAPINFOHEADER);
        h.biWidth = w;
        h.biHeight = height;
        h.biPlanes = 1;
        h.biBitCount = static_cast<WORD>(bits);
        h.biCompression = BI_RGB;
        // Entry i has red i, so no two entries are equal. An RGBQUAD lists blue first: entry 100
        // is blue 700 mod 256 = 188, green 155, red 100.
        for (int i = 0; i < 256; ++i)
            colors[i] =
                RGBQUAD{static_cast<BYTE>(i * 7), static_cast<BYTE>(255 - i), static_cast<BYTE>(i), 0};
    }
    BITMAPINFO* bmi() { return reinterpret_cast<BITMAPINFO*>(this); }
};

// The colour the Info constructor puts in entry i; the two formulas must change together. Entry 77
// is RGB(77, 178, 27).
COLORREF paletteColor(int i) {
    return RGB(i, 255 - i, (i * 7) & 0xFF);
}

// Bytes in a row, rounded up to a multiple of four. Width 5 gives 8 bytes at 8 bits (40 + 31 = 71,
// 71 / 32 = 2 words), 16 at 24 bits and 20 at 32 bits.
std::size_t strideOf(int w, int bits) {
    return ((static_cast<std::size_t>(w) * bits + 31) / 32) * 4;
}

// One pixel of a packed row as COLORREF (8 bits through the test palette).
COLORREF pixelOf(const std::uint8_t* row, int x, int bits) {
    if (bits == 8) return paletteColor(row[x]);
    const std::uint8_t* p = row + x * (bits / 8);
    // Blue comes first in memory, red third; a fourth byte is ignored.
    return RGB(p[2], p[1], p[0]);
}

// A section selected into a memory DC of its own for as long as the object lives. The bitmap and
// bits stay null when the section is refused, so tests assert on them before touching pixels.
struct Section {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    std::uint8_t* bits = nullptr;
    Section(Info& info) {
        void* p = nullptr;
        bitmap = CreateDIBSection(dc, info.bmi(), DIB_RGB_COLORS, &p, nullptr, 0);
        bits = static_cast<std::uint8_t*>(p);
        old = SelectObject(dc, bitmap);
    }
    // Deselects, then deletes the bitmap, then the DC, since a selected bitmap can't be deleted.
    ~Section() {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
};

struct Layout {
    int bits;
    bool bottomUp;
};
// Lets a failing case name its format in words rather than as raw bytes.
void PrintTo(const Layout& l, std::ostream* os) {
    *os << l.bits << (l.bottomUp ? " bottom-up" : " top-down");
}

class DibRoundTrip : public ::testing::TestWithParam<Layout> {};

// Width 5 makes every format pad its rows; the pattern differs in every pixel.
TEST_P(DibRoundTrip, BitsDrawingAndRowsAgree) {
    const int w = 5, h = 3, bits = GetParam().bits;
    const bool bottomUp = GetParam().bottomUp;
    Info info(w, bottomUp ? h : -h, bits);
    Section s(info);
    ASSERT_NE(s.bitmap, nullptr);
    ASSERT_NE(s.bits, nullptr);
    const std::size_t stride = strideOf(w, bits);
    // Address of picture row y, counted from the top. With three bottom-up rows, y = 0 is stored
    // row 2.
    auto storedRow = [&](int y) {
        return s.bits + stride * static_cast<std::size_t>(bottomUp ? h - 1 - y : y);
    };

    // Bits written through the pointer are what GDI reads.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = storedRow(y) + x * (bits == 8 ? 1 : bits / 8);
            // Runs from 1 to 15, so even the largest product, 15 * 13 = 195, fits a byte and no
            // two pixels share a value.
            int v = y * w + x + 1;
            if (bits == 8) {
                p[0] = static_cast<std::uint8_t>(v * 9);
            } else {
                p[0] = static_cast<std::uint8_t>(v);
                p[1] = static_cast<std::uint8_t>(v * 3);
                p[2] = static_cast<std::uint8_t>(v * 11);
                // The fourth byte gets a value too, so the comparison below also shows whether
                // GetDIBits keeps it.
                if (bits == 32) p[3] = static_cast<std::uint8_t>(v * 13);
            }
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(GetPixel(s.dc, x, y), pixelOf(storedRow(y), x, bits)) << x << "," << y;

    // GetDIBits in the section's own format gives back the very bytes, padding cleared.
    std::vector<std::uint8_t> rows(stride * h, 0xEE);
    Info out(w, bottomUp ? h : -h, bits);
    EXPECT_EQ(GetDIBits(s.dc, s.bitmap, 0, h, rows.data(), out.bmi(), DIB_RGB_COLORS), h);
    for (int line = 0; line < h; ++line)
        for (std::size_t i = 0; i < stride; ++i) {
            // Bytes of a row that hold pixels: 5 of 8, 15 of 16, or 20 of 20. The rest must come
            // back 0 and not as the 0xEE filler.
            std::size_t used = static_cast<std::size_t>(w) * bits / 8;
            std::uint8_t want = i < used ? s.bits[stride * line + i] : 0;
            EXPECT_EQ(rows[stride * line + i], want) << "line " << line << " byte " << i;
        }
    if (bits == 8) {
        EXPECT_EQ(std::memcmp(out.colors, info.colors, sizeof info.colors), 0);
    }

    // SetDIBits of other rows, read back the other way up, and drawing lands in the bits.
    std::vector<std::uint8_t> next(stride * h, 0);
    // Padding stays 0 here, because whole strides are compared below and GetDIBits clears it. The
    // largest buffer is 60 bytes, so 200 - i never drops below 141.
    for (std::size_t i = 0; i < next.size(); ++i)
        if (i % stride < static_cast<std::size_t>(w) * bits / 8) next[i] = static_cast<std::uint8_t>(200 - i);
    // The rows handed in are bottom-up even when the section is top-down, so SetDIBits has to
    // reorder them by the two headers.
    Info in(w, h, bits); // bottom-up rows
    EXPECT_EQ(SetDIBits(s.dc, s.bitmap, 0, h, next.data(), in.bmi(), DIB_RGB_COLORS), h);
    Info flipped(w, -h, bits);
    std::vector<std::uint8_t> back(stride * h, 0xEE);
    EXPECT_EQ(GetDIBits(s.dc, s.bitmap, 0, h, back.data(), flipped.bmi(), DIB_RGB_COLORS), h);
    for (int line = 0; line < h; ++line)
        EXPECT_EQ(std::memcmp(back.data() + stride * line, next.data() + stride * (h - 1 - line), stride), 0)
            << "line " << line;

    // At 8 bits only a table colour can come back exactly, hence an entry's own colour there.
    COLORREF c = bits == 8 ? paletteColor(77) : RGB(10, 20, 30);
    SetPixel(s.dc, 1, 0, c);
    EXPECT_EQ(pixelOf(storedRow(0), 1, bits), c);
    if (bits == 32) {
        // SetDIBits had left 200 - 47 = 153 in this byte, so the 0 comes from SetPixel.
        EXPECT_EQ(storedRow(0)[1 * 4 + 3], 0) << "drawing leaves the fourth byte 0";
    }
}

// Each depth runs in both row orders, as the order changes every address the test works out.
INSTANTIATE_TEST_SUITE_P(Formats, DibRoundTrip,
                         ::testing::Values(Layout{8, true}, Layout{8, false}, Layout{24, true},
                                           Layout{24, false}, Layout{32, true}, Layout{32, false}));

TEST(DibSection, EightBitsDrawTheNearestColourAndFollowTheirTable) {
    // Four pixels of 8 bits make a row of exactly 4 bytes, without padding.
    Info info(4, -2, 8);
    Section s(info);
    ASSERT_NE(s.bitmap, nullptr);
    EXPECT_EQ(GetPixel(s.dc, 0, 0), paletteColor(0)); // index 0 to begin with
    // A colour near entry 100 is stored as index 100.
    SetPixel(s.dc, 2, 1, RGB(101, 154, 187));
    // Entry 100 is (100, 155, 188), one off in each channel. Entry 101 matches red and green but
    // its blue is 195, eight off, so 100 is nearer. Row 1 starts at byte 4.
    EXPECT_EQ(s.bits[4 + 2], 100);
    EXPECT_EQ(GetPixel(s.dc, 2, 1), paletteColor(100));

    // Blue, green, red, reserved: only the red member is set.
    RGBQUAD red{0, 0, 255, 0};
    // Only the table changes; the stored byte stays 100, yet GetPixel now gives the new colour.
    EXPECT_EQ(SetDIBColorTable(s.dc, 100, 1, &red), 1u);
    EXPECT_EQ(GetPixel(s.dc, 2, 1), RGB(255, 0, 0)) << "the pixel follows its entry";
    RGBQUAD got[3]{};
    EXPECT_EQ(GetDIBColorTable(s.dc, 99, 3, got), 3u);
    // Reading began at entry 99, so got[1] is the changed entry 100 and got[0] the untouched one
    // before it.
    EXPECT_EQ(got[1].rgbRed, 255);
    EXPECT_EQ(got[0].rgbRed, 99);
    // Only entries 254 and 255 are left, so the count is 2; starting at 256 leaves none.
    EXPECT_EQ(GetDIBColorTable(s.dc, 254, 10, got), 2u) << "as far as the table goes";
    EXPECT_EQ(GetDIBColorTable(s.dc, 256, 1, got), 0u);

    // A 16-colour table: GetObject reports it; other DCs have none.
    Info small(4, 4, 8);
    // Caps the table at 16 entries although Info still carries 256.
    small.h.biClrUsed = 16;
    Section s16(small);
    DIBSECTION ds{};
    ASSERT_EQ(GetObjectW(s16.bitmap, sizeof ds, &ds), static_cast<int>(sizeof ds));
    EXPECT_EQ(ds.dsBmih.biBitCount, 8);
    EXPECT_EQ(ds.dsBmih.biClrUsed, 16u);
    EXPECT_EQ(ds.dsBm.bmWidthBytes, 4);
    std::vector<RGBQUAD> all(256);
    // Asks for 256 and gets the 16 there are.
    EXPECT_EQ(GetDIBColorTable(s16.dc, 0, 256, all.data()), 16u);
    Canvas c(2, 2);
    // The canvas has 32-bit pixels, which hold their colours themselves, so there is no table to
    // read or set.
    EXPECT_EQ(GetDIBColorTable(c.dc, 0, 1, got), 0u);
    EXPECT_EQ(SetDIBColorTable(c.dc, 0, 1, &red), 0u);
}

TEST(DiBits, EightBitRowsOfAColourBitmapUseTheFixedPalette) {
    Canvas c(2, 1);
    c.Raw(0, 0) = 0xFF0000; // red: cube entry 5 * 36
    c.Raw(1, 0) = 0x333333; // grey 51: cube entry 1 * 36 + 1 * 6 + 1
    // Info arrives filled with the test palette, where entry 180 has red 180 and entry 43 has blue
    // 45. The 255 and 51 expected below therefore show that GetDIBits replaced the table.
    Info info(2, 1, 8);
    std::uint8_t row[4] = {};
    EXPECT_EQ(GetDIBits(c.dc, c.bitmap, 0, 1, row, info.bmi(), DIB_RGB_COLORS), 1);
    // The cube has six levels per channel in steps of 51, indexed red * 36 + green * 6 + blue. Red
    // 255 is level 5, giving 180; grey 51 is level 1 throughout, giving 43.
    EXPECT_EQ(row[0], 180);
    EXPECT_EQ(row[1], 43);
    EXPECT_EQ(info.colors[180].rgbRed, 255);
    EXPECT_EQ(info.colors[180].rgbGreen, 0);
    EXPECT_EQ(info.colors[43].rgbBlue, 51);
}

// A premultiplied image keeps its alpha when copied between 32-bit bitmaps; other operations
// and other depths leave the fourth byte 0.
TEST(Blt, CopyBetweenThirtyTwoBitBitmapsKeepsAlpha) {
    Canvas src(2, 2), dst(4, 4);
    src.Raw(0, 0) = 0x80402010;
    src.Raw(1, 1) = 0xFF00FF00;
    EXPECT_TRUE(BitBlt(dst.dc, 1, 1, 2, 2, src.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(dst.Raw(1, 1), 0x80402010u);
    EXPECT_EQ(dst.Raw(2, 2), 0xFF00FF00u);
    // Doubling gives each source pixel a 2 x 2 block, so (0, 1) comes from source (0, 0) and (3,
    // 3) from (1, 1).
    EXPECT_TRUE(StretchBlt(dst.dc, 0, 0, 4, 4, src.dc, 0, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(dst.Raw(0, 1), 0x80402010u);
    EXPECT_EQ(dst.Raw(3, 3), 0xFF00FF00u);
    EXPECT_TRUE(BitBlt(dst.dc, 0, 0, 2, 2, src.dc, 0, 0, SRCINVERT));
    EXPECT_EQ(dst.Raw(0, 0) >> 24, 0u);

    Info info(2, -2, 24);
    Section s24(info);
    EXPECT_TRUE(BitBlt(s24.dc, 0, 0, 2, 2, src.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(s24.dc, 0, 0), RGB(0x40, 0x20, 0x10));
    // The first byte in memory is blue.
    EXPECT_EQ(s24.bits[0], 0x10);
    EXPECT_TRUE(BitBlt(dst.dc, 0, 0, 2, 2, s24.dc, 0, 0, SRCCOPY));
    // The pixel held a fourth byte before, and the copy must clear it rather than leave it.
    EXPECT_EQ(dst.Raw(0, 0), 0x402010u) << "a 24-bit source has no alpha";
}

TEST(DibDraw, StretchDIBitsCountsBottomUpSourceRowsFromTheBottom) {
    // Bottom-up 2 x 2: the first stored row is the picture's bottom.
    const std::uint32_t pixels[4] = {0x0000FF, 0x00FF00, 0xFF0000,
                                     0xFFFFFF}; // bottom: blue green; top: red white
    Info info(2, 2, 32);
    Canvas c(6, 4, RGB(9, 9, 9));
    // Each source pixel covers a 2 x 2 block. The result counts source rows, 2, not the 4 rows
    // drawn.
    EXPECT_EQ(StretchDIBits(c.dc, 0, 0, 4, 4, 0, 0, 2, 2, pixels, info.bmi(), DIB_RGB_COLORS, SRCCOPY), 2);
    EXPECT_EQ(c.At(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(c.At(3, 1), RGB(255, 255, 255));
    EXPECT_EQ(c.At(1, 3), RGB(0, 0, 255));
    EXPECT_EQ(c.At(2, 2), RGB(0, 255, 0));
    // Column 4 lies just past the destination, so the background stays.
    EXPECT_EQ(c.At(4, 0), RGB(9, 9, 9));
    // One source row at ySrc 0 is the bottom one; a negative destination width mirrors.
    EXPECT_EQ(StretchDIBits(c.dc, 6, 0, -2, 1, 0, 0, 2, 1, pixels, info.bmi(), DIB_RGB_COLORS, SRCCOPY), 1);
    EXPECT_EQ(c.At(4, 0), RGB(0, 255, 0));
    EXPECT_EQ(c.At(5, 0), RGB(0, 0, 255));
    // Top-down, ySrc counts from the top.
    info.h.biHeight = -2;
    // The same words under a top-down header: the first stored row is now the picture's top, so
    // ySrc 0 picks blue and green again.
    EXPECT_EQ(StretchDIBits(c.dc, 4, 1, 2, 1, 0, 0, 2, 1, pixels, info.bmi(), DIB_RGB_COLORS, SRCCOPY), 1);
    EXPECT_EQ(c.At(4, 1), RGB(0, 0, 255));
    // Without pixels nothing can be drawn, and the count is 0.
    EXPECT_EQ(StretchDIBits(c.dc, 0, 0, 1, 1, 0, 0, 1, 1, nullptr, info.bmi(), DIB_RGB_COLORS, SRCCOPY), 0);
}

TEST(DibDraw, SetDIBitsToDeviceDrawsOnlyTheScanLinesGiven) {
    // A bottom-up 24-bit DIB of 3 rows, of which scan lines 1 and 2 (the upper two) are given.
    Info info(1, 3, 24);
    const std::uint8_t given[8] = {0, 0, 200, 0, 250, 0, 0, 0}; // line 1 red, line 2 blue, rows of 4 bytes
    Canvas c(1, 3, RGB(9, 9, 9));
    EXPECT_EQ(SetDIBitsToDevice(c.dc, 0, 0, 1, 3, 0, 0, 1, 2, given, info.bmi(), DIB_RGB_COLORS), 2);
    EXPECT_EQ(c.At(0, 0), RGB(0, 0, 250)) << "scan line 2 is the top row";
    EXPECT_EQ(c.At(0, 1), RGB(200, 0, 0));
    EXPECT_EQ(c.At(0, 2), RGB(9, 9, 9)) << "scan line 0 was not given";
}

// One AlphaBlend call on flat colours: sca is the constant alpha, format the alpha format, and the
// other three are whole pixels as 0xAARRGGBB.
struct BlendCase {
    const char* name;
    BYTE sca, format;
    std::uint32_t src, dst, expected;
};
// The name alone identifies a case in a failure message.
void PrintTo(const BlendCase& k, std::ostream* os) {
    *os << k.name;
}

class Blend : public ::testing::TestWithParam<BlendCase> {};

// Blends a flat source over a flat destination. With every source pixel alike, squeezing two
// columns into one can't change the colour, so the result shows the blending alone. Column 1 lies
// outside the destination and must keep its value.
TEST_P(Blend, FollowsTheDocumentedFormula) {
    const BlendCase& k = GetParam();
    Canvas src(2, 2), dst(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            src.Raw(x, y) = k.src;
            dst.Raw(x, y) = k.dst;
        }
    BLENDFUNCTION f{AC_SRC_OVER, 0, k.sca, k.format};
    EXPECT_TRUE(AlphaBlend(dst.dc, 0, 0, 1, 2, src.dc, 0, 0, 2, 2, f));
    EXPECT_EQ(dst.Raw(0, 1), k.expected);
    EXPECT_EQ(dst.Raw(1, 1), k.dst) << "outside the destination rectangle";
}

// In ConstantHalf, red is 200 * 128 / 255 = 100 and blue 200 * 127 / 255 = 99.6, rounded to 100,
// hence 0x64 throughout. In PerPixel, white contributes 255 * 127 / 255 = 127, so red is 128 + 127
// = 255 and the others 0x7F. ConstantOpaque shows the fourth byte handled as one more channel when
// the format is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Blend,
    ::testing::Values(
        // dst = src * a + dst * (1 - a), the fourth byte too.
        BlendCase{"ConstantHalf", 128, 0, 0x00C86400, 0x000064C8, 0x00646464},
        BlendCase{"ConstantOpaque", 255, 0, 0x40C86400, 0x000064C8, 0x40C86400},
        BlendCase{"ConstantTransparent", 0, 0, 0x00C86400, 0x000064C8, 0x000064C8},
        // Premultiplied half-transparent red over white: dst = src + dst * (1 - 128/255).
        BlendCase{"PerPixel", 255, AC_SRC_ALPHA, 0x80800000, 0x00FFFFFF, 0x80FF7F7F},
        BlendCase{"PerPixelOpaqueSourceReplaces", 255, AC_SRC_ALPHA, 0xFF102030, 0xFFFFFFFF, 0xFF102030},
        BlendCase{"PerPixelTransparentSourceKeeps", 255, AC_SRC_ALPHA, 0x00000000, 0x00336699, 0x00336699},
        // Both: the source is scaled by SCA first (255 -> 128, alpha 255 -> 128).
        BlendCase{"PerPixelAndConstant", 128, AC_SRC_ALPHA, 0xFFFF0000, 0x000000FF, 0x8080007F}),
    [](const ::testing::TestParamInfo<BlendCase>& info) { return std::string(info.param.name); });

TEST(Blend, RefusesWhatTheDocumentationRefuses) {
    Canvas src(4, 4), dst(4, 4);
    BLENDFUNCTION ok{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    EXPECT_TRUE(AlphaBlend(dst.dc, 0, 0, 4, 4, src.dc, 0, 0, 4, 4, ok));
    // A negative width is refused here, where StretchDIBits mirrors.
    EXPECT_FALSE(AlphaBlend(dst.dc, 0, 0, -4, 4, src.dc, 0, 0, 4, 4, ok));
    // Columns 1 to 4 are asked for, but the bitmap ends at column 3.
    EXPECT_FALSE(AlphaBlend(dst.dc, 0, 0, 4, 4, src.dc, 1, 0, 4, 4, ok)) << "source beyond its bitmap";
    // The rectangles share pixel (1, 1). The next call puts them corner to corner with no pixel in
    // common, and that is allowed.
    EXPECT_FALSE(AlphaBlend(src.dc, 1, 1, 2, 2, src.dc, 0, 0, 2, 2, ok)) << "overlap on one surface";
    EXPECT_TRUE(AlphaBlend(src.dc, 2, 2, 2, 2, src.dc, 0, 0, 2, 2, ok));
    // The second field is the blend flags, which must be 0.
    BLENDFUNCTION flags{AC_SRC_OVER, 1, 255, 0};
    EXPECT_FALSE(AlphaBlend(dst.dc, 0, 0, 4, 4, src.dc, 0, 0, 4, 4, flags));
    Info info(4, 4, 24);
    Section s24(info);
    EXPECT_FALSE(AlphaBlend(dst.dc, 0, 0, 4, 4, s24.dc, 0, 0, 4, 4, ok)) << "per-pixel alpha needs 32 bits";
    // A constant alpha doesn't need a fourth byte in the source, so the same 24-bit section is
    // accepted.
    BLENDFUNCTION constant{AC_SRC_OVER, 0, 128, 0};
    EXPECT_TRUE(AlphaBlend(dst.dc, 0, 0, 4, 4, s24.dc, 0, 0, 4, 4, constant));
}

// A TRIVERTEX channel has 16 bits, so each 8-bit value goes in the high byte: 255 becomes 0xFF00.
TRIVERTEX vertex(LONG x, LONG y, COLORREF c, COLOR16 alpha = 0) {
    return TRIVERTEX{x,
                     y,
                     static_cast<COLOR16>(GetRValue(c) << 8),
                     static_cast<COLOR16>(GetGValue(c) << 8),
                     static_cast<COLOR16>(GetBValue(c) << 8),
                     alpha};
}

TEST(Gradient, RectanglesRunFromEdgeToEdge) {
    Canvas c(256, 40, RGB(1, 2, 3));
    // Given right to left: the left edge takes the colour of the vertex lying there.
    TRIVERTEX v[2] = {vertex(256, 20, RGB(255, 255, 255), 0xFF00), vertex(0, 0, RGB(0, 0, 0))};
    // Indices into the vertex array, naming two opposite corners of the rectangle.
    GRADIENT_RECT r{0, 1};
    EXPECT_TRUE(GradientFill(c.dc, v, 2, &r, 1, GRADIENT_FILL_RECT_H));
    EXPECT_EQ(c.At(0, 0), RGB(0, 0, 0));
    for (int x = 1; x < 256; ++x) {
        EXPECT_GE(GetRValue(c.At(x, 10)), GetRValue(c.At(x - 1, 10)));
        // The ramp rises by 255 in 256 columns, so the value stays within one of x.
        EXPECT_LE(std::abs(GetRValue(c.At(x, 10)) - x), 1) << x;
    }
    EXPECT_EQ(c.At(0, 20), RGB(1, 2, 3)) << "the bottom edge is excluded";
    // Alpha runs from 0 at the left to 0xFF00 at the right, so halfway along it is about 127.
    EXPECT_NEAR(c.Raw(128, 0) >> 24, 127, 1) << "alpha goes to a 32-bit bitmap";

    TRIVERTEX w[2] = {vertex(0, 20, RGB(200, 0, 0)), vertex(10, 40, RGB(0, 0, 200))};
    EXPECT_TRUE(GradientFill(c.dc, w, 2, &r, 1, GRADIENT_FILL_RECT_V));
    EXPECT_EQ(c.At(5, 20), RGB(200, 0, 0));
    // Row 30 is halfway between 20 and 40, so each end gives half of its 200.
    EXPECT_EQ(c.At(5, 30), RGB(100, 0, 100));
    // Column 10 is the right edge, which is excluded like the bottom one.
    EXPECT_EQ(c.At(10, 30), RGB(1, 2, 3));
}

TEST(Gradient, TrianglesShadeBetweenTheirCorners) {
    Canvas c(60, 60, RGB(9, 9, 9));
    TRIVERTEX v[3] = {vertex(0, 0, RGB(255, 0, 0)), vertex(60, 0, RGB(0, 255, 0)),
                      vertex(0, 60, RGB(0, 0, 255))};
    GRADIENT_TRIANGLE t{0, 1, 2};
    EXPECT_TRUE(GradientFill(c.dc, v, 3, &t, 1, GRADIENT_FILL_TRIANGLE));
    // The pixels checked lie a little inside the corners, so one channel is strong but not
    // necessarily full.
    EXPECT_GT(GetRValue(c.At(1, 1)), 240);
    EXPECT_GT(GetGValue(c.At(57, 1)), 220);
    EXPECT_GT(GetBValue(c.At(1, 57)), 220);
    COLORREF mid = c.At(20, 20);
    // At (20, 20) each corner weighs a third (20 / 60 for two of them, the remainder for the
    // first), so each channel is near 255 / 3 = 85.
    EXPECT_NEAR(GetRValue(mid), 85, 6);
    EXPECT_NEAR(GetGValue(mid), 85, 6);
    EXPECT_NEAR(GetBValue(mid), 85, 6);
    // The slanted side is x + y = 60, and this pixel lies at 80.
    EXPECT_EQ(c.At(40, 40), RGB(9, 9, 9)) << "beyond the hypotenuse";

    // Index 3 is past the last of the three vertices.
    GRADIENT_TRIANGLE bad{0, 1, 3};
    Canvas d(10, 10, RGB(9, 9, 9));
    EXPECT_FALSE(GradientFill(d.dc, v, 3, &bad, 1, GRADIENT_FILL_TRIANGLE));
    EXPECT_FALSE(GradientFill(d.dc, v, 3, &t, 1, 7));
    // Both refused calls must leave the canvas untouched, not partly drawn.
    EXPECT_EQ(d.CountNot(RGB(9, 9, 9)), 0);
}

} // namespace
