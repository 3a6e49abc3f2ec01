// DrawTextW and DrawTextExW: measuring, lines and word wrapping, alignment in the rectangle,
// prefixes, tabs, margins, the kinds of ellipsis and clipping.
#include <gtest/gtest.h>

#include "platform/gdi/tests/canvas.h"

namespace {

// Text is drawn or measured with one 16-pixel font, and the results are checked against numbers
// from the same device context: widths from GetTextExtentPoint32W and the cell height from the
// text metrics. Measuring tests go through measure(), which adds DT_CALCRECT and hands back the
// rectangle DrawTextW rewrote. Painting tests draw on the canvas and then read its pixels back as
// ink boxes, counts or snapshots. The parameterised suites derive from this fixture, so each case
// gets a fresh canvas and font. The members depend on their order: the canvas comes before the
// font, and both before the selection that uses them.
struct Fixture : ::testing::Test {
    Canvas c{240, 120};
    // A negative height asks for the em rather than the cell, so a Chinese character advances 16
    // pixels. Tests below that write 16 * 3 rely on this.
    HFONT font = CreateFontW(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, FF_SWISS, L"宋体");
    // Selects the font while the members are being initialised and keeps the one it displaces,
    // which the destructor puts back.
    HGDIOBJ old = SelectObject(c.dc, font);
    TEXTMETRICW tm{};

