// Text layouts: metrics, alignment, wrapping and hit testing, over a table of texts in
// Chinese, Latin and both.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>

#include "d2d_test_support.h"

namespace {

// Builds DirectWrite layouts and checks the numbers they report against each other and against
// sums worked out by hand. Each test goes the same way: a factory makes a format, the format and a
// text make a layout, and the layout answers metrics and hit-test calls. The LayoutSamples tests
// run once for each Sample in the table near the middle, while the plain tests create their own
// factory and use texts picked for one rule. The last two tests cover the format itself and the
// arguments that the factory must refuse.
struct Sample {
    const wchar_t* family;
    float size;
    std::wstring text;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of Sample. It writes only the length and size, which keeps wide characters out
// of the narrow stream.
void PrintTo(const Sample& s, std::ostream* os) {
    *os << s.text.size() << " characters at " << s.size;
}

class LayoutSamples : public ::testing::TestWithParam<Sample> {
protected:
    // GoogleTest constructs a new fixture for each test, so no factory is shared. Formats and
    // layouts are locals of the test body and are gone before this member is destroyed.
    Owned<IDWriteFactory> write = WriteFactory();
};

// Returns the box of the character at a position and writes the caret point to x and y: the
// leading edge, or the trailing edge if trailing is TRUE. The check is an EXPECT because ASSERT
// macros need a function returning void; after a failure the caller goes on with whatever m holds.
DWRITE_HIT_TEST_METRICS PositionMetrics(IDWriteTextLayout* layout, UINT32 position, BOOL trailing, float* x,
                                        float* y) {
    DWRITE_HIT_TEST_METRICS m{};
    EXPECT_EQ(S_OK, layout->HitTestTextPosition(position, trailing, x, y, &m));
    return m;
}

} // namespace

// Carets move right along a line; the middle of every character hits that character, its
// leading half without and its trailing half with the trailing flag.
TEST_P(LayoutSamples, CaretsAndHitsAgree) {
    const Sample& s = GetParam();
    auto format = Format(write.get(), s.family, s.size);
    auto layout = Layout(write.get(), s.text, format.get());
    // No caret has a y of -1, so the first character takes the new-line branch below and passes
    // with y = 0.
    float previousX = -1, previousY = -1;
    for (UINT32 i = 0; i < s.text.size(); ++i) {
        float x = 0, y = 0, endX = 0, endY = 0;
        const DWRITE_HIT_TEST_METRICS m = PositionMetrics(layout.get(), i, FALSE, &x, &y);
        PositionMetrics(layout.get(), i, TRUE, &endX, &endY);
        EXPECT_EQ(i, m.textPosition);
        EXPECT_EQ(1u, m.length);
        EXPECT_FLOAT_EQ(m.left, x);
        EXPECT_FLOAT_EQ(m.left + m.width, endX);
        // Carets of one line are expected to report exactly the same y. On a new line x starts
        // over at the left, so only y can be compared there.
        if (y == previousY) {
            EXPECT_GT(x, previousX) << "caret " << i << " does not move right";
        } else {
            EXPECT_GT(y, previousY) << "line of caret " << i;
        }
        previousX = x;
        previousY = y;
        // A line feed takes up a position but need not have a width or be hit by a point. The skip
        // comes after previousX and previousY are stored, so the next character is still compared
        // with the caret of the line feed.
        if (s.text[i] == L'\n') continue;
        EXPECT_GT(m.width, 0) << "character " << i;

        // Both flags start as the opposite of what the first call must give, so a call that leaves
        // them untouched fails the test.
        BOOL trailing = TRUE, inside = FALSE;
        DWRITE_HIT_TEST_METRICS hit{};
        // A quarter and three quarters of the width stay clear of the midpoint, where the flag
        // flips. For a box from 24 to 36 the points are 27 and 33, on either side of 30.
        ASSERT_EQ(S_OK, layout->HitTestPoint(m.left + m.width * 0.25f, m.top + m.height / 2, &trailing,
                                             &inside, &hit));
        EXPECT_EQ(i, hit.textPosition);
        EXPECT_FALSE(trailing);
        EXPECT_TRUE(inside);
        ASSERT_EQ(S_OK, layout->HitTestPoint(m.left + m.width * 0.75f, m.top + m.height / 2, &trailing,
                                             &inside, &hit));
        EXPECT_EQ(i, hit.textPosition);
        EXPECT_TRUE(trailing);
    }
    // The end of the text is after the last character.
    float x = 0, y = 0;
    // The position one past the last character is valid and gives the caret at the end of the
    // text.
    const DWRITE_HIT_TEST_METRICS end =
        PositionMetrics(layout.get(), static_cast<UINT32>(s.text.size()), FALSE, &x, &y);
    EXPECT_EQ(s.text.size(), end.textPosition);
    // After a final line feed the end caret stands at the start of a new line, so its x is not to
    // the right of the previous one.
    if (s.text.back() != L'\n') {
        EXPECT_GT(x, previousX);
    }
}

// A line is as wide as its characters; every paragraph separator starts a line; a line is as
// tall as one line of the font.
TEST_P(LayoutSamples, LineMetrics) {
    const Sample& s = GetParam();
    auto format = Format(write.get(), s.family, s.size);
    auto layout = Layout(write.get(), s.text, format.get());
    DWRITE_TEXT_METRICS m{};
    ASSERT_EQ(S_OK, layout->GetMetrics(&m));
    // A final line feed opens an empty last line: the sample with two line feeds has three lines.
    const UINT32 lines = 1 + static_cast<UINT32>(std::count(s.text.begin(), s.text.end(), L'\n'));
    EXPECT_EQ(lines, m.lineCount);
    EXPECT_EQ(0, m.left);
    EXPECT_EQ(0, m.top);
    // The upper bound leaves room for fonts whose lines are taller than one em. Three lines at
    // size 12 must be at least 36 and less than 54 DIPs tall.
    EXPECT_GE(m.height, s.size * lines);
    EXPECT_LT(m.height, 1.5f * s.size * lines);
    // With several lines the metrics give the width of the widest one, which a sum over all
    // characters would exceed.
    if (lines > 1) return;
    float sum = 0;
    for (UINT32 i = 0; i < s.text.size(); ++i) {
        float x, y;
        sum += PositionMetrics(layout.get(), i, FALSE, &x, &y).width;
    }
    // The sum counts spaces at the end of the text too, so it is compared with the width that
    // includes them. The tolerance absorbs rounding in the float additions.
    EXPECT_NEAR(m.widthIncludingTrailingWhitespace, sum, 1e-3);
}

// Each row runs through both parameterized tests. A new row must not be empty, because
// CaretsAndHitsAgree reads the last character, and must keep to one position per character in
// left-to-right order, because that test expects length 1 and growing x.
INSTANTIATE_TEST_SUITE_P(
    Texts, LayoutSamples,
    ::testing::Values(Sample{L"宋体", 12, L"Hello, world"}, Sample{L"宋体", 12, L"中文字符测试"},
                      Sample{L"宋体", 16, L"混合 Mixed 文本 123"}, Sample{L"Arial", 14, L"Beam KL1 梁"},
                      Sample{L"宋体", 12, L"第一行\n第二 line\n"}, Sample{L"Arial", 20, L"x"}));

TEST(TextLayout, ChineseCharactersAreOneEmWide) {
    auto write = WriteFactory();
    auto format = Format(write.get(), L"宋体", 12);
    auto layout = Layout(write.get(), L"钢筋混凝土", format.get());
    DWRITE_TEXT_METRICS m{};
    ASSERT_EQ(S_OK, layout->GetMetrics(&m));
    // Five characters of 12 DIPs each make 60.
    EXPECT_FLOAT_EQ(60.0f, m.width);
}

// The faces that stand for SimSun keep its cell: a 12-DIP line is 12 DIPs tall.
TEST(TextLayout, SimSunLinesAreOneEmTall) {
    auto write = WriteFactory();
    // The family must be found by its Chinese name, its English name and the English name in lower
    // case.
    for (const wchar_t* family : {L"宋体", L"SimSun", L"simsun", L"新宋体"}) {
        auto format = Format(write.get(), family, 12);
        // Chinese and Latin share the first line, so a face with taller metrics for either would
        // raise the total above 24.
        auto layout = Layout(write.get(), L"梁Ag\n柱", format.get());
        DWRITE_TEXT_METRICS m{};
        ASSERT_EQ(S_OK, layout->GetMetrics(&m));
        // The message gives the code of the first character, which tells the four names apart: 83
        // for "SimSun", 115 for "simsun".
        EXPECT_FLOAT_EQ(24.0f, m.height) << static_cast<int>(family[0]);
    }
}

TEST(TextLayout, EmptyTextHasOneLine) {
    auto write = WriteFactory();
    auto format = Format(write.get(), L"宋体", 12);
    auto layout = Layout(write.get(), L"", format.get());
    DWRITE_TEXT_METRICS m{};
    ASSERT_EQ(S_OK, layout->GetMetrics(&m));
    EXPECT_EQ(1u, m.lineCount);
    EXPECT_EQ(0, m.width);
    // The empty line keeps the height of the font, so a caret in an empty text still has a size.
    EXPECT_FLOAT_EQ(12.0f, m.height);
    BOOL trailing = TRUE, inside = TRUE;
    DWRITE_HIT_TEST_METRICS hit{};
    // The point is within the height of the line but beyond its zero width, hence position 0 and
    // not inside.
    ASSERT_EQ(S_OK, layout->HitTestPoint(5, 5, &trailing, &inside, &hit));
    EXPECT_EQ(0u, hit.textPosition);
    EXPECT_FALSE(inside);
}

// Points beside the text give the nearest character of the nearest line, never "inside".
TEST(TextLayout, PointsOutsideTheText) {
    auto write = WriteFactory();
    auto format = Format(write.get(), L"宋体", 12);
    auto layout = Layout(write.get(), L"ab\ncde", format.get());
    // Positions run over both lines: a and b are 0 and 1, the line feed is 2, and c, d and e are 3
    // to 5. Lines are 12 DIPs tall, so y = 5 falls in the first and y = 17 in the second.
    struct Case {
        float x, y;
        UINT32 position;
        BOOL trailing;
    } cases[] = {
        {-10, 5, 0, FALSE},   // left of the first line
        {500, 5, 1, TRUE},    // right of the first line: its last character, not the line feed
        {500, 17, 5, TRUE},   // right of the second line
        {-10, -20, 0, FALSE}, // above
        {1, 500, 3, FALSE},   // below
        {500, 500, 5, TRUE},  // below and right
    };
    for (const Case& c : cases) {
        // Starting from the opposite value makes a call that does not write the flag fail.
        BOOL trailing = !c.trailing, inside = TRUE;
        DWRITE_HIT_TEST_METRICS hit{};
        ASSERT_EQ(S_OK, layout->HitTestPoint(c.x, c.y, &trailing, &inside, &hit));
        EXPECT_EQ(c.position, hit.textPosition) << c.x << "," << c.y;
        EXPECT_EQ(c.trailing, trailing) << c.x << "," << c.y;
        EXPECT_FALSE(inside) << c.x << "," << c.y;
    }
}

TEST(TextLayout, AlignmentPlacesLinesInTheBox) {
    auto write = WriteFactory();
    auto format = Format(write.get(), L"宋体", 12);
    auto layout = Layout(write.get(), L"四个汉字", format.get(), 100, 40); // 48 DIPs wide, 12 tall
    struct Case {
        DWRITE_TEXT_ALIGNMENT horizontal;
        DWRITE_PARAGRAPH_ALIGNMENT vertical;
        // Expected offsets are the free space times 0, one half or 1. Across, 100 - 48 leaves 52,
        // so centering gives 26; down, 40 - 12 leaves 28, so centering gives 14.
        float left, top;
    } cases[] = {
        {DWRITE_TEXT_ALIGNMENT_LEADING, DWRITE_PARAGRAPH_ALIGNMENT_NEAR, 0, 0},
        {DWRITE_TEXT_ALIGNMENT_CENTER, DWRITE_PARAGRAPH_ALIGNMENT_CENTER, 26, 14},
        {DWRITE_TEXT_ALIGNMENT_TRAILING, DWRITE_PARAGRAPH_ALIGNMENT_FAR, 52, 28},
    };
    for (const Case& c : cases) {
        // The same layout is realigned on each pass, so metrics and hit tests must follow the
        // setters and not keep the placement of the pass before.
        ASSERT_EQ(S_OK, layout->SetTextAlignment(c.horizontal));
        ASSERT_EQ(S_OK, layout->SetParagraphAlignment(c.vertical));
        DWRITE_TEXT_METRICS m{};
        ASSERT_EQ(S_OK, layout->GetMetrics(&m));
        EXPECT_FLOAT_EQ(c.left, m.left);
        EXPECT_FLOAT_EQ(c.top, m.top);
        float x = 0, y = 0;
        DWRITE_HIT_TEST_METRICS first{};
        ASSERT_EQ(S_OK, layout->HitTestTextPosition(0, FALSE, &x, &y, &first));
        EXPECT_FLOAT_EQ(c.left, x);
        EXPECT_FLOAT_EQ(c.top, y);
        BOOL trailing, inside;
        DWRITE_HIT_TEST_METRICS hit{};
        // The second character spans 12 to 24 from the left of the line, so 18 is its middle, and
        // 6 is half the line height. The trailing flag is not checked because the point lies just
        // where it flips.
        ASSERT_EQ(S_OK, layout->HitTestPoint(c.left + 18, c.top + 6, &trailing, &inside, &hit));
        EXPECT_EQ(1u, hit.textPosition);
        EXPECT_TRUE(inside);
    }
    // The enumeration ends at 3, so 7 names no alignment.
    EXPECT_EQ(E_INVALIDARG, layout->SetTextAlignment(static_cast<DWRITE_TEXT_ALIGNMENT>(7)));
}

TEST(TextLayout, WrapsAtTheMaximumWidth) {
    auto write = WriteFactory();
    auto format = Format(write.get(), L"宋体", 12);
    const std::wstring text = L"The quick brown fox jumps over the lazy dog";
    auto layout = Layout(write.get(), text, format.get(), 80);
    DWRITE_TEXT_METRICS m{};
    ASSERT_EQ(S_OK, layout->GetMetrics(&m));
    EXPECT_GE(m.lineCount, 3u);
    // The width leaves out spaces at the end of a line, so a space hanging over the edge at 80
    // does not count.
    EXPECT_LE(m.width, 80.0f);
    EXPECT_FLOAT_EQ(12.0f * m.lineCount, m.height);
    // Breaks come between words: every line after the first starts after a space.
    float x = 0, y = 0, lastY = 0;
    // Starts at 1 because the body looks at the character before i. Character 0 is on the first
    // line, whose y is the initial lastY.
    for (UINT32 i = 1; i < text.size(); ++i) {
        PositionMetrics(layout.get(), i, FALSE, &x, &y);
        if (y > lastY) {
            EXPECT_EQ(L' ', text[i - 1]) << "line break before " << i;
            EXPECT_EQ(0, x);
        }
        lastY = y;
    }

    // A word wider than the box is broken inside, with no hyphen added.
    auto narrow = Layout(write.get(), L"Reinforcement", format.get(), 30);
    ASSERT_EQ(S_OK, narrow->GetMetrics(&m));
    // The word has no space to break at, so a second line can only come from a break between its
    // letters.
    EXPECT_GE(m.lineCount, 2u);
    EXPECT_LE(m.width, 30.0f);
}

// Shrinking a layout to its own width, as the grid does before drawing a single text, keeps
// its lines; widening a wrapped layout lays it out again.
TEST(TextLayout, MaxWidthChanges) {
    auto write = WriteFactory();
    auto format = Format(write.get(), L"宋体", 12);
    auto layout = Layout(write.get(), L"一二三 four five 六", format.get());
    DWRITE_TEXT_METRICS wide{};
    ASSERT_EQ(S_OK, layout->GetMetrics(&wide));
    // The limit equals the measured width exactly. A line that just fits must not wrap, even
    // though its width is a sum of rounded floats.
    ASSERT_EQ(S_OK, layout->SetMaxWidth(wide.width));
    ASSERT_EQ(S_OK, layout->SetMaxHeight(wide.height));
    DWRITE_TEXT_METRICS shrunk{};
    ASSERT_EQ(S_OK, layout->GetMetrics(&shrunk));
    EXPECT_EQ(1u, shrunk.lineCount);
    EXPECT_FLOAT_EQ(wide.width, shrunk.width);
    // layoutWidth is the width of the box and width that of the text; here both are the same.
    EXPECT_FLOAT_EQ(wide.width, shrunk.layoutWidth);

    // The four Chinese characters alone need 48 DIPs, so 40 forces a break.
    ASSERT_EQ(S_OK, layout->SetMaxWidth(40));
    ASSERT_EQ(S_OK, layout->GetMetrics(&shrunk));
    EXPECT_GT(shrunk.lineCount, 1u);
    // The breaks made at 40 must not be kept: the text has to return to a single line.
    ASSERT_EQ(S_OK, layout->SetMaxWidth(1000));
    ASSERT_EQ(S_OK, layout->GetMetrics(&shrunk));
    EXPECT_EQ(1u, shrunk.lineCount);

    EXPECT_EQ(E_INVALIDARG, layout->SetMaxWidth(-1));
    // NaN compares false with every number, so a plain test for values below zero would let it
    // through.
    EXPECT_EQ(E_INVALIDARG, layout->SetMaxHeight(NAN));
    // The refused call leaves the last accepted width in place.
    EXPECT_FLOAT_EQ(1000.0f, layout->GetMaxWidth());
}

// Texts from outside (documents, the clipboard) may hold anything: control characters, NUL,
// lone surrogates, values beyond Unicode. Each stays one position that hit tests reach.
TEST(TextLayout, HostileCharactersKeepTheirPositions) {
    auto write = WriteFactory();
    auto format = Format(write.get(), L"宋体", 12);
    std::wstring text = L"a";
    // The casts give all values one type, which the braced list needs. The value 0x110000 stays as
    // written only where wchar_t has 32 bits; with 16 bits it becomes 0. Appending one character
    // at a time keeps the NUL as part of the text.
    for (wchar_t c :
         {static_cast<wchar_t>(0), static_cast<wchar_t>(1), static_cast<wchar_t>(0x1B),
          static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0xDFFF), static_cast<wchar_t>(0x110000),
          static_cast<wchar_t>(-5), static_cast<wchar_t>(0x7F), static_cast<wchar_t>(0xFFFF)})
        text += c;
    text += L"\r\n\tz";
    auto layout = Layout(write.get(), text, format.get());
    DWRITE_TEXT_METRICS m{};
    ASSERT_EQ(S_OK, layout->GetMetrics(&m));
    EXPECT_EQ(2u, m.lineCount); // "\r\n" is one paragraph break
    UINT32 covered = 0;
    // Steps by the length of each hit, so a cluster of several positions is visited once. The
    // check for a length of at least 1 also keeps the loop from running forever.
    for (UINT32 i = 0; i < text.size();) {
        float x, y;
        const DWRITE_HIT_TEST_METRICS hit = PositionMetrics(layout.get(), i, FALSE, &x, &y);
        ASSERT_EQ(i, hit.textPosition);
        ASSERT_GE(hit.length, 1u);
        covered += hit.length;
        i += hit.length;
    }
    // The text has 14 positions: the a, nine odd values and four more. A last cluster reaching
    // past the end would make the sum larger.
    EXPECT_EQ(text.size(), covered);
}

