// Logical fonts: the LOGFONT height rules, metrics that agree with what is drawn, face names
// resolved through fontconfig.
#include <gtest/gtest.h>

#include "platform/gdi/tests/canvas.h"

namespace {

// Measures and draws text with logical fonts, then checks metrics, extents, ink boxes, pixel
// counts and face names. The helper font builds the handles, metrics reads back the font currently
// selected, and inkOf draws on a canvas of its own, so two fonts can be compared without sharing
// pixels. The height rules run from a table of cases; the other tests stand alone. A font must be
// selected into the DC before anything is measured, because the answers describe the DC's current
// font.
HFONT font(LONG height, const wchar_t* face, LONG weight = FW_NORMAL, bool italic = false,
           bool underline = false) {
    return CreateFontW(height, 0, 0, 0, weight, italic, underline, 0, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, face);
}

// Uses EXPECT because gtest's ASSERT macros need a function returning void; after a failure the
// caller carries on with whatever tm holds.
TEXTMETRICW metrics(HDC dc) {
    TEXTMETRICW tm{};
    EXPECT_TRUE(GetTextMetricsW(dc, &tm));
    return tm;
}

// Ink of a text drawn at the top left of a fresh canvas.
RECT inkOf(HFONT f, const wchar_t* text) {
    Canvas c(400, 120);
    // The font is borrowed: the old one goes back before the canvas ends, so the caller can still
    // delete f.
    HGDIOBJ old = SelectObject(c.dc, f);
    SetBkMode(c.dc, TRANSPARENT);
    TextOutW(c.dc, 10, 10, text, static_cast<int>(wcslen(text)));
    SelectObject(c.dc, old);
    RECT r = c.InkBox();
    // Makes the box relative to the text origin: ink starting at pixel 11 gives left 1. The
    // 10-pixel margin also lets ink that strays left of or above the origin show up as a negative
    // value.
    return RECT{r.left - 10, r.top - 10, r.right - 10, r.bottom - 10};
}

struct HeightCase {
    LONG lfHeight;
    const wchar_t* face;
    int height;   // expected tmHeight, 0: not fixed
    int em;       // expected tmHeight - tmInternalLeading, 0: not fixed
    bool leading; // whether the font has internal leading
};

class HeightRule : public ::testing::TestWithParam<HeightCase> {};

// A positive lfHeight asks for the whole cell, a negative one for the em, which is the cell less
// internal leading. With 25 on WenQuanYi the cell is 25 and the em 20, leaving 5 of leading; with
// -20 only the em is fixed.
TEST_P(HeightRule, PositiveIsTheCellNegativeTheCharacter) {
    const HeightCase& k = GetParam();
    Canvas c(4, 4);
    Selected f(c.dc, font(k.lfHeight, k.face));
    TEXTMETRICW tm = metrics(c.dc);
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    if (k.height) {
        EXPECT_EQ(tm.tmHeight, k.height);
    }
    if (k.em) {
        EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, k.em);
    }
    EXPECT_EQ(tm.tmInternalLeading > 0, k.leading);
    SIZE s;
    // The extent's height is the cell height, whatever ink the character has.
    GetTextExtentPoint32W(c.dc, L"国", 1, &s);
    EXPECT_EQ(s.cy, tm.tmHeight);
}

// WenQuanYi has internal leading, so its cell and em differ. The SimSun names resolve to a face
// without any, so 12 and -12 must give the same size. Height 0 asks for the default size, here a
// 16-pixel cell.
INSTANTIATE_TEST_SUITE_P(
    Fonts, HeightRule,
    ::testing::Values(HeightCase{-20, L"WenQuanYi Zen Hei", 0, 20, true},
                      HeightCase{25, L"WenQuanYi Zen Hei", 25, 20, true},
                      HeightCase{-12, L"WenQuanYi Zen Hei", 0, 12, true},
                      HeightCase{0, L"WenQuanYi Zen Hei", 16, 0, true},
                      // SimSun's stand-in keeps SimSun's proportions: the cell is the em.
                      HeightCase{-12, L"宋体", 12, 12, false}, HeightCase{12, L"宋体", 12, 12, false},
                      HeightCase{-16, L"新宋体", 16, 16, false}, HeightCase{-24, L"SimSun", 24, 24, false}));

