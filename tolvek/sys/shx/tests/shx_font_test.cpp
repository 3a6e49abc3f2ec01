// Reading the SHX file kinds, where their glyphs land, the code pages by name, the
// scale factors and the font cache.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tolvek/sys/shx/shx_code_page.h"
#include "tolvek/sys/shx/shx_font_cache.h"
#include "tolvek/sys/shx/tests/shx_fixture.h"

namespace {

using shx_test::Bytes;
using shx_test::Glyph;

// A glyph whose only drawing is a pen-up move to x = n (its advance is n font units).
Bytes Wide(int n) {
    // Code 8 reads its operands as signed bytes, so n has to stay at or below 127 to move right.
    // The last 0 ends the shape. Without a sink, pen-up moves are measured too, hence Advance()
    // answers n times the font's scale factor.
    return {8, static_cast<std::uint8_t>(n), 0, 0};
}

// Gives a font of its own on each call: the tests read "ROMANS" repeatedly with different bytes
// and expect what those bytes say.
std::unique_ptr<sys::ShxFont> Read(const char* name, const Bytes& b) {
    return sys::ReadShxFont(name, b.data(), static_cast<int>(b.size()));
}

// FindGlyph takes a pointer to the character, so the address of the by-value parameter is passed;
// it is valid only during the call.
sys::ShxGlyph* Find(const sys::ShxFont& f, wchar_t c) {
    return f.FindGlyph(&c);
}

TEST(ShxFont, ShapeFont10ReadsItsInformationAndGlyphs) {
    // Each glyph gets a different width, so a glyph filed under the wrong key shows up as a wrong
    // advance and not just as a missing one.
    const Bytes b = shx_test::ShapesFont({{65, Wide(10), "A"},
                                          {0x80, Wide(11)},
                                          {256, Wide(12)},
                                          {257, Wide(13)},
                                          {258, Wide(14)},
                                          {300, Wide(15)}});
    const auto f = Read("ROMANS", b);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->above, 21);
    EXPECT_EQ(f->below, 7);
    EXPECT_EQ(f->modes, 0);
    EXPECT_EQ(f->name, "ROMANS");
    EXPECT_FLOAT_EQ(f->scaleFactor, 1.0f);
    // Expected keys after conversion: 0x80 goes through code page 437 to U+00C7, the special codes
    // 256, 257 and 258 go to U+00B0, U+00B1 and U+00D8, and 300 has no mapping and ends at key 0.
    struct {
        wchar_t code;
        float advance;
    } const cases[] = {{L'A', 10}, {0x00C7, 11}, {0x00B0, 12}, {0x00B1, 13}, {0x00D8, 14}, {0, 15}};
    for (const auto& c : cases) {
        sys::ShxGlyph* g = Find(*f, c.code);
        ASSERT_NE(g, nullptr) << static_cast<int>(c.code);
        EXPECT_EQ(g->Font(), f.get());
        EXPECT_FLOAT_EQ(g->Advance(), c.advance) << static_cast<int>(c.code);
    }
    EXPECT_EQ(Find(*f, L'B'), nullptr);
}

TEST(ShxFont, ShapeFontsTakeTheirCodePageFromHeaderAndName) {
    // Both fonts hold the same single shape and no information entry; only the version in the
    // header differs, so any difference in the key comes from there.
    const Bytes v10 = shx_test::ShapesFont({{0x80, Wide(1)}}, "1.0", false);
    const Bytes v11 = shx_test::ShapesFont({{0x80, Wide(1)}}, "1.1", false);
    // The font is a temporary that dies with this statement, so the glyph pointer may be compared
    // with null but not kept or dereferenced later.
    EXPECT_NE(Find(*Read("MINE", v10), 0x00C7), nullptr);   // 437 by default for 1.0
    EXPECT_NE(Find(*Read("MINE", v11), 0x20AC), nullptr);   // 1252 for 1.1
    EXPECT_NE(Find(*Read("ROMANS", v11), 0x00C7), nullptr); // a named font is 437
    // "P131" is code page 1251, which nothing converts: every glyph lands at key 0.
    const Bytes latin = shx_test::ShapesFont({{65, Wide(1)}});
    const auto p131 = Read("P131", latin);
    ASSERT_NE(p131, nullptr);
    EXPECT_EQ(Find(*p131, L'A'), nullptr);
    EXPECT_NE(Find(*p131, 0), nullptr);
}

