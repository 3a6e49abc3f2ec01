// The two fonts the host ships, generated at build time and embedded in this program as
// DATA resources 358 and 357, read and stroked the way the host does.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "tolvek/sys/shx/tests/shx_fixture.h"
#include "tolvek/sys/shx/text_type.h"

namespace {

using shx_test::RecordingSink;

// A view that owns nothing: the bytes belong to the program's own image and stay mapped while it
// runs, so nobody frees them. A resource that is not found leaves null and 0.
struct Resource {
    const void* bytes = nullptr;
    int size = 0;
};

Resource DataResource(int id) {
    Resource r;
    // The null module means the running executable itself, so the resources must be linked into
    // this test program.
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(id), L"DATA");
    if (found == nullptr) return r;
    r.bytes = LockResource(LoadResource(nullptr, found));
    r.size = static_cast<int>(SizeofResource(nullptr, found));
    return r;
}

// The style is shared by the tests of this file. The fonts are read on the first call, whichever
// test makes it, so a test can run alone or in any order. A missing resource is passed on as null
// and 0.
TextType& HostStyle() {
    static TextType style;
    static bool loaded = false;
    if (!loaded) {
        const Resource uni = DataResource(358);
        const Resource big = DataResource(357);
        style.SetPrimaryFont("VODADUV", uni.bytes, uni.size);
        style.SetBigFont("ZEDADOD", big.bytes, big.size);
        loaded = true;
    }
    return style;
}

struct Box {
    // The limits start inside out, so the first point replaces all four. With no points the box
    // keeps minimum 1e30 and maximum -1e30, which passes any check of the form "not below the
    // lower limit, not above the upper"; callers therefore test for empty strokes separately.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
};

Box BoxOf(const RecordingSink& sink) {
    Box b;
    for (const auto& s : sink.strokes)
        for (const auto& p : s) {
            b.minX = std::min(b.minX, p.x);
            b.maxX = std::max(b.maxX, p.x);
            b.minY = std::min(b.minY, p.y);
            b.maxY = std::max(b.maxY, p.y);
        }
    return b;
}

TEST(GeneratedFonts, LoadAsTheUnicodeAndTheBigFont) {
    TextType& t = HostStyle();
    ASSERT_NE(t.PrimaryFont(), nullptr) << "resource DATA 358";
    ASSERT_NE(t.BigFont(), nullptr) << "resource DATA 357";
    EXPECT_FLOAT_EQ(t.PrimaryFont()->scaleFactor, 0.04f);
    // One unit is 1/130 of the text height. The 128-unit cell is thus 128 / 130 * 10 = 9.846 wide
    // at height 10, and 12.8 at height 13.
    EXPECT_FLOAT_EQ(t.BigFont()->scaleFactor, 1.0f / 130.0f);
}

TEST(GeneratedFonts, StrokeLatinSignsAndGradeSymbolsFromTheUnicodeFont) {
    TextType& t = HostStyle();
    // Codes 130 to 139 start at index 14, after eleven plain characters and three signs. The
    // escape check at the end of this test uses that index, so characters added in front of them
    // must move it too.
    const std::wstring text = L"AZaz09%[]{}" + std::wstring{0xB0, 0xB1, 0xD8} +
                              std::wstring{130, 131, 132, 133, 134, 135, 136, 137, 138, 139};
    for (wchar_t c : text) {
        const wchar_t s[2] = {c, 0};
        sys::ShxGlyph* g = t.FindGlyph(s);
        // The default glyph stands for a character without a glyph. It draws a question mark, so
        // the check for empty strokes below would not notice the substitution; comparing addresses
        // does.
        ASSERT_NE(g, &sys::DefaultShxGlyph) << static_cast<int>(c);
        EXPECT_EQ(g->Font(), t.PrimaryFont()) << static_cast<int>(c);
        RecordingSink sink;
        t.DrawText(&sink, s, 10, 0, 1, false);
        EXPECT_FALSE(sink.strokes.empty()) << static_cast<int>(c);
        EXPECT_FALSE(sink.nonFinite || sink.unbalanced) << static_cast<int>(c);
        const Box b = BoxOf(sink);
        EXPECT_GE(b.minY, -5.0f) << static_cast<int>(c);
        EXPECT_LE(b.maxY, 13.0f) << static_cast<int>(c); // brackets reach above the capitals
        // Advance is for a text height of 1: at the height of 10 used here the limits mean 2 to
        // 13.
        EXPECT_GT(g->Advance(), 0.2f) << static_cast<int>(c);
        EXPECT_LT(g->Advance(), 1.3f) << static_cast<int>(c);
    }
    // Capitals are as tall as the text height, on the base line.
    RecordingSink sink;
    t.DrawText(&sink, L"H", 10, 0, 1, false);
    const Box h = BoxOf(sink);
    EXPECT_NEAR(h.minY, 0, 0.1);
    EXPECT_NEAR(h.maxY, 10, 0.1);
    // The grade escapes of the notation reach the symbols.
    EXPECT_NEAR(t.MeasureText(L"%%130", 10, 1, true), t.CharAdvance(&text[14], 10), 1e-6);
}