TEST(TextFormat, SettingsAndFamilyName) {
    auto write = WriteFactory();
    auto format = Format(write.get(), L"宋体", 12, DWRITE_FONT_WEIGHT_SEMI_BOLD, DWRITE_FONT_STYLE_ITALIC);
    EXPECT_EQ(DWRITE_FONT_WEIGHT_SEMI_BOLD, format->GetFontWeight());
    EXPECT_EQ(DWRITE_FONT_STYLE_ITALIC, format->GetFontStyle());
    EXPECT_EQ(12.0f, format->GetFontSize());
    // The length leaves out the terminator, so the two-character name needs a buffer of 3, and 2
    // is refused.
    EXPECT_EQ(2u, format->GetFontFamilyNameLength());
    WCHAR name[49];
    ASSERT_EQ(S_OK, format->GetFontFamilyName(name, 49));
    EXPECT_EQ(std::wstring(L"宋体"), name);
    ASSERT_EQ(S_OK, format->GetFontFamilyName(name, 3)); // the name and its terminator just fit
    EXPECT_EQ(E_NOT_SUFFICIENT_BUFFER, format->GetFontFamilyName(name, 2));

    // A layout starts from the format's settings and can stand in for a format.
    ASSERT_EQ(S_OK, format->SetTextAlignment(DWRITE_TEXT_ALIGNMENT_CENTER));
    auto layout = Layout(write.get(), L"x", format.get());
    EXPECT_EQ(DWRITE_TEXT_ALIGNMENT_CENTER, layout->GetTextAlignment());
    // IDWriteTextLayout derives from IDWriteTextFormat, so the first layout can be passed where a
    // format is expected, and its font size carries over.
    auto second = Layout(write.get(), L"y", layout.get());
    EXPECT_EQ(12.0f, second->GetFontSize());
}