TEST(ShxFont, ALaterShapeOfTheSameKeyReplacesTheEarlier) {
    const auto f = Read("ROMANS", shx_test::ShapesFont({{65, Wide(3)}, {65, Wide(7)}}));
    ASSERT_NE(f, nullptr);
    // Both shapes have code 65, with widths 3 and 7; the advance of 7 proves that the second one
    // in file order is kept.
    EXPECT_FLOAT_EQ(Find(*f, L'A')->Advance(), 7.0f);
}

TEST(ShxFont, BigFontMapsCodePage936PairsToUnicode) {
    // The high byte of a code is the lead byte of the pair: 0xB0A1 stands for the bytes B0 A1.
    // Both lead bytes, B0 and C7, lie inside the fixture's escape range 0x81 to 0xFE.
    const Bytes b = shx_test::BigFont({{0xB0A1, Wide(5)}, {0xC7BD, Wide(6)}, {0x0041, Wide(7)}});
    const auto f = Read("ZEDADOD", b);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->bigFontHeight, 120);
    EXPECT_EQ(f->bigFontWidth, 110);
    EXPECT_EQ(f->modes, 1);
    // The factor follows the font's name, not the height of 120 in the information record.
    EXPECT_FLOAT_EQ(f->scaleFactor, 1.0f / 130.0f);
    EXPECT_FLOAT_EQ(Find(*f, 0x554A)->Advance(), 5.0f / 130.0f); // 啊
    EXPECT_FLOAT_EQ(Find(*f, 0x5899)->Advance(), 6.0f / 130.0f); // 墙
    // A code below 256 is the pair (0, code): it lands at key 0.
    EXPECT_EQ(Find(*f, L'A'), nullptr);
    EXPECT_NE(Find(*f, 0), nullptr);
}

TEST(ShxFont, BigFontInformationOfOtherLengths) {
    // Four information bytes instead of five select the other layout: above, below, modes and a
    // zero. The height field then keeps 0, and the glyphs still have to be found after the shorter
    // record.
    const auto f = Read("GBCBIG", shx_test::BigFont({{0xB0A1, Wide(5)}}, 4));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->above, 30);
    EXPECT_EQ(f->below, 5);
    EXPECT_EQ(f->modes, 2);
    EXPECT_EQ(f->bigFontHeight, 0);
    EXPECT_NE(Find(*f, 0x554A), nullptr);
}

TEST(ShxFont, BigFontNeedsANameWithACodePage) {
    const Bytes b = shx_test::BigFont({{0xB0A1, Wide(5)}});
    // The bytes are well formed and load under another name below; the name alone makes this read
    // fail, since it gives no code page.
    EXPECT_EQ(Read("MYBIG", b), nullptr);
    // Code pages other than 936 load, but no glyph is reachable.
    const auto traditional = Read("CHINESET", b);
    ASSERT_NE(traditional, nullptr);
    EXPECT_EQ(Find(*traditional, 0x554A), nullptr);
}

TEST(ShxFont, UniFontStoresGlyphsAtTheirUnicodeCodes) {
    // The codes are already Unicode, so no code page takes part; the shape name "one" also checks
    // that a non-empty name is passed over before the shape bytes.
    const Bytes b =
        shx_test::UniFont({{L'A', Wide(9)}, {0x4E00, Wide(8), "one"}, {L'[', Wide(4)}, {L']', Wide(5)}});
    const auto f = Read("VODADUV", b);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->above, 25);
    EXPECT_EQ(f->below, 8);
    EXPECT_EQ(f->encoding, 1);
    EXPECT_EQ(f->embeddingType, 2);
    EXPECT_FLOAT_EQ(f->scaleFactor, 0.04f);
    EXPECT_FLOAT_EQ(Find(*f, L'A')->Advance(), 9 * 0.04f);
    EXPECT_FLOAT_EQ(Find(*f, 0x4E00)->Advance(), 8 * 0.04f);
    // The CJK brackets borrow the font's square brackets.
    EXPECT_EQ(Find(*f, 0x3010), Find(*f, L'['));
    EXPECT_EQ(Find(*f, 0x3011), Find(*f, L']'));
    EXPECT_EQ(Find(*f, 0x1F600), nullptr); // beyond the 16-bit table
    EXPECT_EQ(f->FindGlyph(nullptr), nullptr);
}