TEST(GeneratedFonts, StrokeChineseFromTheBigFont) {
    TextType& t = HostStyle();
    for (wchar_t c : std::wstring(L"梁柱墙板钢筋楼层混凝土")) {
        const wchar_t s[2] = {c, 0};
        sys::ShxGlyph* g = t.FindGlyph(s);
        ASSERT_NE(g, &sys::DefaultShxGlyph) << static_cast<int>(c);
        EXPECT_EQ(g->Font(), t.BigFont()) << static_cast<int>(c);
        RecordingSink sink;
        t.DrawText(&sink, s, 10, 0, 1, false);
        // The default question mark has two strokes, so three or more also tells a real character
        // from it.
        EXPECT_GE(sink.strokes.size(), 3u) << static_cast<int>(c);
        EXPECT_FALSE(sink.nonFinite || sink.unbalanced) << static_cast<int>(c);
        const Box b = BoxOf(sink);
        EXPECT_GE(b.minX, -0.1f);
        EXPECT_LE(b.maxX, 10.0f);
        EXPECT_GE(b.minY, -0.1f);
        EXPECT_LE(b.maxY, 10.0f);
        // The limits above would also pass for a tiny mark; this one asks for a character that
        // fills most of its cell's height.
        EXPECT_GT(b.maxY - b.minY, 6.0f);
        EXPECT_NEAR(t.CharAdvance(s, 10), 128.0 / 13.0, 1e-3);
    }
    RecordingSink sink;
    // One call has to change fonts several times: Latin letters and a digit, Chinese characters,
    // then a %% escape, whose symbol the test above finds in the primary font.
    t.DrawText(&sink, L"KL1 梁柱墙板 %%132", 3.5f, 5, 0.8f, true);
    EXPECT_GT(sink.PointCount(), 100u);
    EXPECT_FALSE(sink.nonFinite || sink.unbalanced);
}

TEST(GeneratedFonts, EveryGlyphOfBothFontsStrokesFinite) {
    TextType& t = HostStyle();
    int count = 0;
    for (const sys::ShxFont* f : {t.PrimaryFont(), t.BigFont()}) {
        ASSERT_NE(f, nullptr);
        for (wchar_t c = 1; c < 0x10000; ++c) {
            sys::ShxGlyph* g = f->FindGlyph(&c);
            // The font is asked directly here, not through the style. A null result, or a glyph
            // that belongs to another font, is not one of this font's glyphs and is passed over.
            if (g == nullptr || g->Font() != f) continue;
            ++count;
            RecordingSink sink;
            g->Draw(&sink, 0, 0, 10, 1);
            ASSERT_FALSE(sink.nonFinite || sink.unbalanced || sink.open) << static_cast<int>(c);
            // The space and the ideographic space 0x3000 are the two characters allowed to have no
            // strokes.
            if (c != L' ' && c != 0x3000) {
                ASSERT_FALSE(sink.strokes.empty()) << static_cast<int>(c);
            }
        }
    }
    // Letters, digits and signs; and most of the characters of code page 936.
    EXPECT_GT(count, 4000);
}

// Code page 936 to wide characters, one double-byte code at a time.
wchar_t FromCodePage936(unsigned code) {
    // The lead byte comes first: 0xB0A1 becomes the bytes B0 A1.
    const char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    // Room for two characters, so that a pair decoded as two separate ones returns n = 2 and is
    // refused below, as is the 0 returned for an invalid pair.
    wchar_t wide[2] = {};
    const int n = MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, bytes, 2, wide, 2);
    return n == 1 ? wide[0] : 0;
}

// The Chinese characters of GB 2312, levels 1 and 2: rows 0xB0-0xF7, columns 0xA1-0xFE,
// less the five empty cells at the end of row 0xD7.
std::vector<unsigned> Gb2312ChineseCodes() {
    std::vector<unsigned> codes;
    // 72 rows of 94 columns make 6768 codes; without the five empty cells 6763 remain, the number
    // the test below asserts.
    for (unsigned row = 0xB0; row <= 0xF7; ++row)
        for (unsigned col = 0xA1; col <= 0xFE; ++col)
            if (row != 0xD7 || col < 0xFA) codes.push_back(row << 8 | col);
    return codes;
}

