// Raster operations: the binary operations of pens and brushes, the ternary ones of blits,
// pattern inversion, and drawing twice with XOR restoring the pixels exactly.
#include <functional>
#include <gtest/gtest.h>

#include "platform/gdi/tests/canvas.h"

namespace {

// A background that is different in every pixel, so that a lost or doubled XOR shows.
void gradient(Canvas& c) {
    // The factors 7 and 11 are odd, so red differs between any two columns and green between any
    // two rows up to 256 of them. Pixel (40, 0) gets red 280 & 0xFF = 0x18, green 0 and blue 200 =
    // 0xC8, stored as 0x1800C8 with red in the high byte.
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            c.Raw(x, y) = (static_cast<std::uint32_t>(x * 7 & 0xFF) << 16) | ((y * 11 & 0xFF) << 8) |
                          ((x + y) * 5 & 0xFF);
}

// A shape to draw twice. The function must paint the same pixels on each call and leave the DC's
// pen and brush as it found them, or the second pass would not undo the first.
struct XorCase {
    const char* name;
    std::function<void(HDC)> draw;
};
// Makes GoogleTest print the name, since a std::function has no readable form.
void PrintTo(const XorCase& k, std::ostream* os) {
    *os << k.name;
}

class XorTwice : public ::testing::TestWithParam<XorCase> {};

TEST_P(XorTwice, RestoresTheImage) {
    Canvas c(64, 48);
    gradient(c);
    // XOR with a white pen inverts every colour bit under the outline, so a touched pixel is sure
    // to change.
    Selected pen(c.dc, CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
    Selected brush(c.dc, CreateSolidBrush(RGB(0x30, 0x60, 0x90)));
    SetROP2(c.dc, R2_XORPEN);
    auto before = c.Snapshot();
    GetParam().draw(c.dc);
    // Without this check, a shape that drew nothing at all would pass the comparison after the
    // second pass.
    EXPECT_NE(c.Snapshot(), before) << "drawing changed nothing";
    GetParam().draw(c.dc);
    EXPECT_EQ(c.Snapshot(), before);
}

// The closing edge from the last point back to the first is added by Polygon. The edges cross one
// another, so the XOR case covers an outline and interior that meet themselves.
const POINT kStar[] = {{30, 2}, {40, 40}, {5, 15}, {55, 15}, {20, 40}};

INSTANTIATE_TEST_SUITE_P(
    Shapes, XorTwice,
    ::testing::Values(XorCase{"line",
                              [](HDC dc) {
                                  // LineTo moves the current position, so each pass has to set the
                                  // start again to draw the same line.
                                  MoveToEx(dc, 3, 5, nullptr);
                                  LineTo(dc, 60, 37);
                              }},
                      XorCase{"rubber_band",
                              [](HDC dc) {
                                  // Polyline does not close a figure, so the first point is
                                  // repeated at the end and the corner (10, 10) is both start and
                                  // finish.
                                  POINT box[] = {{10, 10}, {50, 10}, {50, 30}, {10, 30}, {10, 10}};
                                  Polyline(dc, box, 5);
                              }},
                      XorCase{"rectangle", [](HDC dc) { Rectangle(dc, 4, 4, 44, 30); }},
                      XorCase{"star", [](HDC dc) { Polygon(dc, kStar, 5); }},
                      XorCase{"ellipse", [](HDC dc) { Ellipse(dc, 2, 3, 61, 45); }},
                      XorCase{"dashed",
                              [](HDC dc) {
                                  HPEN p = CreatePen(PS_DASHDOT, 1, RGB(0, 255, 0));
                                  HGDIOBJ old = SelectObject(dc, p);
                                  Rectangle(dc, 1, 1, 63, 47);
                                  // The inner SelectObject puts the old pen back and returns the
                                  // one made above, which is then out of the DC and can be
                                  // deleted.
                                  DeleteObject(SelectObject(dc, old));
                              }},
                      XorCase{"wide",
                              [](HDC dc) {
                                  // Wide segments overlap where they join at (50, 20), so the
                                  // stroke has areas that more than one segment covers.
                                  HPEN p = CreatePen(PS_SOLID, 6, RGB(255, 0, 255));
                                  HGDIOBJ old = SelectObject(dc, p);
                                  POINT pts[] = {{5, 5}, {50, 20}, {10, 40}};
                                  Polyline(dc, pts, 3);
                                  DeleteObject(SelectObject(dc, old));
                              }}),
    [](const ::testing::TestParamInfo<XorCase>& info) { return std::string(info.param.name); });

// The sixteen binary operations on one pixel, against their documented formulas.
TEST(Rop2, EveryOperationOnOnePixel) {
    // The low bytes 0x0F and 0x96 alone contain all four pairings of a pen bit with a destination
    // bit, so no two of the sixteen operations give the same pixel.
    const std::uint32_t P = 0x5A3C0F, D = 0x33CC96;
    const std::function<std::uint32_t(std::uint32_t, std::uint32_t)> expected[16] = {
        [](auto, auto) { return 0u; },           // R2_BLACK
        [](auto p, auto d) { return ~(p | d); }, // R2_NOTMERGEPEN
        [](auto p, auto d) { return ~p & d; },   // R2_MASKNOTPEN
        [](auto p, auto) { return ~p; },         // R2_NOTCOPYPEN
        [](auto p, auto d) { return p & ~d; },   // R2_MASKPENNOT
        [](auto, auto d) { return ~d; },         // R2_NOT
        [](auto p, auto d) { return p ^ d; },    // R2_XORPEN
        [](auto p, auto d) { return ~(p & d); }, // R2_NOTMASKPEN
        [](auto p, auto d) { return p & d; },    // R2_MASKPEN
        [](auto p, auto d) { return ~(p ^ d); }, // R2_NOTXORPEN
        [](auto, auto d) { return d; },          // R2_NOP
        [](auto p, auto d) { return ~p | d; },   // R2_MERGENOTPEN
        [](auto p, auto) { return p; },          // R2_COPYPEN
        [](auto p, auto d) { return p | ~d; },   // R2_MERGEPENNOT
        [](auto p, auto d) { return p | d; },    // R2_MERGEPEN
        [](auto, auto) { return 0xFFFFFFFFu; },  // R2_WHITE
    };
    // The R2 codes run from 1 to 16 without gaps, so rop - 1 indexes the table.
    for (int rop = R2_BLACK; rop <= R2_WHITE; ++rop) {
        Canvas c(2, 1);
        c.Raw(0, 0) = D;
        // A COLORREF has red in its low byte and a raw pixel has it in the high one, so the
        // channels are taken apart and passed to RGB one by one.
        Selected pen(c.dc, CreatePen(PS_SOLID, 1, RGB((P >> 16) & 0xFF, (P >> 8) & 0xFF, P & 0xFF)));
        // SetROP2 returns the previous mode. The canvas is new in each round, so that is the
        // default R2_COPYPEN.
        EXPECT_EQ(SetROP2(c.dc, rop), R2_COPYPEN);
        MoveToEx(c.dc, 0, 0, nullptr);
        // LineTo leaves out its end point, so just pixel (0, 0) is drawn.
        LineTo(c.dc, 1, 0);
        // The complement also sets the top byte, which a pixel does not use, so it is masked off.
        // For R2_XORPEN, code 7, entry 6 gives 0x5A3C0F ^ 0x33CC96 = 0x69F099.
        EXPECT_EQ(c.Raw(0, 0), expected[rop - 1](P, D) & 0xFFFFFF) << "rop " << rop;
    }
    Canvas c(1, 1);
    // Codes on either side of the valid range return 0, and the mode stays as it was.
    EXPECT_EQ(SetROP2(c.dc, 0), 0);
    EXPECT_EQ(SetROP2(c.dc, 17), 0);
    EXPECT_EQ(GetROP2(c.dc), R2_COPYPEN);
}

// A raster code with its formula over pattern, source and destination, in that order. The lambdas
// in the table capture nothing, so they convert to a plain function pointer.
struct BltCase {
    const char* name;
    DWORD rop;
    std::uint32_t (*expected)(std::uint32_t p, std::uint32_t s, std::uint32_t d);
};
void PrintTo(const BltCase& k, std::ostream* os) {
    *os << k.name;
}

class BltRop : public ::testing::TestWithParam<BltCase> {};

TEST_P(BltRop, CombinesPatternSourceAndDestination) {
    // The high bytes 0x0F, 0x55 and 0x3C hold all eight combinations of the three input bits, so
    // two different ternary operations cannot give the same pixel. SRCERASE, for one, yields S &
    // ~D = 0x418206.
    const std::uint32_t P = 0x0F33C3, S = 0x55AA0F, D = 0x3C3C99;
    Canvas src(4, 4), dst(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            src.Raw(x, y) = S;
            dst.Raw(x, y) = D;
        }
    Selected brush(dst.dc, CreateSolidBrush(RGB((P >> 16) & 0xFF, (P >> 8) & 0xFF, P & 0xFF)));
    // The blit covers (1, 1) to (2, 2) of a 4 x 4 canvas. The checks read both ends of that square
    // and the two corners just outside it, which must keep D.
    EXPECT_TRUE(BitBlt(dst.dc, 1, 1, 2, 2, src.dc, 0, 0, GetParam().rop));
    EXPECT_EQ(dst.Raw(1, 1), GetParam().expected(P, S, D) & 0xFFFFFF);
    EXPECT_EQ(dst.Raw(2, 2), GetParam().expected(P, S, D) & 0xFFFFFF);
    EXPECT_EQ(dst.Raw(0, 0), D);
    EXPECT_EQ(dst.Raw(3, 3), D);
}

// Codes whose formula ignores s still go through BitBlt with a source DC, as the others do.
INSTANTIATE_TEST_SUITE_P(
    Codes, BltRop,
    ::testing::Values(BltCase{"SRCCOPY", SRCCOPY, [](auto, auto s, auto) { return s; }},
                      BltCase{"SRCPAINT", SRCPAINT, [](auto, auto s, auto d) { return s | d; }},
                      BltCase{"SRCAND", SRCAND, [](auto, auto s, auto d) { return s & d; }},
                      BltCase{"SRCINVERT", SRCINVERT, [](auto, auto s, auto d) { return s ^ d; }},
                      BltCase{"SRCERASE", SRCERASE, [](auto, auto s, auto d) { return s & ~d; }},
                      BltCase{"NOTSRCCOPY", NOTSRCCOPY, [](auto, auto s, auto) { return ~s; }},
                      BltCase{"NOTSRCERASE", NOTSRCERASE, [](auto, auto s, auto d) { return ~(s | d); }},
                      BltCase{"MERGECOPY", MERGECOPY, [](auto p, auto s, auto) { return p & s; }},
                      BltCase{"MERGEPAINT", MERGEPAINT, [](auto, auto s, auto d) { return ~s | d; }},
                      BltCase{"PATCOPY", PATCOPY, [](auto p, auto, auto) { return p; }},
                      BltCase{"PATPAINT", PATPAINT, [](auto p, auto s, auto d) { return p | ~s | d; }},
                      BltCase{"PATINVERT", PATINVERT, [](auto p, auto, auto d) { return p ^ d; }},
                      BltCase{"DSTINVERT", DSTINVERT, [](auto, auto, auto d) { return ~d; }},
                      BltCase{"BLACKNESS", BLACKNESS, [](auto, auto, auto) { return 0u; }},
                      BltCase{"WHITENESS", WHITENESS, [](auto, auto, auto) { return 0xFFFFFFu; }}),
    [](const ::testing::TestParamInfo<BltCase>& info) { return std::string(info.param.name); });

// The splitter's drag bar: a one-pixel checkerboard pattern brush inverted over a strip.
TEST(PatBlt, HalftonePatInvertDrawnTwiceRestores) {
    Canvas c(24, 16);
    gradient(c);
    // Rows of such a bitmap are padded to 16 bits and only the first byte is used for 8 pixels.
    // Both bytes are equal, so byte order does not matter. The leftmost pixel is the highest bit:
    // 0x55 sets the odd columns and 0xAA the even ones.
    const WORD rows[8] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, rows);
    ASSERT_NE(pattern, nullptr);
    HBRUSH brush = CreatePatternBrush(pattern);
    DeleteObject(pattern); // the brush keeps its own copy
    HGDIOBJ old = SelectObject(c.dc, brush);
    auto before = c.Snapshot();
    EXPECT_TRUE(PatBlt(c.dc, 4, 0, 6, 16, PATINVERT));
    int changed = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) {
            bool inverted = c.Raw(x, y) != before[static_cast<std::size_t>(y) * 24 + x];
            // Set bits of a monochrome pattern paint the background colour, white by default, and
            // clear bits the black text colour. XOR with white inverts and XOR with black changes
            // nothing, so in columns 4 to 9 the pixels with an odd x + y flip.
            bool expect = x >= 4 && x < 10 && ((x + y) % 2 == 1);
            EXPECT_EQ(inverted, expect) << x << "," << y;
            if (inverted) {
                EXPECT_EQ(c.Raw(x, y), ~before[static_cast<std::size_t>(y) * 24 + x] & 0xFFFFFF);
                ++changed;
            }
        }
    // Half of the 6 x 16 strip, 48 pixels.
    EXPECT_EQ(changed, 6 * 16 / 2);
    PatBlt(c.dc, 4, 0, 6, 16, PATINVERT);
    EXPECT_EQ(c.Snapshot(), before);
    // The brush has to leave the DC before it can be deleted.
    SelectObject(c.dc, old);
    DeleteObject(brush);
}