    // Runs after the selection made by the initialiser of `old`, so the metrics describe the test
    // font and not the default one.
    Fixture() { GetTextMetricsW(c.dc, &tm); }
    // The font has to leave the device context before it is deleted, because GDI does not free an
    // object that is still selected. The canvas is destroyed after this body, so its context is
    // still valid here.
    ~Fixture() override {
        SelectObject(c.dc, old);
        DeleteObject(font);
    }
    // Extent of the text as one plain line. An ampersand counts as a character here and nothing
    // wraps, which makes this a measure independent of DrawText's own layout.
    int width(const wchar_t* text) {
        SIZE s;
        GetTextExtentPoint32W(c.dc, text, static_cast<int>(wcslen(text)), &s);
        return s.cx;
    }
    // Measures from the corner (10, 20) instead of the origin, so a result that loses the
    // rectangle's offset shows up. `w` is the width available for wrapping; the default of 1000 is
    // meant to leave short texts on one line. The height DrawTextW returns goes out through
    // `height` when the caller wants it.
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
    // Starts at -1 so that the 0 expected below has to come from the call.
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

// The rectangle is far wider than these texts, so the height depends on the break characters
// alone. The returned height and the rewritten rectangle have to agree.
TEST_P(DrawTextLines, CountsLines) {
    int h = 0;
    RECT r = measure(GetParam().text, GetParam().format, 1000, &h);
    EXPECT_EQ(h, GetParam().lines * tm.tmHeight);
    EXPECT_EQ(r.bottom - r.top, h);
}

// A carriage return and line feed together make one break, while a lone carriage return also
// breaks: "a\rb\nc" gives three lines. A break at the very end opens no further line, an empty
// line between two breaks counts, and DT_SINGLELINE turns breaking off.
INSTANTIATE_TEST_SUITE_P(Breaks, DrawTextLines,
                         ::testing::Values(LinesCase{L"a\nb", 0, 2}, LinesCase{L"a\r\nb", 0, 2},
                                           LinesCase{L"a\rb\nc", 0, 3}, LinesCase{L"a\n", 0, 1},
                                           LinesCase{L"a\n\nb", 0, 3}, LinesCase{L"a\nb", DT_SINGLELINE, 1}));

TEST_F(DrawText, WordBreakWrapsBetweenWordsAndDropsTheSpaces) {
    int lineW = width(L"quick brown");
    // Two spare pixels let "quick brown" fit, and the rest goes to a second line. The width must
    // come out as the wider of the two lines without the space at the break.
    RECT r = measure(L"quick brown fox jumps", DT_WORDBREAK, lineW + 2);
    EXPECT_EQ(r.bottom - r.top, 2 * tm.tmHeight);
    EXPECT_EQ(r.right - r.left, std::max(lineW, width(L"fox jumps")));
}

TEST_F(DrawText, AWordWiderThanTheRectangleWidensIt) {
    int w = width(L"reinforcement");
    // The long word cannot fit in 30 pixels and is not split. It takes a line to itself between
    // "a" and "b", which makes three lines, and the rectangle grows to its width.
    RECT r = measure(L"a reinforcement b", DT_WORDBREAK, 30);
    EXPECT_EQ(r.right - r.left, w);
    EXPECT_EQ(r.bottom - r.top, 3 * tm.tmHeight);
}

TEST_F(DrawText, ChineseWrapsBetweenCharacters) {
    // Nine characters of one em each in a rectangle three and a half ems wide.
    RECT r = measure(L"钢筋混凝土梁柱板墙", DT_WORDBREAK, 16 * 3 + 8);
    // 56 pixels hold three characters (48) but not four (64), so nine characters make three lines.
    // The measured width shrinks to the 48 pixels used.
    EXPECT_EQ(r.bottom - r.top, 3 * tm.tmHeight);
    EXPECT_EQ(r.right - r.left, 3 * 16);
}

// Long paragraphs wrap where short ones do: a rectangle as wide as n words holds n a line.
TEST_F(DrawText, LongParagraphsWrapAsShortOnes) {
    struct Case {
        // Where words are separated by spaces, the space is part of `word`, so the paragraph also
        // ends in one. That last space must add neither a line nor any width.
        const wchar_t* word;
        const wchar_t* line; // `perLine` words, as one line shows them
        // `lines` is words divided by perLine, rounded up.
        int words, perLine, lines;
    };
    const Case cases[] = {
        {L"ab ", L"ab ab ab ab", 300, 4, 75},          // 300 / 4 = 75
        {L"梁", L"梁梁梁梁梁梁梁梁梁梁", 1000, 10, 100}, // 1000 / 10 = 100
        {L"beam ", L"beam beam beam", 601, 3, 201},     // 601 / 3 = 200 and one word left
        {L"cafe\u0301 ", L"cafe\u0301 cafe\u0301", 400, 2, 200}, // 400 / 2 = 200
    };
    for (const Case& k : cases) {
        // Names the row in a failure message, since the rows share one test body.
        SCOPED_TRACE(k.line);
        std::wstring text;
        for (int i = 0; i < k.words; ++i)
            text += k.word;
        // The width is exactly that of one full line with no slack. If the wrapped widths drifted
        // by even a pixel over a long paragraph, a line would break one word early.
        RECT r{0, 0, width(k.line), 100000};
        const int h = DrawTextW(c.dc, text.c_str(), -1, &r, DT_WORDBREAK | DT_CALCRECT);
        EXPECT_EQ(h, k.lines * tm.tmHeight);
        EXPECT_EQ(r.right - r.left, width(k.line));
    }
}

TEST_F(DrawText, CentredSingleLineCellIsExactlyInTheMiddle) {
    SetBkColor(c.dc, RGB(255, 0, 0)); // opaque mode shows the cell
    RECT r{0, 0, 101, 41};
    int w = width(L"梁柱");
    int ret = DrawTextW(c.dc, L"梁柱", -1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    // Both divisions round down, so an odd leftover pixel goes to the right or the bottom. A text
    // 32 pixels wide gives left = (101 - 32) / 2 = 34.
    int left = (101 - w) / 2, top = (41 - tm.tmHeight) / 2;
    EXPECT_EQ(c.BoxOf([](COLORREF p) { return p == RGB(255, 0, 0); }),
              (RECT{left, top, left + w, top + tm.tmHeight}));
    // With vertical centring the return value is the distance from the rectangle's top to the
    // bottom of the text, not just the text's height.
    EXPECT_EQ(ret, top + tm.tmHeight);
}

TEST_F(DrawText, RightAndBottomAlignment) {
    // The opaque red background fills the character cell, so the ink box found below is the cell
    // and not merely the strokes of the glyph.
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
    // Back at the top of the rectangle, the returned value is one line's height again, where the
    // bottom-aligned call gave 50.
    EXPECT_EQ(ret, tm.tmHeight);
}

TEST_F(DrawText, ClipsToTheRectangleUnlessNoClip) {
    // Without a background only strokes leave ink, so the box shows where the glyphs themselves
    // were cut.
    SetBkMode(c.dc, TRANSPARENT);
    RECT r{10, 10, 30, 20};
    DrawTextW(c.dc, L"钢筋混凝土", -1, &r, DT_SINGLELINE);
    RECT ink = c.InkBox();
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 30);
    EXPECT_LE(ink.bottom, 20);
    // Guards against passing on an empty canvas: something wider than 10 pixels must remain inside
    // the rectangle.
    EXPECT_GT(ink.right - ink.left, 10);
    c.Fill(RGB(255, 255, 255));
    DrawTextW(c.dc, L"钢筋混凝土", -1, &r, DT_SINGLELINE | DT_NOCLIP);
    // Five characters of 16 pixels reach from 10 to about 90, so ink beyond 60 is possible only if
    // the right edge at 30 no longer clips.
    EXPECT_GT(c.InkBox().right, 60);
}

TEST_F(DrawText, PrefixesUnderlineTheNextCharacter) {
    // The 10 taken off is the left edge measure() starts from. A single ampersand takes no room,
    // DT_NOPREFIX makes it an ordinary character, and a doubled one shows as one.
    EXPECT_EQ(measure(L"&File", DT_SINGLELINE).right - 10, width(L"File"));
    EXPECT_EQ(measure(L"&File", DT_SINGLELINE | DT_NOPREFIX).right - 10, width(L"&File"));
    EXPECT_EQ(measure(L"A&&B", DT_SINGLELINE).right - 10, width(L"A&B"));

    SetBkMode(c.dc, TRANSPARENT);
    // A second canvas of the same size takes the text without its prefix, so that comparing the
    // two pixel by pixel isolates the underline.
    Canvas plain(240, 120);
    HGDIOBJ o = SelectObject(plain.dc, font);
    SetBkMode(plain.dc, TRANSPARENT);
    RECT r{10, 10, 200, 40};
    DrawTextW(c.dc, L"&File", -1, &r, DT_SINGLELINE);
    DrawTextW(plain.dc, L"File", -1, &r, DT_SINGLELINE);
    // Gives the shared font back, so the fixture's destructor does not delete it while this canvas
    // holds it.
    SelectObject(plain.dc, o);
    int fw = width(L"F");
    // The two differ only in one row below the baseline, under the F.
    int differing = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 240; ++x)
            if (c.At(x, y) != plain.At(x, y)) {
                // The bounds below admit rows from 10 + tmAscent up to the end of the cell. An
                // ascent of 14 in a 16-pixel cell leaves rows 24 and 25.
                ++differing;
                EXPECT_GE(x, 10);
                EXPECT_LT(x, 10 + fw);
                EXPECT_GT(y, 10 + tm.tmAscent - 1);
                EXPECT_LT(y, 10 + tm.tmHeight);
            }
    // The underline must cover more than half of the F's advance; this also fails when no
    // underline was drawn at all.
    EXPECT_GT(differing, fw / 2);

