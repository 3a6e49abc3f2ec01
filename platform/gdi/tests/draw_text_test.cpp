// DrawTextW: measuring, lines and word wrapping, alignment in the rectangle, prefixes,
// ellipsis and clipping.
#include <gtest/gtest.h>

#include "platform/gdi/tests/canvas.h"

namespace {

struct Fixture : ::testing::Test {
    Canvas c{240, 120};
    HFONT font = CreateFontW(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, FF_SWISS, L"宋体");
    HGDIOBJ old = SelectObject(c.dc, font);
    TEXTMETRICW tm{};

    Fixture() { GetTextMetricsW(c.dc, &tm); }
    ~Fixture() override {
        SelectObject(c.dc, old);
        DeleteObject(font);
    }
    int width(const wchar_t* text) {
        SIZE s;
        GetTextExtentPoint32W(c.dc, text, static_cast<int>(wcslen(text)), &s);
        return s.cx;
    }
    RECT measure(const wchar_t* text, UINT format, int w = 1000, int* height = nullptr) {
        RECT r{10, 20, 10 + w, 20 + 1000};
        int h = DrawTextW(c.dc, text, -1, &r, format | DT_CALCRECT);
        if (height) *height = h;
        return r;
    }
};

using DrawText = Fixture;

TEST_F(DrawText, CalcRectOfOneLineIsItsExtentAndCell) {
    int h = 0;
    RECT r = measure(L"钢筋 Beam", DT_SINGLELINE, 1000, &h);
    EXPECT_EQ(r, (RECT{10, 20, 10 + width(L"钢筋 Beam"), 20 + tm.tmHeight}));
    EXPECT_EQ(h, tm.tmHeight);
    EXPECT_EQ(c.CountNot(RGB(255, 255, 255)), 0); // measuring draws nothing
}

TEST_F(DrawText, EmptyTextMeasuresNothing) {
    int h = -1;
    RECT r = measure(L"", 0, 1000, &h);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(r, (RECT{10, 20, 10, 20}));
}

struct LinesCase {
    const wchar_t* text;
    UINT format;
    int lines;
};

class DrawTextLines : public Fixture, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(DrawTextLines, CountsLines) {
    int h = 0;
    RECT r = measure(GetParam().text, GetParam().format, 1000, &h);
    EXPECT_EQ(h, GetParam().lines * tm.tmHeight);
    EXPECT_EQ(r.bottom - r.top, h);
}

INSTANTIATE_TEST_SUITE_P(Breaks, DrawTextLines,
                         ::testing::Values(LinesCase{L"a\nb", 0, 2}, LinesCase{L"a\r\nb", 0, 2},
                                           LinesCase{L"a\rb\nc", 0, 3}, LinesCase{L"a\n", 0, 1},
                                           LinesCase{L"a\n\nb", 0, 3}, LinesCase{L"a\nb", DT_SINGLELINE, 1}));

TEST_F(DrawText, WordBreakWrapsBetweenWordsAndDropsTheSpaces) {
    int lineW = width(L"quick brown");
    RECT r = measure(L"quick brown fox jumps", DT_WORDBREAK, lineW + 2);
    EXPECT_EQ(r.bottom - r.top, 2 * tm.tmHeight);
    EXPECT_EQ(r.right - r.left, std::max(lineW, width(L"fox jumps")));
}

TEST_F(DrawText, AWordWiderThanTheRectangleWidensIt) {
    int w = width(L"reinforcement");
    RECT r = measure(L"a reinforcement b", DT_WORDBREAK, 30);
    EXPECT_EQ(r.right - r.left, w);
    EXPECT_EQ(r.bottom - r.top, 3 * tm.tmHeight);
}

TEST_F(DrawText, ChineseWrapsBetweenCharacters) {
    // Nine characters of one em each in a rectangle three and a half ems wide.
    RECT r = measure(L"钢筋混凝土梁柱板墙", DT_WORDBREAK, 16 * 3 + 8);
    EXPECT_EQ(r.bottom - r.top, 3 * tm.tmHeight);
    EXPECT_EQ(r.right - r.left, 3 * 16);
}

TEST_F(DrawText, CentredSingleLineCellIsExactlyInTheMiddle) {
    SetBkColor(c.dc, RGB(255, 0, 0)); // opaque mode shows the cell
    RECT r{0, 0, 101, 41};
    int w = width(L"梁柱");
    int ret = DrawTextW(c.dc, L"梁柱", -1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    int left = (101 - w) / 2, top = (41 - tm.tmHeight) / 2;
    EXPECT_EQ(c.BoxOf([](COLORREF p) { return p == RGB(255, 0, 0); }),
              (RECT{left, top, left + w, top + tm.tmHeight}));
    EXPECT_EQ(ret, top + tm.tmHeight);
}

TEST_F(DrawText, RightAndBottomAlignment) {
    SetBkColor(c.dc, RGB(255, 0, 0));
    RECT r{0, 0, 100, 50};
    int w = width(L"梁");
    int ret = DrawTextW(c.dc, L"梁", 1, &r, DT_SINGLELINE | DT_RIGHT | DT_BOTTOM);
    EXPECT_EQ(c.InkBox(), (RECT{100 - w, 50 - tm.tmHeight, 100, 50})); // clipped to the rectangle
    EXPECT_EQ(ret, 50);
    // Multi-line text ignores the vertical flags.
    c.Fill(RGB(255, 255, 255));
    ret = DrawTextW(c.dc, L"梁", 1, &r, DT_RIGHT | DT_BOTTOM);
    EXPECT_EQ(c.InkBox().top, 0);
    EXPECT_EQ(ret, tm.tmHeight);
}

TEST_F(DrawText, ClipsToTheRectangleUnlessNoClip) {
    SetBkMode(c.dc, TRANSPARENT);
    RECT r{10, 10, 30, 20};
    DrawTextW(c.dc, L"钢筋混凝土", -1, &r, DT_SINGLELINE);
    RECT ink = c.InkBox();
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 30);
    EXPECT_LE(ink.bottom, 20);
    EXPECT_GT(ink.right - ink.left, 10);
    c.Fill(RGB(255, 255, 255));
    DrawTextW(c.dc, L"钢筋混凝土", -1, &r, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(c.InkBox().right, 60);
}

TEST_F(DrawText, PrefixesUnderlineTheNextCharacter) {
    EXPECT_EQ(measure(L"&File", DT_SINGLELINE).right - 10, width(L"File"));
    EXPECT_EQ(measure(L"&File", DT_SINGLELINE | DT_NOPREFIX).right - 10, width(L"&File"));
    EXPECT_EQ(measure(L"A&&B", DT_SINGLELINE).right - 10, width(L"A&B"));

    SetBkMode(c.dc, TRANSPARENT);
    Canvas plain(240, 120);
    HGDIOBJ o = SelectObject(plain.dc, font);
    SetBkMode(plain.dc, TRANSPARENT);
    RECT r{10, 10, 200, 40};
    DrawTextW(c.dc, L"&File", -1, &r, DT_SINGLELINE);
    DrawTextW(plain.dc, L"File", -1, &r, DT_SINGLELINE);
    SelectObject(plain.dc, o);
    int fw = width(L"F");
    // The two differ only in one row below the baseline, under the F.
    int differing = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 240; ++x)
            if (c.At(x, y) != plain.At(x, y)) {
                ++differing;
                EXPECT_GE(x, 10);
                EXPECT_LT(x, 10 + fw);
                EXPECT_GT(y, 10 + tm.tmAscent - 1);
                EXPECT_LT(y, 10 + tm.tmHeight);
            }
    EXPECT_GT(differing, fw / 2);

    c.Fill(RGB(255, 255, 255));
    DrawTextW(c.dc, L"&File", -1, &r, DT_SINGLELINE | DT_HIDEPREFIX);
    EXPECT_EQ(c.Snapshot(), plain.Snapshot());
}

TEST_F(DrawText, EndEllipsisFitsTheRectangle) {
    const wchar_t* text = L"钢筋混凝土梁柱板墙";
    RECT r = measure(text, DT_SINGLELINE | DT_END_ELLIPSIS, 70);
    EXPECT_LE(r.right - r.left, 70);
    EXPECT_EQ(r.right - r.left, 16 * 3 + width(L"..."));
    SetBkMode(c.dc, TRANSPARENT);
    RECT box{10, 10, 80, 40};
    DrawTextW(c.dc, text, -1, &box, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOCLIP);
    EXPECT_LE(c.InkBox().right, 80);
}

TEST_F(DrawText, RejectsMissingArguments) {
    RECT r{0, 0, 10, 10};
    EXPECT_EQ(DrawTextW(c.dc, nullptr, 3, &r, 0), 0);
    EXPECT_EQ(DrawTextW(c.dc, L"a", 1, nullptr, 0), 0);
    EXPECT_EQ(DrawTextW(nullptr, L"a", 1, &r, 0), 0);
}

} // namespace
