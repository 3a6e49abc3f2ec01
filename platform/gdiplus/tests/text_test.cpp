// Text: measuring and drawing agree, character ranges match the drawn glyphs, string
// formats, font fallback and the private rebar-symbol font.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/gdiplus/tests/gdiplus_test_support.h"

namespace {

using namespace Gdiplus;
using gdiplus_test::Count;
using gdiplus_test::Pixel;

// The low byte of an ARGB value is blue. The tests that use this draw black on a white page, where
// the three colours darken together, so one byte is enough to judge by.
bool Inked(ARGB p) { return (p & 0xff) < 200; } // anything darker than light grey on white

// A font file that cannot be opened gives an empty vector rather than an error here; the
// expectations on what the font loader makes of the bytes then report it.
std::vector<char> DodiBytes() {
    std::ifstream in(PLATFORM_GDIPLUS_DODI_FONT, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

// The host's one private collection of the rebar-symbol font, as it keeps it.
const FontFamily* Dodi() {
    // The lambda runs once, on the first call, and later calls share its result. The family is
    // never deleted, so the pointer stays good for as long as the tests run. Its checks are
    // EXPECT, not ASSERT, because ASSERT returns without a value and this lambda must return one.
    static FontFamily* family = [] {
        std::vector<char> bytes = DodiBytes();
        // Both the bytes and the collection end with the lambda, so tests that use the family
        // later also prove that it depends on neither.
        PrivateFontCollection fonts;
        EXPECT_EQ(fonts.AddMemoryFont(bytes.data(), static_cast<INT>(bytes.size())), Ok);
        EXPECT_EQ(fonts.GetFamilyCount(), 1);
        auto* f = new FontFamily();
        INT found = 0;
        fonts.GetFamilies(1, f, &found);
        EXPECT_EQ(found, 1);
        return f;
    }();
    return family;
}

struct Page {
    Bitmap bmp;
    // Must stay declared after bmp: members are built in order of declaration and destroyed in
    // reverse, and the graphics draws into the bitmap.
    Graphics g;
    // The white fill matters to the counts: a new bitmap starts with zeroed pixels, which Inked
    // would take for ink.
    Page(int w, int h) : bmp(w, h, PixelFormat32bppRGB), g(&bmp) { g.Clear(Color(255, 255, 255, 255)); }
};

TEST(GdiplusText, PrivateFontFromMemoryIsFamilyDodi) {
    const FontFamily* dodi = Dodi();
    ASSERT_TRUE(dodi->IsAvailable());
    WCHAR name[LF_FACESIZE];
    dodi->GetFamilyName(name);
    EXPECT_STREQ(name, L"DODI");
    // The family outlives its collection; code 132 (grade 3) paints.
    Font font(dodi, 24, FontStyleRegular, UnitPixel);
    Page page(60, 40);
    SolidBrush black(Color(255, 0, 0, 0));
    const WCHAR grade3[] = {132, 0};
    ASSERT_EQ(page.g.DrawString(grade3, 1, &font, PointF(5, 5), &black), Ok);
    EXPECT_GT(Count(page.bmp, Inked), 40);
}

TEST(GdiplusText, AllTenGradeSymbolsDifferAndLettersMatchCodes) {
    Font font(Dodi(), 20, FontStyleRegular, UnitPixel);
    std::vector<std::vector<bool>> shapes;
    for (int g = 1; g <= 10; ++g) {
        // The symbol code comes first and its letter second, because the letter is compared with
        // the shape stored last. Grade 3 gives code 132 and then 'C', grade 10 gives 139 and then
        // 'J'.
        for (WCHAR c : {static_cast<WCHAR>(129 + g), static_cast<WCHAR>(L'A' + g - 1)}) {
            Page page(30, 30);
            SolidBrush black(Color(255, 0, 0, 0));
            // The length must be given as 1, since a lone WCHAR has no terminator after it.
            page.g.DrawString(&c, 1, &font, PointF(2, 2), StringFormat::GenericTypographic(), &black);
            std::vector<bool> ink;
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 30; ++x)
                    ink.push_back(Inked(Pixel(page.bmp, x, y)));
            // Tells the two kinds apart: the letters run from 65 to 74, the symbol codes from 130
            // to 139.
            if (c < 128)
                EXPECT_EQ(ink, shapes.back()) << "letter of grade " << g;
            else
                shapes.push_back(ink);
        }
    }
    // Compares each pair once, 45 pairs for ten shapes; index plus one is the grade in the
    // message.
    for (size_t i = 0; i < shapes.size(); ++i)
        for (size_t j = i + 1; j < shapes.size(); ++j)
            EXPECT_NE(shapes[i], shapes[j]) << i + 1 << " and " << j + 1;
}

TEST(GdiplusText, BadFontBytesGiveNoFamily) {
    PrivateFontCollection fonts;
    std::vector<char> junk(4000, 'x');
    EXPECT_NE(fonts.AddMemoryFont(junk.data(), static_cast<INT>(junk.size())), Ok);
    EXPECT_EQ(fonts.GetFamilyCount(), 0);
    std::vector<char> bytes = DodiBytes();
    EXPECT_NE(fonts.AddMemoryFont(bytes.data(), 100), Ok); // truncated
    EXPECT_EQ(fonts.AddMemoryFont(nullptr, 10), InvalidParameter);
}

// Looking up a family by a missing name reports the failure, while a font made from the same name
// takes a substitute and stays usable.
TEST(GdiplusText, MissingFamilyFallsBackToSansSerif) {
    FontFamily none(L"No Such Family Anywhere");
    EXPECT_EQ(none.GetLastStatus(), FontFamilyNotFound);
    Font font(L"No Such Family Anywhere", 12);
    EXPECT_TRUE(font.IsAvailable());
    FontFamily used;
    font.GetFamily(&used);
    WCHAR a[LF_FACESIZE], b[LF_FACESIZE];
    used.GetFamilyName(a);
    FontFamily::GenericSansSerif()->GetFamilyName(b);
    // The substitute is compared with the generic family by name, so the test does not depend on
    // which sans-serif font the machine has.
    EXPECT_STREQ(a, b);
    FontFamily song(L"宋体");
    EXPECT_TRUE(song.IsAvailable());
}

TEST(GdiplusText, MeasureAndDrawAgree) {
    Font font(L"DejaVu Sans", 16, FontStyleRegular, UnitPixel);
    Page page(200, 60);
    SolidBrush black(Color(255, 0, 0, 0));
    const WCHAR* text = L"Width 42 宋";
    RectF box;
    ASSERT_EQ(page.g.MeasureString(text, -1, &font, PointF(10, 10), StringFormat::GenericTypographic(), &box), Ok);
    page.g.DrawString(text, -1, &font, PointF(10, 10), StringFormat::GenericTypographic(), &black);
    EXPECT_GT(box.Width, 60);
    // One line of 16 px text should be about 18.7 high, and the tolerance of 6 still rules out a
    // second line. The Chinese character may come from a fallback font without changing the line's
    // height much.
    EXPECT_NEAR(box.Height, 16 * 1.17, 6);
    // The box is moved out by a pixel at the left and top. The extra 3 in width and height makes
    // up for that pixel, for the fractions cut off by the casts and for a pixel of antialiasing at
    // the far edges.
    int inside = Count(page.bmp, Inked, Rect(static_cast<INT>(box.X) - 1, static_cast<INT>(box.Y) - 1,
                                              static_cast<INT>(box.Width) + 3, static_cast<INT>(box.Height) + 3));
    EXPECT_GT(inside, 100);
    // Equal counts mean that no ink fell outside the measured box.
    EXPECT_EQ(inside, Count(page.bmp, Inked));
}

TEST(GdiplusText, DefaultFormatPadsTypographicDoesNot) {
    Font font(L"DejaVu Sans", 18, FontStyleRegular, UnitPixel);
    Page page(10, 10);
    RectF plain, typo;
    page.g.MeasureString(L"abc", 3, &font, PointF(0, 0), &plain);
    page.g.MeasureString(L"abc", 3, &font, PointF(0, 0), StringFormat::GenericTypographic(), &typo);
    // The default format pads a sixth of the em on each side, so an 18 px font gains 3 + 3 = 6.
    EXPECT_NEAR(plain.Width - typo.Width, 18.0 / 3, 0.01);
}

TEST(GdiplusText, TrailingSpacesCountOnlyWhenAsked) {
    Font font(L"DejaVu Sans", 18, FontStyleRegular, UnitPixel);
    Page page(10, 10);
    // Works on a copy, because the generic format is a shared object and the flag set below would
    // otherwise reach its other users.
    StringFormat f(StringFormat::GenericTypographic());
    RectF without, with;
    page.g.MeasureString(L"ab  ", 4, &font, PointF(0, 0), &f, &without);
    f.SetFormatFlags(f.GetFormatFlags() | StringFormatFlagsMeasureTrailingSpaces);
    page.g.MeasureString(L"ab  ", 4, &font, PointF(0, 0), &f, &with);
    EXPECT_GT(with.Width, without.Width + 5);
    RectF empty;
    page.g.MeasureString(L"", 0, &font, PointF(3, 4), &f, &empty);
    // Empty text measures as nothing even with the trailing spaces flag on, and does not take up
    // the height of a line.
    EXPECT_EQ(empty.Width, 0);
    EXPECT_EQ(empty.Height, 0);
}

TEST(GdiplusText, AlignmentInARectangle) {
    Font font(L"DejaVu Sans", 14, FontStyleRegular, UnitPixel);
    Page page(10, 10);
    StringFormat f(StringFormat::GenericTypographic());
    RectF near, centre, far;
    page.g.MeasureString(L"mid", 3, &font, RectF(0, 0, 100, 40), &f, &near);
    f.SetAlignment(StringAlignmentCenter);
    f.SetLineAlignment(StringAlignmentCenter);
    page.g.MeasureString(L"mid", 3, &font, RectF(0, 0, 100, 40), &f, &centre);
    f.SetAlignment(StringAlignmentFar);
    f.SetLineAlignment(StringAlignmentFar);
    page.g.MeasureString(L"mid", 3, &font, RectF(0, 0, 100, 40), &f, &far);
    EXPECT_EQ(near.X, 0);
    // Checks the middle and the far edges of the box rather than its corner, so the expected
    // numbers come from the 100 by 40 rectangle alone and not from the width of the text.
    EXPECT_NEAR(centre.X + centre.Width / 2, 50, 0.01);
    EXPECT_NEAR(centre.Y + centre.Height / 2, 20, 0.01);
    EXPECT_NEAR(far.X + far.Width, 100, 0.01);
    EXPECT_NEAR(far.Y + far.Height, 40, 0.01);
}

TEST(GdiplusText, WrappingAndLineLimit) {
    Font font(L"DejaVu Sans", 14, FontStyleRegular, UnitPixel);
    Page page(10, 10);
    StringFormat wrap(StringFormat::GenericTypographic());
    RectF box;
    INT fitted = 0, lines = 0;
    const WCHAR* text = L"one two three four five six";
    page.g.MeasureString(text, -1, &font, RectF(0, 0, 60, 1000), &wrap, &box, &fitted, &lines);
    EXPECT_GT(lines, 2);
    // The text has 27 characters counting its spaces, so the spaces at which lines break count as
    // fitted too.
    EXPECT_EQ(fitted, 27);
    EXPECT_LE(box.Width, 60);
    // The measured height is a whole number of line spacings, so dividing by the line count gives
    // the exact height of one line.
    REAL lineHeight = box.Height / lines;
    // Room for two and a half lines: the third would start at 2.0 lines but end at 3.0. The
    // generic typographic format carries LineLimit, so that line is dropped and its characters are
    // not counted as fitted.
    page.g.MeasureString(text, -1, &font, RectF(0, 0, 60, lineHeight * 2.5f), &wrap, &box, &fitted, &lines);
    EXPECT_EQ(lines, 2); // LineLimit: only whole lines
    EXPECT_LT(fitted, 27);
    // A fresh format with this single flag, so the width of 60 no longer breaks the text.
    StringFormat nowrap(StringFormatFlagsNoWrap);
    page.g.MeasureString(text, -1, &font, RectF(0, 0, 60, 1000), &nowrap, &box, &fitted, &lines);
    EXPECT_EQ(lines, 1);
}

TEST(GdiplusText, FontUnitsAndWorldScale) {
    Page page(10, 10);
    Font points(L"DejaVu Sans", 12, FontStyleRegular, UnitPoint);
    Font pixels(L"DejaVu Sans", 16, FontStyleRegular, UnitPixel);
    RectF a, b;
    page.g.MeasureString(L"Scale", 5, &points, PointF(0, 0), StringFormat::GenericTypographic(), &a);
    page.g.MeasureString(L"Scale", 5, &pixels, PointF(0, 0), StringFormat::GenericTypographic(), &b);
    EXPECT_NEAR(a.Width, b.Width, 0.01); // 12 pt at 96 dpi is 16 px
    EXPECT_NEAR(points.GetHeight(96.0f), pixels.GetHeight(96.0f), 0.01);
    // Measuring is in world units: the transform does not change it, the page unit does.
    page.g.ScaleTransform(3, 3);
    page.g.MeasureString(L"Scale", 5, &pixels, PointF(0, 0), StringFormat::GenericTypographic(), &b);
    EXPECT_NEAR(a.Width, b.Width, 0.01);
    page.g.SetPageUnit(UnitPoint);
    page.g.MeasureString(L"Scale", 5, &pixels, PointF(0, 0), StringFormat::GenericTypographic(), &b);
    // With points as the page unit a world unit is 1/72 inch instead of 1/96, so a width of 48
    // would now read as 36. The scale set above is still in force and still has no effect.
    EXPECT_NEAR(a.Width * 72 / 96, b.Width, 0.01);
}

// Each character drawn alone at the box MeasureCharacterRanges gives it paints what drawing
// the whole string paints there, and every inked pixel of the string lies in some box.
TEST(GdiplusText, CharacterRangesMatchTheDrawnGlyphs) {
    // The first text has letter pairs that fonts often kern or join, such as AV and fi, which
    // would move a glyph between the whole string and its pieces. A null family selects the named
    // font instead of the private one.
    struct Case {
        const WCHAR* text;
        const FontFamily* family;
    } cases[] = {{L"AVATAR fit 宋体字 1.5", nullptr}, {L"\x84\x85 25@200", Dodi()}};
    for (const Case& k : cases) {
        Font font = k.family ? Font(k.family, 22, FontStyleRegular, UnitPixel)
                             : Font(L"宋体", 22, FontStyleRegular, UnitPixel);
        int n = static_cast<int>(std::wcslen(k.text));
        // A format takes at most 32 ranges, and this test needs one for each character.
        ASSERT_LE(n, 32);
        StringFormat f(StringFormat::GenericTypographic());
        std::vector<CharacterRange> ranges;
        for (int i = 0; i < n; ++i)
            ranges.emplace_back(i, 1);
        ASSERT_EQ(f.SetMeasurableCharacterRanges(n, ranges.data()), Ok);
        SolidBrush black(Color(255, 0, 0, 0));
        Page whole(400, 60);
        // Without grey levels a pixel is either ink or paper, so the two pages can be compared
        // pixel by pixel.
        whole.g.SetTextRenderingHint(TextRenderingHintSingleBitPerPixel);
        // The origin lies between pixels on purpose, to show up rounding that differs between
        // measuring and drawing. The zero size means no wrapping and no clipping.
        RectF layout(7.25f, 9.5f, 0, 0);
        whole.g.DrawString(k.text, n, &font, layout, &f, &black);
        std::vector<Region> regions(static_cast<size_t>(n));
        ASSERT_EQ(whole.g.MeasureCharacterRanges(k.text, n, &font, layout, &f, n, regions.data()), Ok);
        Page pieces(400, 60);
        pieces.g.SetTextRenderingHint(TextRenderingHintSingleBitPerPixel);
        REAL lastRight = 0;
        for (int i = 0; i < n; ++i) {
            RectF box;
            regions[static_cast<size_t>(i)].GetBounds(&box, &whole.g);
            EXPECT_GE(box.X, lastRight - 0.01f) << i; // boxes follow one another
            lastRight = box.X + box.Width;
            pieces.g.DrawString(k.text + i, 1, &font, PointF(box.X, box.Y), StringFormat::GenericTypographic(), &black);
        }
        int differ = 0, inked = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 400; ++x) {
                bool a = Inked(Pixel(whole.bmp, x, y)), b = Inked(Pixel(pieces.bmp, x, y));
                inked += a;
                differ += a != b;
            }
        EXPECT_GT(inked, 200);
        // Allows one differing pixel for 50 inked ones, so 1000 inked pixels may hide 20
        // differences.
        EXPECT_LE(differ, inked / 50) << "characters drawn where they were measured";
        // Every inked pixel lies within a pixel of some character's box.
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 400; ++x) {
                if (!Inked(Pixel(whole.bmp, x, y)))
                    continue;
                bool inBox = false;
                for (const Region& r : regions) {
                    RectF b;
                    r.GetBounds(&b, nullptr);
                    // Tests the centre of the pixel, hence the 0.5, against the box widened by 1.5
                    // on each side.
                    inBox |= x + 0.5f >= b.X - 1.5f && x + 0.5f <= b.X + b.Width + 1.5f && y + 0.5f >= b.Y - 1.5f &&
                             y + 0.5f <= b.Y + b.Height + 1.5f;
                }
                EXPECT_TRUE(inBox) << x << "," << y;
                // One stray pixel ends the whole test, including the cases still to come, rather
                // than printing a failure for each further one.
                if (!inBox)
                    return;
            }
    }
}

