// The line layout: line breaking, per-character cells, spacing, alignment in the box,
// growing, drawing the layout and filling selections, as tables of cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tolvek/ui/draw/gdi_plus_font.h"
#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/draw/tests/draw_test_support.h"

namespace {

using namespace Gdiplus;
using drawtest::Count;
using drawtest::Pixel;

// Googletest builds a new fixture object for each test, so a bitmap filled or a brush set in one
// test does not reach the next. The expected tops, heights and pixel rows below rest on the font's
// pixel height of 20; another font size would mean working them out again.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 15 points at the bitmap's 96 dots per inch: a font pixel height f of 20.
        font_ = ui::CreateGdiPlusFont(L"宋体", 15, 0, UnitPoint);
        // A fatal failure in SetUp makes googletest skip the test body, so the tests use font_
        // without checking it. The height follows from 15 * 96 / 72 = 20.
        ASSERT_NE(font_, nullptr);
        ASSERT_FLOAT_EQ(g_.FontPixelHeight(font_), 20);
    }
    void TearDown() override { ui::DeleteGdiPlusFont(font_); }

    // Measures a character on its own, as MeasureLine does for a cell, so expected positions can
    // be summed from these widths without any effect of neighbouring characters.
    float Width(wchar_t c) {
        float w = 0;
        g_.MeasureText(&c, 1, font_, &w, nullptr);
        return w;
    }
    // Lays the text out into a fresh layout, because LayoutText appends. The lines keep pointers
    // into the caller's string: a test that draws the layout must keep that string alive, while
    // one that reads only positions may pass a temporary.
    ui::TextLayout Lay(const std::wstring& text, int align = 0, float w = 0, float h = 0, bool grow = false,
                       float spacing = 1.0f, float* tw = nullptr, float* th = nullptr) {
        ui::TextLayout layout;
        float width = 0, height = 0;
        // The length comes from size(), not from a search for the end, so a NUL inside the string
        // reaches LayoutText.
        g_.LayoutText(text.c_str(), static_cast<int>(text.size()), font_, align, w, h, grow, spacing, &layout, &width,
                      &height);
        if (tw != nullptr) *tw = width;
        if (th != nullptr) *th = height;
        return layout;
    }

    Bitmap bitmap_{240, 120, PixelFormat32bppARGB};
    // Must stay declared after bitmap_: it is built from that member's address, and members are
    // destroyed in reverse order, so the helper goes before its bitmap.
    ui::GdiPlusHelper g_{&bitmap_};
    Font* font_ = nullptr;
};