TEST(ShxFont, UniFontInformationLongerThan32BytesIsPassedOver) {
    // The record is 69 bytes long: "uni" with its NUL, five values and 60 filler bytes. Finding
    // the glyph with advance 9 shows that reading resumed right after the whole record, not after
    // its first 32 bytes.
    const auto f = Read("X", shx_test::UniFont({{L'A', Wide(9)}}, 60));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->embeddingType, 2);
    EXPECT_FLOAT_EQ(Find(*f, L'A')->Advance(), 9.0f);
}

TEST(ShxFont, ScaleFactorsByExactName) {
    const Bytes b = shx_test::UniFont({{L'A', Wide(26)}});
    // Every case reads the same bytes, so only the name can change the factor. With width 26,
    // "HZTXT" gives 26 / 130 = 0.2 and "VODADUV" 26 / 25 = 1.04, while lower-case "vodaduv"
    // matches no entry and gets 1.
    struct {
        const char* name;
        float scale;
    } const cases[] = {{"VODADUV", 1 / 25.0f},  {"ZEDADOD", 1 / 130.0f}, {"GBCBIG", 1 / 90.0f},
                       {"SONGBIG", 1 / 100.0f}, {"HZTXT", 1 / 130.0f},   {"TIMES", 1 / 130.0f},
                       {"vodaduv", 1.0f},       {"OTHER", 1.0f}};
    for (const auto& c : cases) {
        const auto f = Read(c.name, b);
        ASSERT_NE(f, nullptr) << c.name;
        EXPECT_FLOAT_EQ(f->scaleFactor, c.scale) << c.name;
        EXPECT_FLOAT_EQ(Find(*f, L'A')->Advance(), 26 * c.scale) << c.name;
    }
}

TEST(ShxFont, NamesThatGiveNoFont) {
    const Bytes b = shx_test::UniFont({{L'A', Wide(1)}});
    EXPECT_EQ(Read("", b), nullptr);
    EXPECT_EQ(Read(nullptr, b), nullptr);
    EXPECT_EQ(sys::LoadShxFont("", b.data(), static_cast<int>(b.size())), nullptr);
    EXPECT_EQ(sys::LoadShxFont(nullptr, b.data(), static_cast<int>(b.size())), nullptr);
    // A valid header with a shape count of zero: recognised as a shape font, yet no font results.
    const Bytes noShapes = shx_test::ShapesFont({}, "1.0", false);
    EXPECT_EQ(Read("ROMANS", noShapes), nullptr);
    const Bytes junk = {'n', 'o', 't', 0};
    EXPECT_EQ(Read("ROMANS", junk), nullptr);
}

TEST(ShxCodePages, ByName) {
    EXPECT_EQ(sys::BigFontCodePage("@EXTFONT2"), 932);
    EXPECT_EQ(sys::BigFontCodePage("CHINESET"), 950);
    EXPECT_EQ(sys::BigFontCodePage("HZTXT"), 936);
    EXPECT_EQ(sys::BigFontCodePage("WHTMTXT"), 949);
    EXPECT_EQ(sys::BigFontCodePage("gbcbig"), 0);
    // The second argument is the fallback code page: "SIMPLEX8" and "P131" override it by name,
    // "MINE" does not and gets it back.
    EXPECT_EQ(sys::ShapeFontCodePage("SIMPLEX8", 1252), 437);
    EXPECT_EQ(sys::ShapeFontCodePage("P131", 437), 1251);
    EXPECT_EQ(sys::ShapeFontCodePage("MINE", 1252), 1252);
}