TEST(GdiplusText, MoreThan32RangesOverflow) {
    StringFormat f;
    // The ranges are identical, which is allowed; it is their number that is refused.
    std::vector<CharacterRange> r(33, CharacterRange(0, 1));
    EXPECT_EQ(f.SetMeasurableCharacterRanges(33, r.data()), ValueOverflow);
    EXPECT_EQ(f.SetMeasurableCharacterRanges(32, r.data()), Ok);
    Page page(10, 10);
    Font font(L"DejaVu Sans", 10);
    std::vector<Region> regions(32);
    // The range would end at character 7 of a text of 3. The setter does not see the text, so it
    // is the measuring call that has to refuse it.
    CharacterRange beyond(2, 5);
    f.SetMeasurableCharacterRanges(1, &beyond);
    EXPECT_EQ(page.g.MeasureCharacterRanges(L"abc", 3, &font, RectF(), &f, 1, regions.data()), InvalidParameter);
}

TEST(GdiplusText, MixedTextGolden) {
    Page page(220, 70);
    page.g.SetTextRenderingHint(TextRenderingHintAntiAlias);
    SolidBrush black(Color(255, 0, 0, 0));
    Font song(L"宋体", 16, FontStyleRegular, UnitPixel);
    Font bold(L"DejaVu Sans", 14, FontStyleBold | FontStyleUnderline, UnitPixel);
    Font dodi(Dodi(), 18, FontStyleRegular, UnitPixel);
    page.g.DrawString(L"钢筋 Rebar", -1, &song, PointF(4, 4), StringFormat::GenericTypographic(), &black);
    // The space after \x8b also ends the escape: without it the digits 2 and 5 would be read as
    // part of the hexadecimal number. The codes are grades 1, 2, 3 and 10.
    page.g.DrawString(L"\x82\x83\x84\x8b 25@200", -1, &dodi, PointF(4, 26), StringFormat::GenericTypographic(),
                      &black);
    // Unlike the two strings above, this one uses the default format, so it is padded as well as
    // centred, around x = 120 + 96 / 2 = 168.
    StringFormat centre;
    centre.SetAlignment(StringAlignmentCenter);
    page.g.DrawString(L"Bold", -1, &bold, RectF(120, 4, 96, 20), &centre, &black);
    gdiplus_test::ExpectGolden(page.bmp, "mixed_text");
}

} // namespace
