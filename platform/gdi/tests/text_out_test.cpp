// TextOutW and ExtTextOutW: placement by the text alignment, the opaque cell, clipping.
#include <gtest/gtest.h>

#include "platform/gdi/tests/canvas.h"

namespace {

// Checks where text lands and which pixels around it are painted. Most tests select a font by
// pixel height, draw a short string, and compare the ink box with measured extents or the whole
// surface with a reference drawing. Alignment cases feed one shared test body, which moves the
// reference point so that each alignment should yield the same picture. Others cover the opaque
// background, clipping, explicit advances, the current position and rejected arguments.
const wchar_t kText[] = L"Ab国梁";
// Must stay in step with kText: two Latin letters and two Chinese characters, each one wchar_t.
const int kLen = 4;

// A negative height asks for the character height rather than the cell height, so at -12 a
// full-width character advances 12 pixels. The advance sums in the tests rest on this.
HFONT songti(LONG h) {
    return CreateFontW(h, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, FF_SWISS, L"宋体");
}

struct AlignCase {
    const char* name;
    UINT align;
    // Where to put the reference point, given the text's width and the font's metrics.
    POINT (*at)(int width, const TEXTMETRICW& tm);
};
// Lets GoogleTest print the case by name in failure messages instead of dumping the bytes of the
// struct.
void PrintTo(const AlignCase& k, std::ostream* os) {
    *os << k.name;
}

class Alignment : public ::testing::TestWithParam<AlignCase> {};

// The reference draws with the default top left alignment at (20, 20). The other canvas gets the
// reference point that puts its cell at the same place, so the two surfaces must match word for
// word.
TEST_P(Alignment, PlacesTheCellAsTopLeftWould) {
    Canvas ref(120, 60), c(120, 60);
    Selected f1(ref.dc, songti(-16)), f2(c.dc, songti(-16));
    SetBkMode(ref.dc, TRANSPARENT);
    SetBkMode(c.dc, TRANSPARENT);
    TextOutW(ref.dc, 20, 20, kText, kLen);
    SIZE s;
    GetTextExtentPoint32W(c.dc, kText, kLen, &s);
    TEXTMETRICW tm;
    GetTextMetricsW(c.dc, &tm);
    // SetTextAlign returns the previous setting, and 0 is the default, left and top.
    EXPECT_EQ(SetTextAlign(c.dc, GetParam().align), 0u);
    EXPECT_EQ(GetTextAlign(c.dc), GetParam().align);
    POINT p = GetParam().at(s.cx, tm);
    TextOutW(c.dc, p.x, p.y, kText, kLen);
    // Two blank canvases would also be equal, so the reference must first be shown to hold ink.
    EXPECT_GT(ref.CountNot(RGB(255, 255, 255)), 20);
    EXPECT_EQ(c.Snapshot(), ref.Snapshot());
}

INSTANTIATE_TEST_SUITE_P(Text, Alignment,
                         ::testing::Values(AlignCase{"baseline", TA_BASELINE,
                                                     [](int, const TEXTMETRICW& tm) {
                                                         // The baseline lies tmAscent below the top of the
                                                         // cell, so the reference point moves down by that
                                                         // much.
                                                         return POINT{20, 20 + tm.tmAscent};
                                                     }},
                                           AlignCase{"bottom", TA_BOTTOM,
                                                     [](int, const TEXTMETRICW& tm) {
                                                         return POINT{20, 20 + tm.tmHeight};
                                                     }},
                                           AlignCase{"right", TA_RIGHT,
                                                     [](int w, const TEXTMETRICW&) {
                                                         return POINT{20 + w, 20};
                                                     }},
                                           AlignCase{"center", TA_CENTER,
                                                     [](int w, const TEXTMETRICW&) {
                                                         return POINT{20 + w / 2, 20};
                                                     }},
                                           AlignCase{"center_baseline", TA_CENTER | TA_BASELINE,
                                                     [](int w, const TEXTMETRICW& tm) {
                                                         return POINT{20 + w / 2, 20 + tm.tmAscent};
                                                     }}),
                         [](const ::testing::TestParamInfo<AlignCase>& info) {
                             // The name becomes part of the test's name, where only letters,
                             // digits and underscores may stand and each must be unique.
                             return std::string(info.param.name);
                         });

TEST(TextOut, OpaqueModeFillsExactlyTheCell) {
    Canvas c(120, 40);
    Selected f(c.dc, songti(-16));
    SetBkColor(c.dc, RGB(255, 0, 0));
    SIZE s;
    GetTextExtentPoint32W(c.dc, L"国梁", 2, &s);
    TextOutW(c.dc, 10, 5, L"国梁", 2);
    RECT cell{10, 5, 10 + s.cx, 5 + s.cy};
    // The background mode is left at its default, OPAQUE, so pure red marks the cell's background
    // and its box must equal the measured extent.
    EXPECT_EQ(c.BoxOf([](COLORREF p) { return p == RGB(255, 0, 0); }), cell);
    // Only the antialiased fringe of the deepest strokes may reach one row below the cell.
    RECT ink = c.InkBox();
    EXPECT_EQ(ink.left, cell.left);
    EXPECT_EQ(ink.top, cell.top);
    EXPECT_EQ(ink.right, cell.right);
    EXPECT_LE(ink.bottom, cell.bottom + 1);
}

TEST(TextOut, UpdateCpAdvancesTheCurrentPosition) {
    Canvas c(200, 40);
    Selected f(c.dc, songti(-12));
    SetTextAlign(c.dc, TA_UPDATECP);
    MoveToEx(c.dc, 7, 3, nullptr);
    TextOutW(c.dc, 100, 100, L"国国", 2); // coordinates ignored
    POINT p;
    GetCurrentPositionEx(c.dc, &p);
    // Two characters of 12 pixels move x from 7 to 31, while y stays as it was.
    EXPECT_EQ(p.x, 7 + 24);
    EXPECT_EQ(p.y, 3);
    EXPECT_EQ(c.InkBox().left, 7);
}

TEST(TextOut, ExtTextOutOpaqueRectAndClipping) {
    Canvas c(100, 40);
    Selected f(c.dc, songti(-24));
    // With transparent text, blue can come only from ETO_OPAQUE filling the rectangle, not from
    // character cells.
    SetBkMode(c.dc, TRANSPARENT);
    SetBkColor(c.dc, RGB(0, 0, 255));
    RECT r{10, 10, 30, 20};
    EXPECT_TRUE(ExtTextOutW(c.dc, 5, 5, ETO_OPAQUE | ETO_CLIPPED, &r, L"国国国", 3, nullptr));
    EXPECT_EQ(c.InkBox(), r); // nothing outside the rectangle
    EXPECT_EQ(c.At(10, 10), RGB(0, 0, 255));
    // Outside the 20 by 10 rectangle 3800 of the 4000 pixels are not blue anyway; more than 5
    // beyond these must be glyph ink within it.
    EXPECT_GT(c.Count([](COLORREF p) { return p != RGB(0, 0, 255); }), 100 * 40 - 200 + 5); // some ink inside

    Canvas e(20, 20);
    RECT all{2, 2, 6, 6};
    SetBkColor(e.dc, RGB(0, 255, 0));
    // A null string of length 0 is accepted here: only the rectangle is filled.
    EXPECT_TRUE(ExtTextOutW(e.dc, 0, 0, ETO_OPAQUE, &all, nullptr, 0, nullptr));
    EXPECT_EQ(e.InkBox(), all);
}

TEST(TextOut, ExplicitAdvancesSpaceTheCharacters) {
    Canvas c(200, 40);
    Selected f(c.dc, songti(-16));
    SetBkMode(c.dc, TRANSPARENT);
    const INT dx[] = {40, 40};
    ExtTextOutW(c.dc, 10, 5, 0, nullptr, L"一一", 2, dx);
    // Two strokes 40 pixels apart instead of 16.
    RECT ink = c.InkBox();
    // The second character starts 40 pixels after the first, so the ink spans 40 plus the width of
    // one stroke, which is between 10 and 16 pixels in a 16 pixel font.
    EXPECT_GE(ink.right - ink.left, 40 + 10);
    EXPECT_LE(ink.right - ink.left, 40 + 16);
}

TEST(TextOut, TextIgnoresTheBinaryRasterOperation) {
    Canvas a(60, 30), b(60, 30);
    Selected fa(a.dc, songti(-16)), fb(b.dc, songti(-16));
    // R2_NOP would make a pen or brush leave no mark, so equal surfaces show that text does not go
    // through this mode.
    SetROP2(b.dc, R2_NOP);
    TextOutW(a.dc, 2, 2, L"国梁", 2);
    TextOutW(b.dc, 2, 2, L"国梁", 2);
    EXPECT_EQ(a.Snapshot(), b.Snapshot());
}

TEST(TextOut, BadArgumentsFail) {
    Canvas c(4, 4);
    EXPECT_FALSE(TextOutW(c.dc, 0, 0, nullptr, 3));
    EXPECT_FALSE(TextOutW(c.dc, 0, 0, L"a", -2));
    EXPECT_FALSE(TextOutW(nullptr, 0, 0, L"a", 1));
    // Empty text is no error, unlike a null pointer with a length or a negative length.
    EXPECT_TRUE(TextOutW(c.dc, 0, 0, L"", 0));
}

} // namespace