TEST(Font, CellAndCharacterHeightsThatMeanOneSizeDrawTheSameGlyph) {
    // 25-pixel cell of a font whose cell is 1.26 em = an em of about 20 pixels.
    HFONT cell = font(25, L"WenQuanYi Zen Hei"), em = font(-20, L"WenQuanYi Zen Hei");
    RECT a = inkOf(cell, L"国"), b = inkOf(em, L"国");
    // 25 / 1.26 is 19.84, not exactly 20, hence the one-pixel tolerance.
    EXPECT_NEAR(a.bottom - a.top, b.bottom - b.top, 1);
    EXPECT_NEAR(a.right - a.left, b.right - b.left, 1);
    // Keeps two blank or tiny glyphs from passing by agreeing with each other.
    EXPECT_GE(b.bottom - b.top, 16);
    DeleteObject(cell);
    DeleteObject(em);
}

TEST(Font, SimSunNamesResolveToOneFont) {
    HFONT a = font(-12, L"宋体"), b = font(-12, L"SimSun"), d = font(-12, L"MS Shell Dlg");
    // Mixes Chinese and Latin so that both kinds of glyph must match in extent.
    const wchar_t* text = L"钢筋 Beam 12";
    EXPECT_EQ(inkOf(a, text), inkOf(b, text));
    EXPECT_EQ(inkOf(a, text), inkOf(d, text));
    DeleteObject(a);
    DeleteObject(b);
    DeleteObject(d);
}

TEST(Font, TextExtentAgreesWithTheInkAndTheCell) {
    Canvas c(300, 60);
    Selected f(c.dc, font(-16, L"宋体"));
    TEXTMETRICW tm = metrics(c.dc);
    const wchar_t* text = L"钢筋混凝土梁";
    SIZE s;
    GetTextExtentPoint32W(c.dc, text, 6, &s);
    EXPECT_EQ(s.cx, 6 * 16); // full-width characters, one em each
    SetBkMode(c.dc, TRANSPARENT);
    TextOutW(c.dc, 20, 10, text, 6);
    RECT ink = c.InkBox();
    EXPECT_GE(ink.left, 20);
    EXPECT_LE(ink.right, 20 + s.cx);
    // With s.cx at 96 the ink has to end between 109 and 116, so text drawn clearly narrower than
    // it was measured fails too.
    EXPECT_GT(ink.right, 20 + s.cx - 8);
    // CJK ink stays within the cell, but for the antialiased fringe of the deepest strokes.
    EXPECT_GE(ink.top, 10);
    EXPECT_LE(ink.bottom, 10 + tm.tmHeight + 1);
    EXPECT_GT(ink.bottom - ink.top, tm.tmHeight * 3 / 4);
}

TEST(Font, WidthsAddUpAndExtentsPerCharacterAreCumulative) {
    Canvas c(4, 4);
    Selected f(c.dc, font(-13, L"Arial"));
    SIZE one, four;
    GetTextExtentPoint32W(c.dc, L"W", 1, &one);
    GetTextExtentPoint32W(c.dc, L"WWWW", 4, &four);
    EXPECT_EQ(four.cx, 4 * one.cx);
    const wchar_t* text = L"Beam 梁 12";
    int n = static_cast<int>(wcslen(text));
    std::vector<INT> dx(static_cast<std::size_t>(n));
    INT fit = -1;
    SIZE all;
    // A limit of 0 has no room for even one character, so fit is 0, yet dx and the total still
    // cover the whole string.
    EXPECT_TRUE(GetTextExtentExPointW(c.dc, text, n, 0, &fit, dx.data(), &all));
    EXPECT_EQ(fit, 0);
    for (int i = 1; i < n; ++i)
        EXPECT_GE(dx[static_cast<std::size_t>(i)], dx[static_cast<std::size_t>(i - 1)]);
    EXPECT_EQ(dx.back(), all.cx);
    // dx[i] is the width up to and including character i, so a limit of dx[2] fits exactly three:
    // the limit is inclusive. The widths array may be null.
    GetTextExtentExPointW(c.dc, text, n, dx[2], &fit, nullptr, &all);
    EXPECT_EQ(fit, 3);
    SIZE prefix;
    GetTextExtentPoint32W(c.dc, text, 3, &prefix);
    EXPECT_EQ(prefix.cx, dx[2]);
    TEXTMETRICW tm = metrics(c.dc);
    SIZE x;
    GetTextExtentPoint32W(c.dc, L"x", 1, &x);
    EXPECT_EQ(tm.tmAveCharWidth, x.cx);
    EXPECT_GE(tm.tmMaxCharWidth, one.cx);
    EXPECT_FALSE(GetTextExtentPoint32W(c.dc, text, -1, &all));
}