TEST(PatBlt, NegativeSizesExtendLeftAndUp) {
    Canvas c(10, 10);
    SelectObject(c.dc, GetStockObject(BLACK_BRUSH));
    // From (8, 6), a width of -3 covers columns 5 to 7 and a height of -2 covers rows 4 and 5; the
    // starting column and row are not painted.
    PatBlt(c.dc, 8, 6, -3, -2, PATCOPY);
    EXPECT_EQ(c.InkBox(), (RECT{5, 4, 8, 6}));
    EXPECT_FALSE(PatBlt(c.dc, 0, 0, 2, 2, SRCCOPY)); // needs a source
}

TEST(Blt, OverlappingCopyWithinOneBitmapReadsTheOldPixels) {
    Canvas c(8, 1);
    for (int x = 0; x < 8; ++x)
        c.Raw(x, 0) = static_cast<std::uint32_t>(x);
    // Source and destination overlap by six pixels. A plain left-to-right copy would read pixels
    // it had just written and spread the 0 across the row, whereas the result must be 0, 0, 1, 2,
    // 3, 4, 5, 6.
    BitBlt(c.dc, 1, 0, 7, 1, c.dc, 0, 0, SRCCOPY);
    for (int x = 1; x < 8; ++x)
        EXPECT_EQ(c.Raw(x, 0), static_cast<std::uint32_t>(x - 1));
}