TEST_F(TextLayoutTest, LinesBreakAtLineFeedsAndNul) {
    struct Case {
        const char* name;
        std::wstring text;
        std::vector<std::vector<int>> indexes; // the cell indexes of each line
    };
    // A line feed gets a cell at the end of its line, but a NUL gets none. The NUL case gives the
    // string its length of 5, since a string built from the bare literal would already stop after
    // "ab".
    const Case cases[] = {
        {"two lines, the line feed kept", L"ab\ncd", {{0, 1, 2}, {3, 4}}},
        {"a closing line feed leaves an empty line", L"ab\n", {{0, 1, 2}, {}}},
        {"a lone line feed", L"\n", {{0}, {}}},
        {"a NUL ends the text", std::wstring(L"ab\0cd", 5), {{0, 1}}},
        {"Chinese", L"钢筋\nC25", {{0, 1, 2}, {3, 4, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float tw = 0, th = 0;
        const ui::TextLayout layout = Lay(c.text, 0, 0, 0, false, 1.0f, &tw, &th);
        ASSERT_EQ(layout.size(), c.indexes.size());
        float widest = 0;
        for (std::size_t k = 0; k < layout.size(); ++k) {
            const ui::TextLine& line = layout[k];
            std::vector<int> got;
            float x = 0;
            for (const ui::TextCell& cell : line.cells) {
                got.push_back(cell.index);
                // Each character measured on its own, a line feed as 0, placed one after another.
                const wchar_t ch = c.text[static_cast<std::size_t>(cell.index)];
                EXPECT_FLOAT_EQ(cell.width, ch == L'\n' ? 0 : Width(ch));
                EXPECT_FLOAT_EQ(cell.x, x);
                x += cell.width;
            }
            EXPECT_EQ(got, c.indexes[k]);
            EXPECT_FLOAT_EQ(line.width, x);
            // The empty line after a closing line feed has no first cell to read an index from.
            if (!line.cells.empty()) {
                EXPECT_EQ(line.text, c.text.c_str() + line.cells.front().index);
            }
            EXPECT_FLOAT_EQ(line.top, 20.0f * static_cast<float>(k));
            EXPECT_FLOAT_EQ(line.lineHeight, 20);
            EXPECT_FLOAT_EQ(line.fontHeight, 20);
            widest = std::max(widest, line.width);
        }
        // The height counts the empty last line too: "ab\n" is two lines, so 40.
        EXPECT_FLOAT_EQ(tw, widest);
        EXPECT_FLOAT_EQ(th, 20.0f * static_cast<float>(layout.size()));
    }
}

TEST_F(TextLayoutTest, SpacingIsClampedAndLiesAboveTheText) {
    struct Case {
        float spacing;
        float lineHeight;
    };
    const Case cases[] = {{0.5f, 20}, {1.0f, 20}, {1.5f, 30}, {2.0f, 40}, {3.0f, 40},
                          {std::numeric_limits<float>::quiet_NaN(), 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spacing);
        float th = 0;
        const ui::TextLayout layout = Lay(L"ab\ncd", 0, 0, 0, false, c.spacing, nullptr, &th);
        ASSERT_EQ(layout.size(), 2u);
        EXPECT_FLOAT_EQ(th, 2 * c.lineHeight);
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_FLOAT_EQ(layout[k].lineHeight, c.lineHeight);
            EXPECT_FLOAT_EQ(layout[k].top, c.lineHeight * static_cast<float>(k));
            // All the extra height lies between the line's top and its text. At 1.5 the text
            // starts 30 - 20 = 10 below the top, on the first line as well.
            EXPECT_FLOAT_EQ(layout[k].textY - layout[k].top, c.lineHeight - 20);
        }
    }
}

// The alignment has the horizontal part in its two low bits and the vertical part in the two
// above. Centre middle in a box 100 high puts the 40 high text at (100 - 40) / 2 = 30, and right
// bottom puts it at 100 - 40 = 60. Offsets apply only where the box is larger than the text, so
// positions do not go negative in a small box.
TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
    const float ab = Width(L'a') + Width(L'b') + 0; // the first line, its line feed of width 0
    const float c = Width(L'c');
    struct Case {
        const char* name;
        int align;
        float w, h;
        bool grow;
        float firstTop;
        float firstX[2]; // the first cell's x on each line
    };
    // Text height 40 (two lines of 20).
    const Case cases[] = {
        {"left top", 0, 100, 100, false, 0, {0, 0}},
        {"centre middle", 1 | 1 << 2, 100, 100, false, 30, {(100 - ab) / 2, (100 - c) / 2}},
        {"right bottom", 2 | 2 << 2, 100, 100, false, 60, {100 - ab, 100 - c}},
        {"a box lower than the text keeps the top", 1 << 2, 100, 10, false, 0, {0, 0}},
        {"a box narrower than the lines keeps them at 0", 2, 5, 100, false, 0, {0, 0}},
        {"grown to the text: the widest line fills it", 1, 5, 10, true, 0, {0, (ab - c) / 2}},
        {"grown, right and bottom: no offset", 2 | 2 << 2, 5, 10, true, 0, {0, ab - c}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const ui::TextLayout layout = Lay(L"ab\nc", k.align, k.w, k.h, k.grow);
        ASSERT_EQ(layout.size(), 2u);
        EXPECT_FLOAT_EQ(layout[0].top, k.firstTop);
        EXPECT_FLOAT_EQ(layout[1].top, k.firstTop + 20);
        for (int i = 0; i < 2; ++i)
            EXPECT_NEAR(layout[static_cast<std::size_t>(i)].cells.front().x, k.firstX[i], 0.01f) << i;
        // Cells stay consecutive after placing.
        EXPECT_FLOAT_EQ(layout[0].cells[1].x, layout[0].cells[0].x + layout[0].cells[0].width);
    }
}

// The -1 values are markers: a call that lacks a font, a text or a positive length must leave the
// layout and both sizes as they were.
TEST_F(TextLayoutTest, NothingIsLaidOutForMissingInput) {
    ui::TextLayout layout;
    float tw = -1, th = -1;
    g_.LayoutText(L"abc", 3, nullptr, 0, 10, 10, false, 1, &layout, &tw, &th);
    g_.LayoutText(nullptr, 3, font_, 0, 10, 10, false, 1, &layout, &tw, &th);
    g_.LayoutText(L"abc", 0, font_, 0, 10, 10, false, 1, &layout, &tw, &th);
    g_.LayoutText(L"abc", -4, font_, 0, 10, 10, false, 1, &layout, &tw, &th);
    EXPECT_TRUE(layout.empty());
    EXPECT_EQ(tw, -1);
    EXPECT_EQ(th, -1);
    // A layout appends: the caller empties it first.
    g_.LayoutText(L"a", 1, font_, 0, 10, 10, false, 1, &layout, &tw, &th);
    g_.LayoutText(L"b", 1, font_, 0, 10, 10, false, 1, &layout, &tw, &th);
    EXPECT_EQ(layout.size(), 2u);
    // The height is 20 and not 40 because each call measures only the lines it added itself.
    EXPECT_FLOAT_EQ(th, 20);
}

// Rows of the bitmap, from x 0 to 240, that the selection colour filled, per line band.
struct Span {
    int left, right; // inclusive pixel columns; -1 when nothing
};
// Only pixels of exactly opaque blue count, so a column blended with the background at a
// fractional edge is left out. The callers therefore allow one pixel of difference.
Span FilledSpan(const Bitmap& b, int row) {
    Span s{-1, -1};
    for (int x = 0; x < static_cast<int>(b.GetWidth()); ++x)
        if (Pixel(b, x, row) == 0xFF0000FF) {
            if (s.left < 0) s.left = x;
            s.right = x;
        }
    return s;
}

// In this text the indexes 0 to 3 are the first line's letters, 4 is the line feed and 5 to 8 are
// the second line's letters. A selection includes its lower end and excludes its upper one: 2 to 7
// covers "cd", the line feed and "ef", so the second line is filled from its first cell to the end
// of its second.
TEST_F(TextLayoutTest, SelectionFillsTheCharacterBoxes) {
    const std::wstring text = L"abcd\nefgh";
    const ui::TextLayout layout = Lay(text);
    ASSERT_EQ(layout.size(), 2u);
    auto end = [&](int line, int cell) {
        const ui::TextCell& c = layout[static_cast<std::size_t>(line)].cells[static_cast<std::size_t>(cell)];
        return c.x + c.width;
    };
    auto at = [&](int line, int cell) { return layout[static_cast<std::size_t>(line)].cells[static_cast<std::size_t>(cell)].x; };
    struct Case {
        const char* name;
        int from, to;
        float line0[2], line1[2]; // left and right of each line's fill; right <= left: none
    };
    const Case cases[] = {
        {"inside the first line", 1, 3, {at(0, 1), end(0, 2)}, {0, 0}},
        {"reversed ends fill the same", 3, 1, {at(0, 1), end(0, 2)}, {0, 0}},
        {"equal ends fill nothing", 2, 2, {0, 0}, {0, 0}},
        {"across the line break", 2, 7, {at(0, 2), end(0, 3)}, {at(1, 0), end(1, 1)}},
        {"the whole text", 0, 9, {at(0, 0), end(0, 3)}, {at(1, 0), end(1, 3)}},
        {"beyond the text", -5, 100, {at(0, 0), end(0, 3)}, {at(1, 0), end(1, 3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one bitmap, so the fill of the case before has to be wiped first.
        g_.Clear(0xFFFFFFFF);
        g_.SetFillColor(0x0000FF);
        g_.FillLayoutSelection(layout, 10, 10, c.from, c.to);
        const float* want[2] = {c.line0, c.line1};
        for (int line = 0; line < 2; ++line) {
            // Samples the middle row of each 20 high line, rows 20 and 40, as the layout is filled
            // at y 10.
            const Span s = FilledSpan(bitmap_, 10 + 20 * line + 10);
            if (want[line][1] <= want[line][0]) {
                EXPECT_EQ(s.left, -1) << line;
                continue;
            }
            EXPECT_NEAR(s.left, 10 + want[line][0], 1.0) << line;
            // The span's right column is inclusive while a cell's end is an exclusive edge, hence
            // the 1 added.
            EXPECT_NEAR(s.right + 1, 10 + want[line][1], 1.0) << line;
        }
        // Both lines' bands are filled where the selection spans them.
        if (c.line0[1] > c.line0[0] && c.line1[1] > c.line1[0]) {
            // Row 29 is the last one of the first line's band, 10 to 29, so the fill must reach
            // down to where the second line begins.
            EXPECT_NE(FilledSpan(bitmap_, 29).left, -1);
        }
    }
    // Without a brush nothing is filled.
    ui::GdiPlusHelper bare(&bitmap_);
    bare.Clear(0xFFFFFFFF);
    // The range covers the whole text, so any fill would leave ink behind.
    bare.FillLayoutSelection(layout, 0, 0, 0, 9);
    EXPECT_EQ(Count(bitmap_, drawtest::Inked), 0);
}

TEST_F(TextLayoutTest, DrawLayoutDrawsEachLineAtItsCellsAndKeepsTheAlignment) {
    const std::wstring text = L"钢筋\nC25";
    const ui::TextLayout layout = Lay(text, 2, 200, 100);
    g_.Clear(0xFFFFFFFF);
    // Set to centred on purpose: DrawLayout has to draw from each line's left edge whatever
    // alignment is in force, then put this one back.
    g_.SetTextAlign(1 | 1 << 2);
    g_.DrawLayout(layout, font_, 0, 0); // no brush: nothing
    EXPECT_EQ(Count(bitmap_, drawtest::Inked), 0);
    g_.SetFillColor(0);
    g_.DrawLayout(layout, font_, 20, 10);
    // Right-aligned in a 200 box at x 20: ink ends near x 220 on both lines, none at the left.
    EXPECT_EQ(Count(bitmap_, drawtest::Inked, Rect(0, 0, 120, 120)), 0);
    // The layout is drawn at y 10, so the first line lies in rows 10 to 29 and the second in rows
    // 30 to 49.
    EXPECT_GT(Count(bitmap_, drawtest::Inked, Rect(160, 10, 62, 20)), 20);
    EXPECT_GT(Count(bitmap_, drawtest::Inked, Rect(160, 30, 62, 20)), 20);
    // The alignment set before is in force again: centred both ways at a point.
    g_.Clear(0xFFFFFFFF);
    g_.DrawTextAt(L"HH", 2, font_, 120, 60);
    EXPECT_GT(Count(bitmap_, drawtest::Inked, Rect(100, 45, 40, 30)), 10);
    EXPECT_EQ(Count(bitmap_, drawtest::Inked, Rect(140, 0, 100, 120)), 0);
    EXPECT_EQ(Count(bitmap_, drawtest::Inked, Rect(0, 0, 100, 120)), 0);
}

// The cells are written by hand as x, width and index, so no font takes part. From 30 the widths 5
// and 7 give 30, 35 and 42, and the cell of width 0 still gets its place.
TEST_F(TextLayoutTest, PlaceFromMovesTheCellsWithoutMeasuring) {
    ui::TextLine line;
    line.cells = {{0, 5, 0}, {5, 7, 1}, {12, 0, 2}};
    line.PlaceFrom(30);
    EXPECT_FLOAT_EQ(line.cells[0].x, 30);
    EXPECT_FLOAT_EQ(line.cells[1].x, 35);
    EXPECT_FLOAT_EQ(line.cells[2].x, 42);
}

// Inside the loop the test passes by not crashing; no positions are expected for such input. Both
// alignment values have all four low bits set, which selects neither centre nor end in either
// direction.
TEST_F(TextLayoutTest, HostileLayoutInputsDoNotCrash) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float values[] = {nan, std::numeric_limits<float>::infinity(), -1e30f, 1e30f};
    const std::wstring text = L"钢筋\n\n\nC25\n";
    for (float v : values) {
        ui::TextLayout layout = Lay(text, 0x7FFFFFFF, v, v, true, v);
        layout = Lay(text, -1, v, -v, false, 1);
        g_.SetFillColor(0);
        g_.DrawLayout(layout, font_, v, v);
        // The extreme ends are only compared with cell indexes, never added to or subtracted from,
        // so they cannot overflow.
        g_.FillLayoutSelection(layout, v, v, INT_MIN, INT_MAX);
    }
    const std::wstring big(20000, L'钢');
    ui::TextLayout layout = Lay(big + L"\n" + big, 1, 100, 100, true);
    EXPECT_EQ(layout.size(), 2u);
    // Indexes count through the whole text, not per line: 20000 characters, the line feed at
    // 20000, then 20001 to 40000.
    EXPECT_EQ(layout[1].cells.back().index, 40000);
}

} // namespace