TEST(TextFormat, InvalidArguments) {
    auto write = WriteFactory();
    IDWriteTextFormat* format = nullptr;
    // Zero and below, values that are not finite, and a finite size far too large must all be
    // refused.
    for (float size : {0.0f, -12.0f, NAN, INFINITY, 1e9f}) {
        EXPECT_EQ(E_INVALIDARG, write->CreateTextFormat(L"宋体", nullptr, DWRITE_FONT_WEIGHT_NORMAL,
                                                        DWRITE_FONT_STYLE_NORMAL, DWRITE_FONT_STRETCH_NORMAL,
                                                        size, L"", &format))
            << size;
        // A failed call must leave no object behind, as nothing here would release it.
        EXPECT_EQ(nullptr, format);
    }
    EXPECT_EQ(E_INVALIDARG,
              write->CreateTextFormat(nullptr, nullptr, DWRITE_FONT_WEIGHT_NORMAL, DWRITE_FONT_STYLE_NORMAL,
                                      DWRITE_FONT_STRETCH_NORMAL, 12, L"", &format));
    // Font weights run from 1 to 999, so 1000 is the first one above the range.
    EXPECT_EQ(E_INVALIDARG, write->CreateTextFormat(L"宋体", nullptr, static_cast<DWRITE_FONT_WEIGHT>(1000),
                                                    DWRITE_FONT_STYLE_NORMAL, DWRITE_FONT_STRETCH_NORMAL, 12,
                                                    L"", &format));
    IDWriteTextLayout* layout = nullptr;
    EXPECT_EQ(E_INVALIDARG, write->CreateTextLayout(L"x", 1, nullptr, 10, 10, &layout));
    auto good = Format(write.get(), L"宋体", 12);
    // A null text is refused here because the length promises three characters to read.
    EXPECT_EQ(E_INVALIDARG, write->CreateTextLayout(nullptr, 3, good.get(), 10, 10, &layout));
    EXPECT_EQ(E_INVALIDARG, write->CreateTextLayout(L"x", 1, good.get(), -1, 10, &layout));
    EXPECT_EQ(nullptr, layout);
}