TEST(Blt, StretchScalesAndMirrors) {
    Canvas src(2, 1), dst(8, 2);
    src.Raw(0, 0) = 0x111111;
    src.Raw(1, 0) = 0x222222;
    // Each source pixel becomes a 2 x 2 block, so columns 0 and 1 show the first, 2 and 3 the
    // second, and column 4 stays white.
    StretchBlt(dst.dc, 0, 0, 4, 2, src.dc, 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(dst.Raw(0, 0), 0x111111u);
    EXPECT_EQ(dst.Raw(1, 1), 0x111111u);
    EXPECT_EQ(dst.Raw(2, 0), 0x222222u);
    EXPECT_EQ(dst.Raw(3, 1), 0x222222u);
    EXPECT_EQ(dst.Raw(4, 0), 0xFFFFFFu);
    // A negative destination width mirrors: the right end shows the source's left.
    StretchBlt(dst.dc, 8, 0, -4, 1, src.dc, 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(dst.Raw(4, 0), 0x222222u);
    EXPECT_EQ(dst.Raw(7, 0), 0x111111u);
}

TEST(Blt, MonochromeSourcePaintsTextAndBackgroundColours) {
    // The four pixels are the top bits of 0xA0, 1010; the second byte pads the row to 16 bits.
    const BYTE bits[2] = {0xA0, 0x00}; // row of 4: white, black, white, black
    HBITMAP mono = CreateBitmap(4, 1, 1, 1, bits);
    HDC mdc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(mdc, mono);
    Canvas c(4, 1);
    SetTextColor(c.dc, RGB(255, 0, 0));
    SetBkColor(c.dc, RGB(0, 0, 255));
    BitBlt(c.dc, 0, 0, 4, 1, mdc, 0, 0, SRCCOPY);
    // A set bit takes the destination's background colour and a clear bit its text colour.
    EXPECT_EQ(c.At(0, 0), RGB(0, 0, 255));
    EXPECT_EQ(c.At(1, 0), RGB(255, 0, 0));
    // And back: colour to monochrome, the source DC's background colour turning white.
    SetBkColor(c.dc, RGB(0, 0, 255));
    BitBlt(mdc, 0, 0, 4, 1, c.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(mdc, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(mdc, 1, 0), RGB(0, 0, 0));
    // A bitmap must be selected out of its DC before it is deleted.
    SelectObject(mdc, old);
    DeleteObject(mono);
    DeleteDC(mdc);
}

TEST(Blt, TransparentBltSkipsTheKeyColour) {
    Canvas src(2, 2), dst(4, 4, RGB(0, 255, 0));
    src.Raw(0, 0) = 0xFF00FF; // magenta key
    src.Raw(1, 0) = 0x000080;
    src.Raw(0, 1) = 0x000080;
    src.Raw(1, 1) = 0xFF00FF;
    // Every source pixel covers a 2 x 2 block: (3, 0) comes from source (1, 0) and is copied,
    // while (0, 0) and (3, 3) come from key pixels and keep the green.
    EXPECT_TRUE(TransparentBlt(dst.dc, 0, 0, 4, 4, src.dc, 0, 0, 2, 2, RGB(255, 0, 255)));
    EXPECT_EQ(dst.At(0, 0), RGB(0, 255, 0));
    EXPECT_EQ(dst.At(3, 0), RGB(0, 0, 0x80));
    EXPECT_EQ(dst.At(3, 3), RGB(0, 255, 0));
}

TEST(Blt, RejectsUnknownDcs) {
    Canvas c(2, 2);
    // The source and the destination handle are tried in turn, since either one alone must make
    // the call fail.
    EXPECT_FALSE(BitBlt(c.dc, 0, 0, 2, 2, reinterpret_cast<HDC>(0x1234), 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(reinterpret_cast<HDC>(0x1234), 0, 0, 2, 2, c.dc, 0, 0, SRCCOPY));
}

} // namespace
