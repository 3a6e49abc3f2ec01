// Truncated and malicious fonts: a clean failure or bounded output, never a crash, an
// unbalanced stroke or a non-finite coordinate.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tolvek/sys/shx/shx_font_cache.h"
#include "tolvek/sys/shx/tests/shx_fixture.h"

namespace {

using shx_test::Bytes;
using shx_test::Glyph;
using shx_test::RecordingSink;

std::unique_ptr<sys::ShxFont> ShxHostileRead(const char* name, const Bytes& b, std::size_t size) {
    return sys::ReadShxFont(name, b.data(), static_cast<int>(size));
}

void Put16At(Bytes& b, std::size_t at, unsigned v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

struct Kind {
    const char* name;
    const char* fontName;
    Bytes bytes;
};

std::vector<Kind> Kinds() {
    const Bytes shape = {1, 0x34, 10, 5, 0x12, 2, 0};
    return {
        {"shapes10", "ROMANS", shx_test::ShapesFont({{65, shape, "A"}, {66, shape}})},
        {"shapes11", "MINE", shx_test::ShapesFont({{65, shape}, {256, shape}}, "1.1")},
        {"bigfont", "ZEDADOD", shx_test::BigFont({{0xB0A1, shape}, {0xC7BD, shape, "q"}})},
        {"unifont", "VODADUV", shx_test::UniFont({{65, shape}, {0x4E00, shape, "yi"}})},
    };
}

TEST(ShxHostile, EveryTruncationOfEveryKindGivesNoFont) {
    for (const Kind& k : Kinds()) {
        ASSERT_NE(ShxHostileRead(k.fontName, k.bytes, k.bytes.size()), nullptr) << k.name;
        for (std::size_t n = 0; n < k.bytes.size(); ++n) {
            // A copy of exactly n bytes, so that the sanitizer sees any read beyond.
            const Bytes cut(k.bytes.begin(), k.bytes.begin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_EQ(ShxHostileRead(k.fontName, cut, n), nullptr) << k.name << " cut at " << n;
        }
    }
}

// Offsets in the fixtures: shape fonts have their count at 28 and index at 30; big fonts
// their counts at 27 and 29 and index at 35; unicode fonts their count at 25 and the
// information length at 29.
TEST(ShxHostile, HugeCountsGiveNoFont) {
    Bytes shape = shx_test::ShapesFont({{65, {2, 0}}});
    Put16At(shape, 28, 0xFFFF);
    EXPECT_EQ(ShxHostileRead("ROMANS", shape, shape.size()), nullptr);

    Bytes big = shx_test::BigFont({{0xB0A1, {2, 0}}});
    Put16At(big, 27, 0xFFFF);
    EXPECT_EQ(ShxHostileRead("ZEDADOD", big, big.size()), nullptr);
    big = shx_test::BigFont({{0xB0A1, {2, 0}}});
    Put16At(big, 29, 0xFFFF); // escape ranges
    EXPECT_EQ(ShxHostileRead("ZEDADOD", big, big.size()), nullptr);

    Bytes uni = shx_test::UniFont({{65, {2, 0}}});
    Put16At(uni, 25, 0xFFFF);
    EXPECT_EQ(ShxHostileRead("VODADUV", uni, uni.size()), nullptr);
    uni = shx_test::UniFont({{65, {2, 0}}});
    Put16At(uni, 29, 0xFFFF); // information record
    EXPECT_EQ(ShxHostileRead("VODADUV", uni, uni.size()), nullptr);
}

TEST(ShxHostile, BadOffsetsGiveNoFont) {
    for (std::uint32_t offset : {0x7FFFFFFFu, 0xFFFFFFFFu, 5000u}) {
        Bytes big = shx_test::BigFont({{0xB0A1, {2, 0}}});
        const std::size_t at = 35 + 8 + 4; // the glyph entry's offset
        for (int i = 0; i < 4; ++i)
            big[at + i] = static_cast<std::uint8_t>(offset >> (8 * i));
        EXPECT_EQ(ShxHostileRead("ZEDADOD", big, big.size()), nullptr) << offset;
    }
    // An offset at the very end leaves no room for the name.
    Bytes big = shx_test::BigFont({{0xB0A1, {2, 0}}});
    const auto end = static_cast<std::uint32_t>(big.size());
    for (int i = 0; i < 4; ++i)
        big[35 + 8 + 4 + i] = static_cast<std::uint8_t>(end >> (8 * i));
    EXPECT_EQ(ShxHostileRead("ZEDADOD", big, big.size()), nullptr);
}

TEST(ShxHostile, ByteCountsShorterThanTheNameGiveNoFont) {
    Bytes shape = shx_test::ShapesFont({{65, {2, 0}, "LONGNAME"}}, "1.0", false);
    Put16At(shape, 30 + 2, 3);
    EXPECT_EQ(ShxHostileRead("ROMANS", shape, shape.size()), nullptr);

    Bytes big = shx_test::BigFont({{0xB0A1, {2, 0}, "LONGNAME"}});
    Put16At(big, 35 + 8 + 2, 3);
    EXPECT_EQ(ShxHostileRead("ZEDADOD", big, big.size()), nullptr);
    big = shx_test::BigFont({{0xB0A1, {2, 0}}});
    Put16At(big, 35 + 2, 0); // the information record
    EXPECT_EQ(ShxHostileRead("ZEDADOD", big, big.size()), nullptr);

    Bytes uni = shx_test::UniFont({{65, {2, 0}, "LONGNAME"}});
    const std::size_t glyphEntry = 31 + 4 + 5; // after "uni" NUL and the five bytes
    Put16At(uni, glyphEntry + 2, 3);
    EXPECT_EQ(ShxHostileRead("VODADUV", uni, uni.size()), nullptr);
    uni = shx_test::UniFont({{65, {2, 0}}});
    Put16At(uni, 29, 2); // shorter than the font's name
    EXPECT_EQ(ShxHostileRead("VODADUV", uni, uni.size()), nullptr);
}

TEST(ShxHostile, NamesWithoutTerminatorGiveNoFont) {
    Bytes uni;
    shx_test::PutText(uni, "AutoCAD-86 unifont 1.0\r\n\x1a");
    shx_test::Put32(uni, 2);
    shx_test::Put16(uni, 40);
    shx_test::PutText(uni, "a name that never ends");
    EXPECT_EQ(ShxHostileRead("VODADUV", uni, uni.size()), nullptr);
}

// Runs a glyph with and without a sink, and checks the output.
void ExpectBounded(const Bytes& shape, const std::string& what) {
    static const sys::ShxFont font; // scale 1; made once, its table is large
    sys::ShxGlyph glyph(shape, &font);
    RecordingSink sink;
    float extent = 0;
    try {
        glyph.Draw(&sink, 1, 2, 1000, 1);
        extent = glyph.Draw(nullptr, 0, 0, 1000, 1);
    } catch (const char*) {
    }
    EXPECT_FALSE(sink.nonFinite) << what;
    EXPECT_FALSE(sink.unbalanced) << what;
    EXPECT_FALSE(sink.open) << what;
    EXPECT_TRUE(std::isfinite(extent)) << what;
}

TEST(ShxHostile, GlyphProgramsStayBoundedAndFinite) {
    struct {
        const char* name;
        Bytes shape;
    } const cases[] = {
        {"moveListWithoutEnd", {1, 9, 1, 1, 2, 2, 3, 3}},
        {"bulgeListWithoutEnd", {1, 13, 10, 0, 127, 5, 5}},
        {"bulgeListCutInATriple", {1, 13, 10, 0}},
        {"divideByZero", {1, 3, 0, 0x10, 0x14, 2}},
        {"zeroChord", {1, 12, 0, 0, 100, 0x10, 2}},
        {"zeroChordList", {1, 13, 0, 0, 0x10, 2}},
        {"scaleOverflow", {4, 255, 4, 255, 4, 255, 4, 255, 4, 255, 4, 255, 4, 255, 4, 255, 4, 255,
                           4, 255, 4, 255, 4, 255, 4, 255, 4, 255, 4, 255, 4, 255, 4, 255, 1, 0x10}},
        {"positionOverflow",
         {4,    255,  4,    255,  4,    255,  4,    255,  4,    255,  4,    255,  4,    255,  4,    255,
          4,    255,  4,    255,  4,    255,  4,    255,  4,    255,  4,    255,  1,    0xF0, 0xF0, 0xF0,
          0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0}},
        {"hugeArc", {4, 255, 4, 255, 4, 255, 4, 255, 4, 255, 4, 255, 4,   255, 4,    255, 4,   255, 4, 255,
                     4, 255, 4, 255, 4, 255, 4, 255, 1, 11,  0, 0,   255, 255, 0x00, 10,  255, 0x00}},
        {"popOnEmptyStack", {6, 6, 6, 1, 0x10, 2}},
        {"subshapesOfThemselves", {7, 0, 7, 65, 7, 7, 1, 0x10, 2}},
        {"cutScale", {3}},
        {"cutSubshape", {7}},
        {"cutMove", {1, 8, 5}},
        {"cutOctantArc", {1, 10, 5}},
        {"cutFractionalArc", {1, 11, 1, 2, 3, 4}},
        {"cutBulge", {1, 12, 5, 5}},
        {"onlySkip", {14}},
    };
    for (const auto& c : cases)
        ExpectBounded(c.shape, c.name);
}

TEST(ShxHostile, DeepPushAndPop) {
    Bytes shape(30000, 5);
    shape.push_back(1);
    shape.insert(shape.end(), 30005, 6); // five pops more than pushes
    shape.push_back(0x10);
    ExpectBounded(shape, "deep");
    sys::ShxFont font;
    sys::ShxGlyph glyph(shape, &font);
    RecordingSink sink;
    glyph.Draw(&sink, 0, 0, 1, 1);
    ASSERT_EQ(sink.strokes.size(), 1u);
    EXPECT_EQ(sink.strokes[0].back().x, 1.0f);
}

TEST(ShxHostile, ZeroChordIsAPlainMove) {
    sys::ShxFont font;
    sys::ShxGlyph glyph(Bytes{1, 0x10, 12, 0, 0, 100, 0x10, 2}, &font);
    RecordingSink sink;
    glyph.Draw(&sink, 0, 0, 1, 1);
    ASSERT_EQ(sink.strokes.size(), 1u);
    const auto& s = sink.strokes[0];
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[2].x, 1.0f); // the zero move
    EXPECT_EQ(s[3].x, 2.0f);
}

TEST(ShxHostile, DivisionByZeroLeavesTheScale) {
    sys::ShxFont font;
    sys::ShxGlyph glyph(Bytes{3, 0, 1, 0x20, 2}, &font);
    RecordingSink sink;
    glyph.Draw(&sink, 0, 0, 1, 1);
    ASSERT_EQ(sink.strokes.size(), 1u);
    EXPECT_EQ(sink.strokes[0].back().x, 2.0f);
}

// Random programs stand in for any font from outside: the interpreter must stay finite
// and balanced whatever the bytes (the fuzz target does the same at length).
TEST(ShxHostile, RandomProgramsStayBoundedAndFinite) {
    std::mt19937 random(12345);
    for (int round = 0; round < 3000; ++round) {
        Bytes shape(static_cast<std::size_t>(random() % 64));
        for (auto& b : shape)
            b = static_cast<std::uint8_t>(random());
        ExpectBounded(shape, "round " + std::to_string(round));
    }
}

// Random changes to valid fonts of every kind: whatever is read draws bounded.
TEST(ShxHostile, RandomlyDamagedFontsReadCleanlyOrNotAtAll) {
    std::mt19937 random(777);
    for (const Kind& k : Kinds()) {
        for (int round = 0; round < 200; ++round) {
            Bytes b = k.bytes;
            for (int i = 0; i < 3; ++i)
                b[random() % b.size()] = static_cast<std::uint8_t>(random());
            const auto font = ShxHostileRead(k.fontName, b, b.size());
            if (font == nullptr) continue;
            for (wchar_t c = 0; c < 0x10000; ++c)
                if (sys::ShxGlyph* g = font->FindGlyph(&c))
                    ExpectBounded(Bytes(g->Bytes(), g->Bytes() + g->Length()), k.name);
        }
    }
}

} // namespace