TEST(ShxCodePages, CodesToUnicode) {
    // Single-byte pages use only the first byte. In 936, the pair 41 42 gives 'A' because 41 is a
    // character by itself and 42 is ignored, while 81 20 gives 0 because 20 is no valid trail
    // byte. The 1252 codes 81 and 9D, which that page leaves undefined, keep their own value. 0
    // means no conversion, as for pages 950 and 1251 here.
    struct {
        std::uint8_t bytes[2];
        int codePage;
        char16_t unicode;
    } const cases[] = {
        {{0x41, 0}, 437, u'A'},      {{0x80, 0}, 437, 0x00C7},  {{0xF8, 0}, 437, 0x00B0},
        {{0xFF, 0}, 437, 0x00A0},    {{0x80, 0}, 1252, 0x20AC}, {{0x81, 0}, 1252, 0x0081},
        {{0x9D, 0}, 1252, 0x009D},   {{0xD8, 0}, 1252, 0x00D8}, {{0xB0, 0xA1}, 936, 0x554A},
        {{0xD6, 0xD0}, 936, 0x4E2D}, {{0x00, 0x41}, 936, 0},    {{0x41, 0x42}, 936, u'A'},
        {{0x81, 0x20}, 936, 0},      {{0xB0, 0xA1}, 950, 0},    {{0x41, 0}, 1251, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sys::ShxCodeToUnicode(c.bytes, c.codePage), c.unicode)
            << std::hex << int(c.bytes[0]) << " " << int(c.bytes[1]) << " cp " << std::dec << c.codePage;
}

// The cache is process-wide and only grows: these run in a child process of their own,
// which ends with status 0 when the cache behaved.
void SecondLoadReturnsTheFirstFont() {
    // The widths 10 and 20 tell the fonts apart, so the advance reveals whose bytes were kept.
    const Bytes first = shx_test::UniFont({{L'A', Wide(10)}});
    const Bytes other = shx_test::UniFont({{L'A', Wide(20)}});
    sys::ShxFont* a = sys::LoadShxFont("VODADUV", first.data(), static_cast<int>(first.size()));
    sys::ShxFont* b = sys::LoadShxFont("VODADUV", other.data(), static_cast<int>(other.size()));
    // A cached name is answered without looking at the data, so null bytes with size 0 still
    // return the font.
    sys::ShxFont* none = sys::LoadShxFont("VODADUV", nullptr, 0);
    const wchar_t c = L'A';
    // The null test has to precede the dereference. Exact float equality holds because the
    // measured advance is the same single product, 10 * 0.04f.
    const bool same = a != nullptr && a == b && a == none && a->FindGlyph(&c)->Advance() == 10 * 0.04f;
    // Names compare exactly: another case is another font.
    sys::ShxFont* lower = sys::LoadShxFont("vodaduv", other.data(), static_cast<int>(other.size()));
    std::exit(same && lower != nullptr && lower != a && sys::ShxFontCache::Instance().Count() == 2 ? 0 : 1);
}

void EleventhFontIsRefused() {
    const Bytes b = shx_test::UniFont({{L'A', Wide(10)}});
    // The prefix has 31 characters, so the names differ only from the 32nd on; a cache that cut
    // them shorter would take them all for one font.
    const std::string prefix = "A_FONT_NAME_LONGER_THAN_TWENTY_";
    bool ok = true;
    for (int i = 0; i < 10; ++i) {
        const std::string name = prefix + std::to_string(i);
        sys::ShxFont* f = sys::LoadShxFont(name.c_str(), b.data(), static_cast<int>(b.size()));
        ok = ok && f != nullptr && f->name == name;
    }
    const std::string eleventh = prefix + "10";
    // The same bytes loaded ten times before, so the refusal comes from the full cache and not
    // from the data.
    ok = ok && sys::LoadShxFont(eleventh.c_str(), b.data(), static_cast<int>(b.size())) == nullptr;
    // Those already loaded are still found.
    ok = ok && sys::LoadShxFont((prefix + "3").c_str(), nullptr, 0) != nullptr;
    // A count of 10 also shows that the refused font took no slot.
    std::exit(ok && sys::ShxFontCache::Instance().Count() == 10 ? 0 : 1);
}

void FailedLoadCachesNothing() {
    const Bytes bad = {'x', 0};
    const Bytes good = shx_test::UniFont({{L'A', Wide(10)}});
    // The failing load comes first and under the same name: had it left an entry behind, the next
    // call would find that instead of reading the good bytes, or the count would exceed 1.
    const bool refused = sys::LoadShxFont("F", bad.data(), 2) == nullptr;
    sys::ShxFont* f = sys::LoadShxFont("F", good.data(), static_cast<int>(good.size()));
    std::exit(refused && f != nullptr && sys::ShxFontCache::Instance().Count() == 1 ? 0 : 1);
}

TEST(ShxFontCache, ASecondLoadUnderTheSameNameReturnsTheFirstFont) {
    // EXPECT_EXIT also fails when the statement returns normally, so the helper has to leave
    // through std::exit on every path. Fonts cached in the child do not reach the other tests,
    // which keeps the expected counts independent of test order.
    EXPECT_EXIT(SecondLoadReturnsTheFirstFont(), testing::ExitedWithCode(0), "");
}

TEST(ShxFontCache, KeepsLongNamesWholeAndRefusesAnEleventhFont) {
    EXPECT_EXIT(EleventhFontIsRefused(), testing::ExitedWithCode(0), "");
}

TEST(ShxFontCache, AFailedLoadCachesNothing) {
    EXPECT_EXIT(FailedLoadCachesNothing(), testing::ExitedWithCode(0), "");
}

} // namespace