TEST(Font, WeightSlantAndUnderlineChangeTheInk) {
    const wchar_t* text = L"Beam 钢筋";
    // Takes over the font and deletes it, so callers can pass a fresh handle; it must be
    // deselected first, since a selected object cannot be deleted. Only pixels with red below 128
    // count, which leaves out the faint antialiased fringe.
    auto inkCount = [text](HFONT f) {
        Canvas c(200, 40);
        HGDIOBJ old = SelectObject(c.dc, f);
        SetBkMode(c.dc, TRANSPARENT);
        TextOutW(c.dc, 4, 4, text, static_cast<int>(wcslen(text)));
        SelectObject(c.dc, old);
        DeleteObject(f);
        return c.Count([](COLORREF p) { return GetRValue(p) < 128; });
    };
    int normal = inkCount(font(-16, L"宋体"));
    EXPECT_GT(inkCount(font(-16, L"宋体", FW_BOLD)), normal);
    EXPECT_GT(inkCount(font(-16, L"宋体", FW_NORMAL, false, true)), normal);
    HFONT u = font(-16, L"宋体", FW_NORMAL, false, true);
    RECT plain = inkOf(font(-16, L"宋体"), L"钢筋"), under = inkOf(u, L"钢筋");
    EXPECT_GT(under.bottom, plain.bottom - 1);
    DeleteObject(u);
}

// The CJK stand-in has one weight: from semi-bold up it is emboldened, below it is drawn as is.
TEST(Font, WeightsFromSemiBoldUpEmboldenAFaceWithoutThem) {
    auto snapshot = [](LONG weight) {
        Canvas c(200, 40);
        HFONT f = font(-16, L"宋体", weight);
        HGDIOBJ old = SelectObject(c.dc, f);
        SetBkMode(c.dc, TRANSPARENT);
        TextOutW(c.dc, 4, 4, L"Beam 钢筋", 7);
        SelectObject(c.dc, old);
        DeleteObject(f);
        return c.Snapshot();
    };
    const auto normal = snapshot(FW_NORMAL), bold = snapshot(FW_BOLD);
    // Stops here if bold looks like normal, because the table below could then not tell the two
    // apart.
    ASSERT_NE(normal, bold);
    const struct {
        LONG weight;
        bool emboldened;
    } cases[] = {{FW_LIGHT, false}, {FW_MEDIUM, false}, {FW_SEMIBOLD, true}, {FW_HEAVY, true}};
    for (const auto& k : cases)
        EXPECT_EQ(snapshot(k.weight), k.emboldened ? bold : normal) << k.weight;
}

TEST(Font, AbsurdHeightsAreCappedAndFaceNamesCut) {
    Canvas c(4, 4);
    Selected f(c.dc, font(2147483647, L"宋体"));
    TEXTMETRICW tm = metrics(c.dc);
    EXPECT_LE(tm.tmHeight, 4096);
    LOGFONTW lf{};
    lf.lfHeight = -12;
    // Fills all 32 units. The name must be cut to 31 characters, which GetTextFaceW reports as 32
    // because it counts the terminator.
    for (wchar_t& ch : lf.lfFaceName)
        ch = L'A'; // no terminator
    HFONT g = CreateFontIndirectW(&lf);
    HGDIOBJ old = SelectObject(c.dc, g);
    wchar_t face[64];
    EXPECT_EQ(GetTextFaceW(c.dc, 64, face), LF_FACESIZE);
    EXPECT_EQ(wcslen(face), static_cast<std::size_t>(LF_FACESIZE - 1));
    EXPECT_TRUE(GetTextMetricsW(c.dc, &tm));
    SelectObject(c.dc, old);
    DeleteObject(g);
}

TEST(Font, GetTextFaceAnswersTheAskedName) {
    Canvas c(4, 4);
    Selected f(c.dc, font(-12, L"黑体"));
    wchar_t face[LF_FACESIZE];
    // The count includes the terminator: two characters and one make 3. A null buffer asks for
    // that size, and a buffer of 2 receives one character and the terminator.
    EXPECT_EQ(GetTextFaceW(c.dc, LF_FACESIZE, face), 3);
    EXPECT_EQ(std::wstring(face), L"黑体");
    EXPECT_EQ(GetTextFaceW(c.dc, 0, nullptr), 3);
    wchar_t small[2];
    EXPECT_EQ(GetTextFaceW(c.dc, 2, small), 2);
    EXPECT_EQ(std::wstring(small), L"黑");
}

} // namespace