    c.Fill(RGB(255, 255, 255));
    // DT_HIDEPREFIX still removes the ampersand but draws no underline, so the picture must equal
    // that of the plain text.
    DrawTextW(c.dc, L"&File", -1, &r, DT_SINGLELINE | DT_HIDEPREFIX);
    EXPECT_EQ(c.Snapshot(), plain.Snapshot());
}

TEST_F(DrawText, EndEllipsisFitsTheRectangle) {
    const wchar_t* text = L"钢筋混凝土梁柱板墙";
    RECT r = measure(text, DT_SINGLELINE | DT_END_ELLIPSIS, 70);
    EXPECT_LE(r.right - r.left, 70);
    // Three characters and the dots are what 70 pixels can hold of the 144 the whole text needs.
    // The rectangle comes back at the width of the shortened text.
    EXPECT_EQ(r.right - r.left, 16 * 3 + width(L"..."));
    SetBkMode(c.dc, TRANSPARENT);
    RECT box{10, 10, 80, 40};
    // DT_NOCLIP proves that the text itself was shortened: otherwise clipping at 80 would hide a
    // text that was too long.
    DrawTextW(c.dc, text, -1, &box, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOCLIP);
    EXPECT_LE(c.InkBox().right, 80);
}

struct TabCase {
    const char* name;
    UINT format;
    int paramsTab; // -1: no DRAWTEXTPARAMS
    int stop;      // expected tab stop in average character widths; 0: tabs take no room
};
// GoogleTest finds this overload by argument lookup and prints the name instead of the raw bytes
// of the case.
void PrintTo(const TabCase& k, std::ostream* os) {
    *os << k.name;
}

class DrawTextTabs : public Fixture, public ::testing::WithParamInterface<TabCase> {};

TEST_P(DrawTextTabs, MoveToTheNextStop) {
    const TabCase& k = GetParam();
    RECT r{10, 20, 400, 100};
    // The members in order are the size, the tab length, the left and right margins and the length
    // drawn. A case with -1 builds this too but passes null instead.
    DRAWTEXTPARAMS p{sizeof(DRAWTEXTPARAMS), k.paramsTab, 0, 0, 0};
    wchar_t text[] = L"ab\tc";
    DrawTextExW(c.dc, text, -1, &r, k.format | DT_SINGLELINE | DT_CALCRECT, k.paramsTab < 0 ? nullptr : &p);
    // "ab" ends before the first stop, so "c" starts exactly on it: a stop of 3 gives 3 average
    // widths plus the width of "c". Without DT_EXPANDTABS the tab adds nothing and the width is
    // that of "abc".
    int want = k.stop ? k.stop * tm.tmAveCharWidth + width(L"c") : width(L"abc");
    EXPECT_EQ(r.right - r.left, want);
}

INSTANTIATE_TEST_SUITE_P(Stops, DrawTextTabs,
                         ::testing::Values(TabCase{"NotExpanded", 0, -1, 0},
                                           TabCase{"EightByDefault", DT_EXPANDTABS, -1, 8},
                                           TabCase{"FromTheParams", DT_EXPANDTABS, 3, 3},
                                           TabCase{"ParamsOfZeroMeanEight", DT_EXPANDTABS, 0, 8}),
                         [](const ::testing::TestParamInfo<TabCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DrawText, ATabbedColumnStartsAtItsStop) {
    RECT r{10, 10, 230, 40};
    SetBkMode(c.dc, TRANSPARENT);
    DrawTextW(c.dc, L"\t|", -1, &r, DT_SINGLELINE | DT_EXPANDTABS);
    RECT ink = c.InkBox();
    // The bar's stroke sits somewhere inside its advance, so its ink may start anywhere from the
    // stop to one bar's width after it.
    EXPECT_GE(ink.left, 10 + 8 * tm.tmAveCharWidth);
    EXPECT_LE(ink.left, 10 + 8 * tm.tmAveCharWidth + width(L"|"));
    // With DT_TABSTOP bits 8-15 give the stop (here 4, which would otherwise be DT_CALCRECT).
    c.Fill(RGB(255, 255, 255));
    EXPECT_GT(DrawTextW(c.dc, L"\t|", -1, &r, DT_SINGLELINE | DT_EXPANDTABS | DT_TABSTOP | (4 << 8)), 0);
    ink = c.InkBox();
    EXPECT_GE(ink.left, 10 + 4 * tm.tmAveCharWidth);
    EXPECT_LE(ink.left, 10 + 4 * tm.tmAveCharWidth + width(L"|"));
}

TEST_F(DrawText, MarginsNarrowTheRectangle) {
    DRAWTEXTPARAMS p{sizeof(DRAWTEXTPARAMS), 0, 5, 7, 0};
    wchar_t text[] = L"梁柱";
    RECT r{10, 20, 400, 100};
    DrawTextExW(c.dc, text, -1, &r, DT_SINGLELINE | DT_CALCRECT, &p);
    // Measuring adds both margins to the text: with a text 32 pixels wide the right edge is 10 + 5
    // + 32 + 7 = 54.
    EXPECT_EQ(r.right, 10 + 5 + width(L"梁柱") + 7);
    SetBkMode(c.dc, TRANSPARENT);
    RECT box{10, 10, 110, 40};
    DrawTextExW(c.dc, text, -1, &box, DT_SINGLELINE | DT_RIGHT, &p);
    RECT ink = c.InkBox();
    EXPECT_LE(ink.right, 110 - 7);
    // Right-aligned text ends at 103 at most. The four pixels of tolerance allow for the blank
    // edge inside the last glyph's cell.
    EXPECT_GT(ink.right, 110 - 7 - 4);
    c.Fill(RGB(255, 255, 255));
    DrawTextExW(c.dc, text, -1, &box, DT_SINGLELINE | DT_LEFT, &p);
    EXPECT_GE(c.InkBox().left, 10 + 5);
    EXPECT_LT(c.InkBox().left, 10 + 5 + 4);
    // A structure whose size field is 0 is refused, and the call returns 0.
    DRAWTEXTPARAMS bad{0, 0, 0, 0, 0};
    EXPECT_EQ(DrawTextExW(c.dc, text, -1, &box, 0, &bad), 0) << "cbSize must be set";
}

TEST_F(DrawText, LengthDrawnStopsAtTheFirstLineBelowTheRectangle) {
    // Seven units in all: three characters and two breaks of two units each. The third line
    // therefore starts at index 6.
    wchar_t text[] = L"一\r\n二\r\n三";
    DRAWTEXTPARAMS p{sizeof(DRAWTEXTPARAMS), 0, 0, 0, 0};
    RECT two{0, 0, 200, 2 * tm.tmHeight};
    DrawTextExW(c.dc, text, -1, &two, 0, &p);
    EXPECT_EQ(p.uiLengthDrawn, 6u) << "up to the start of the third line";
    DrawTextExW(c.dc, text, -1, &two, DT_NOCLIP, &p);
    EXPECT_EQ(p.uiLengthDrawn, 7u);
    RECT all{0, 0, 200, 3 * tm.tmHeight};
    DrawTextExW(c.dc, text, -1, &all, 0, &p);
    EXPECT_EQ(p.uiLengthDrawn, 7u);
    // Measuring counts the whole text even though the rectangle holds two lines. It comes last for
    // `two`, because DT_CALCRECT rewrites the rectangle.
    DrawTextExW(c.dc, text, -1, &two, DT_CALCRECT, &p);
    EXPECT_EQ(p.uiLengthDrawn, 7u);
}

// The cut line as DT_MODIFYSTRING writes it back.
struct EllipsisCase {
    const char* name;
    const wchar_t* text;
    UINT format;
    const wchar_t* fits;  // the widest text that must still fit
    const wchar_t* shown; // what is written back; null: nothing
};
void PrintTo(const EllipsisCase& k, std::ostream* os) {
    *os << k.name;
}

class DrawTextEllipsis : public Fixture, public ::testing::WithParamInterface<EllipsisCase> {};

TEST_P(DrawTextEllipsis, CutsWhereItsKindSays) {
    const EllipsisCase& k = GetParam();
    std::wstring buffer(k.text);
    std::size_t length = buffer.size();
    // DT_MODIFYSTRING may write up to four characters past the end of the text, so the buffer
    // needs this room. The count must be given, since a plain append would stop at the first null.
    buffer.append(L"\0\0\0\0\0", 5);
    int limit = width(k.fits) + 1;
    RECT r{0, 0, limit, 40};
    SetBkMode(c.dc, TRANSPARENT);
    // The length passed leaves the padding out, so the nulls are not treated as text.
    DrawTextExW(c.dc, buffer.data(), static_cast<int>(length), &r, k.format | DT_SINGLELINE | DT_MODIFYSTRING,
                nullptr);
    // Reads back up to the first null, so the comparison also checks that the shortened text was
    // terminated.
    std::wstring back(buffer.c_str());
    if (k.shown) {
        EXPECT_EQ(back, k.shown);
        EXPECT_LE(width(back.c_str()), limit);
    } else {
        EXPECT_EQ(back, k.text) << "nothing cut, nothing written";
    }
    EXPECT_LE(c.InkBox().right, limit);
}

// A path ellipsis keeps the last component whole and cuts the folders in front of it, with either
// kind of slash. A text without folders is cut at its end, just as DT_END_ELLIPSIS does it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DrawTextEllipsis,
    ::testing::Values(EllipsisCase{"End", L"钢筋混凝土梁柱", DT_END_ELLIPSIS, L"钢筋混...", L"钢筋混..."},
                      EllipsisCase{"Path", L"C:\\工程\\楼层\\梁设置.xml", DT_PATH_ELLIPSIS,
                                   L"C:\\工...\\梁设置.xml", L"C:\\工...\\梁设置.xml"},
                      EllipsisCase{"PathOfSlashes", L"/home/工程/楼层/梁设置.xml", DT_PATH_ELLIPSIS,
                                   L"/home/工.../梁设置.xml", L"/home/工.../梁设置.xml"},
                      EllipsisCase{"PathWithoutFolders", L"钢筋混凝土梁柱", DT_PATH_ELLIPSIS, L"钢筋混...",
                                   L"钢筋混..."},
                      EllipsisCase{"NothingToCut", L"梁柱", DT_END_ELLIPSIS, L"梁柱", nullptr}),
    [](const ::testing::TestParamInfo<EllipsisCase>& info) { return std::string(info.param.name); });

TEST_F(DrawText, WordEllipsisKeepsWholeWords) {
    const wchar_t* text = L"beam column slab wall";
    int limit = width(L"beam column sl...") + 1;
    // The test means something only if one more letter would not fit, so this premise is checked
    // before the results that depend on it.
    ASSERT_GT(width(L"beam column sla..."), limit);
    RECT r{0, 0, limit, 40};
    DrawTextW(c.dc, text, -1, &r, DT_SINGLELINE | DT_WORD_ELLIPSIS | DT_CALCRECT);
    // The rectangle starts at 0, so its right edge is the width. The word ellipsis drops "slab"
    // entirely although two of its letters would fit.
    EXPECT_EQ(r.right, width(L"beam column..."));
    RECT e{0, 0, limit, 40};
    DrawTextW(c.dc, text, -1, &e, DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT);
    EXPECT_EQ(e.right, width(L"beam column sl...")) << "the end ellipsis keeps part of a word";
}

TEST_F(DrawText, RejectsMissingArguments) {
    RECT r{0, 0, 10, 10};
    // A null text, a null rectangle and a null device context each make the call return 0.
    EXPECT_EQ(DrawTextW(c.dc, nullptr, 3, &r, 0), 0);
    EXPECT_EQ(DrawTextW(c.dc, L"a", 1, nullptr, 0), 0);
    EXPECT_EQ(DrawTextW(nullptr, L"a", 1, &r, 0), 0);
}

} // namespace