TEST(GeneratedFonts, EveryChineseCharacterOfGb2312StrokesInItsCell) {
    TextType& t = HostStyle();
    const std::vector<unsigned> codes = Gb2312ChineseCodes();
    ASSERT_EQ(codes.size(), 6763u);
    // One message listing every character that fails, rather than thousands of lines.
    std::wstring missing, outside;
    for (unsigned code : codes) {
        const wchar_t s[2] = {FromCodePage936(code), 0};
        // A zero here is a failed conversion, not a missing glyph, so the test stops instead of
        // looking up an empty string.
        ASSERT_NE(s[0], 0) << std::hex << code;
        sys::ShxGlyph* g = t.FindGlyph(s);
        // A glyph from the primary font counts as missing too: the character must come from the
        // big font.
        if (g == &sys::DefaultShxGlyph || g->Font() != t.BigFont()) {
            missing += s[0];
            continue;
        }
        // At a text height of 13 the 128-unit cell is 12.8 wide and tall.
        RecordingSink sink;
        t.DrawText(&sink, s, 13, 0, 1, false);
        const Box b = BoxOf(sink);
        // All faults are joined in one condition, so a character is listed once at most. The test
        // for empty strokes must stay, because the box of an empty recording passes all four
        // limits. At this height a font unit is 0.1, so the slack of 0.01 is a tenth of a unit.
        if (sink.strokes.empty() || sink.nonFinite || sink.unbalanced || b.minX < -0.01f || b.maxX > 12.81f ||
            b.minY < -0.01f || b.maxY > 12.81f || std::abs(t.CharAdvance(s, 13) - 12.8) > 1e-3)
            outside += s[0];
    }
    // The count is written before std::hex and so stays decimal; the code of the first character
    // follows in hexadecimal.
    EXPECT_TRUE(missing.empty()) << missing.size() << " characters without a glyph, from U+" << std::hex
                                 << static_cast<int>(missing.empty() ? 0 : missing[0]);
    EXPECT_TRUE(outside.empty()) << outside.size() << " characters drawn outside their cell or not at all, from U+"
                                 << std::hex << static_cast<int>(outside.empty() ? 0 : outside[0]);
}

TEST(GeneratedFonts, ChineseCharactersAreDrawnInTheirSimplifiedForms) {
    TextType& t = HostStyle();
    // One stroke of the font for each stroke of the character: the simplified forms have
    // fewer than their traditional or Japanese forms (說 14, 鋼 16, 轉 18, 龍 16, 產 11).
    const struct {
        wchar_t c;
        std::size_t strokes;
    } cases[] = {{L'说', 9},  {L'钢', 9},  {L'转', 8},  {L'龙', 5},  {L'产', 6},  {L'桩', 10},
                 {L'砼', 10}, {L'垫', 9},  {L'凳', 14}, {L'墩', 15}, {L'焊', 11}, {L'卡', 5},
                 {L'另', 5},  {L'跑', 12}, {L'拖', 8},  {L'一', 1},  {L'梁', 11}, {L'墙', 14}};
    for (const auto& c : cases) {
        const wchar_t s[2] = {c.c, 0};
        RecordingSink sink;
        t.DrawText(&sink, s, 10, 0, 1, false);
        EXPECT_EQ(sink.strokes.size(), c.strokes) << static_cast<int>(c.c);
    }
}

TEST(GeneratedFonts, StrokeFullWidthSignsFromTheBigFont) {
    TextType& t = HostStyle();
    for (wchar_t c : std::wstring(L"，。、：；！？（）《》“”‘’—…０９ＡＺａｚ％＋＝／℃㎡㎜①⑩⑴⒈ⅢⅰⅹⅫ→↑○●□■△※─│┼━┃╋￥·×÷")) {
        const wchar_t s[2] = {c, 0};
        sys::ShxGlyph* g = t.FindGlyph(s);
        ASSERT_NE(g, &sys::DefaultShxGlyph) << static_cast<int>(c);
        // The code range alone does not decide the font: × and ÷ must come from the big font,
        // while ° and ±, also below 0x100, come from the primary font in the test above.
        EXPECT_EQ(g->Font(), t.BigFont()) << static_cast<int>(c);
        RecordingSink sink;
        t.DrawText(&sink, s, 13, 0, 1, false);
        EXPECT_FALSE(sink.strokes.empty()) << static_cast<int>(c);
        const Box b = BoxOf(sink);
        EXPECT_GE(b.minX, -0.01f) << static_cast<int>(c);
        EXPECT_LE(b.maxX, 12.81f) << static_cast<int>(c);
        EXPECT_GE(b.minY, -0.01f) << static_cast<int>(c);
        EXPECT_LE(b.maxY, 12.81f) << static_cast<int>(c);
        EXPECT_NEAR(t.CharAdvance(s, 13), 12.8, 1e-3) << static_cast<int>(c);
    }
    // The ideographic space advances a cell and draws nothing.
    RecordingSink sink;
    t.DrawText(&sink, L"\x3000", 13, 0, 1, false);
    EXPECT_TRUE(sink.strokes.empty());
    EXPECT_NEAR(t.CharAdvance(L"\x3000", 13), 12.8, 1e-3);
}

} // namespace
