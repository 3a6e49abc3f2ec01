// The text style: glyph choice between the fonts, percent codes, measuring, alignment of
// single and multi-line texts, and the error of code 15 caught at the text.
#include <gtest/gtest.h>

#include <string>

#include "tolvek/sys/shx/shx_font_cache.h"
#include "tolvek/sys/shx/tests/shx_fixture.h"
#include "tolvek/sys/shx/text_type.h"

namespace {

using shx_test::Bytes;
using shx_test::RecordingSink;

// Each glyph draws a unit vertical stroke at its origin, then moves pen-up to its
// advance: the stroke starts show where each character was placed.
Bytes Marker(int advance) {
    return {1, 0x14, 2, static_cast<std::uint8_t>(advance << 4), 0};
}

// Fonts of scale 1 (names outside the scale table), loaded once for the whole program.
TextType& Style() {
    static TextType style;
    static bool loaded = false;
    if (!loaded) {
        const Bytes primary = shx_test::UniFont({{L'A', Marker(2)},
                                                 {L'B', Marker(3)},
                                                 {L'%', Marker(1)},
                                                 {L'1', Marker(1)},
                                                 {L'4', Marker(1)},
                                                 {123, Marker(4)},
                                                 {L'C', {1, 0x14, 0x10, 15, 0x40, 2, 0}}});
        const Bytes big = shx_test::UniFont({{L'A', Marker(9)}, {0x4E2D, Marker(5)}});
        style.SetPrimaryFont("TEXT_TYPE_PRIMARY", primary.data(), static_cast<int>(primary.size()));
        style.SetBigFont("TEXT_TYPE_BIG", big.data(), static_cast<int>(big.size()));
        loaded = true;
    }
    return style;
}

// Where each character's marker stroke began.
std::vector<shx_test::Point> Origins(const RecordingSink& sink) {
    std::vector<shx_test::Point> p;
    for (const auto& s : sink.strokes)
        p.push_back(s.front());
    return p;
}

void ExpectOrigins(const RecordingSink& sink, const std::vector<shx_test::Point>& want) {
    const auto got = Origins(sink);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-5f) << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-5f) << i;
    }
}

TEST(TextType, GlyphsComeFromThePrimaryThenTheBigFontThenTheDefault) {
    TextType& t = Style();
    ASSERT_NE(t.PrimaryFont(), nullptr);
    ASSERT_NE(t.BigFont(), nullptr);
    const wchar_t a = L'A', zhong = 0x4E2D, none = 0x5000;
    EXPECT_EQ(t.FindGlyph(&a)->Font(), t.PrimaryFont());
    EXPECT_EQ(t.FindGlyph(&zhong)->Font(), t.BigFont());
    EXPECT_EQ(t.FindGlyph(&none), &sys::DefaultShxGlyph);
    EXPECT_NEAR(t.CharAdvance(&none, 10), 7.2, 1e-5);
    EXPECT_NEAR(t.CharAdvance(&zhong, 10), 50, 1e-5);

    TextType empty; // both fonts missing: every character is the default glyph
    EXPECT_EQ(empty.FindGlyph(&a), &sys::DefaultShxGlyph);
    EXPECT_NEAR(empty.MeasureText(L"AB", 10, 1, false), 14.4, 1e-5);
}

TEST(TextType, PercentCodes) {
    TextType& t = Style();
    struct {
        const wchar_t* text;
        bool codes;
        std::vector<shx_test::Point> origins;
    } const cases[] = {
        // Only one digit after the two percent signs: four ordinary characters.
        {L"A%%1", true, {{0, 0}, {2, 0}, {3, 0}, {4, 0}}},
        // Three digits make one character (123); the fourth is a character of its own.
        {L"%%1234", true, {{0, 0}, {4, 0}}},
        // Two digits: the character 49, the digit 1.
        {L"%%49A", true, {{0, 0}, {1, 0}}},
        {L"%%14", false, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {L"%A%", true, {{0, 0}, {1, 0}, {3, 0}}},
    };
    for (const auto& c : cases) {
        RecordingSink sink;
        t.DrawText(&sink, c.text, 1, 0, 1, c.codes);
        SCOPED_TRACE(testing::Message() << std::wstring(c.text).size() << " units, codes " << c.codes);
        ExpectOrigins(sink, c.origins);
    }
}

TEST(TextType, HorizontalAndVerticalAlignment) {
    TextType& t = Style();
    struct {
        unsigned alignment;
        float x0, y0;
    } const cases[] = {
        {0, 0, 0}, {1, -2.5f, 0}, {2, -5, 0}, {3, 0, 0}, {4, 0, -1}, {8, 0, -2}, {12, 0, 0}, {9, -2.5f, -2},
    };
    for (const auto& c : cases) {
        RecordingSink sink;
        t.DrawText(&sink, L"AB", 2, c.alignment, 0.5f, false);
        // Height 2 and width factor 0.5: A advances 2 * 2 * 0.5 = 2.
        ExpectOrigins(sink, {{c.x0, c.y0}, {c.x0 + 2, c.y0}});
    }
}

TEST(TextType, CentredTextPutsTheMiddleOfTheAdvancesOnZero) {
    RecordingSink sink;
    Style().DrawText(&sink, L"AB", 1, 1, 1, false);
    ExpectOrigins(sink, {{-2.5f, 0}, {-0.5f, 0}});
}

TEST(TextType, DrawTextKeepsCrLfOnOneLine) {
    RecordingSink sink;
    Style().DrawText(&sink, L"A\r\nB", 1, 0, 1, false);
    ExpectOrigins(sink, {{0, 0}, {2, 0}});
    EXPECT_NEAR(Style().MeasureText(L"A\r\nB", 1, 1, false), 5, 1e-9);
}

TEST(TextType, DrawTextLinesPlacesLinesOnePitchApart) {
    struct {
        unsigned alignment;
        float yA, yB;
    } const cases[] = {{0, 5, 0}, {8, -5, -10}, {4, 0, -5}};
    for (const auto& c : cases) {
        RecordingSink sink;
        Style().DrawTextLines(&sink, L"A\nB", 1, c.alignment, 1, 5, false);
        ExpectOrigins(sink, {{0, c.yA}, {0, c.yB}});
    }
    // Each line is aligned by its own width.
    RecordingSink sink;
    Style().DrawTextLines(&sink, L"AB\r\nA", 1, 2, 1, 5, false);
    ExpectOrigins(sink, {{-5, 5}, {-3, 5}, {-2, 0}});
    // A text ending in LF has an empty last line.
    RecordingSink trailing;
    Style().DrawTextLines(&trailing, L"A\n", 1, 0, 1, 5, false);
    ExpectOrigins(trailing, {{0, 5}});
}

TEST(TextType, MeasureTextLines) {
    int lines = -1;
    EXPECT_NEAR(Style().MeasureTextLines(L"AB\nA", 1, 1, false, lines), 5, 1e-9);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(Style().MeasureTextLines(L"", 1, 1, false, lines), 0);
    EXPECT_EQ(lines, 1);
    EXPECT_NEAR(Style().MeasureTextLines(L"A\nAB\r\n", 2, 0.5f, false, lines), 5, 1e-9);
    EXPECT_EQ(lines, 3);
    lines = 42;
    EXPECT_EQ(Style().MeasureTextLines(nullptr, 1, 1, false, lines), 0);
    EXPECT_EQ(lines, 42);
}

TEST(TextType, NullTextsDoNothing) {
    RecordingSink sink;
    EXPECT_EQ(Style().MeasureText(nullptr, 1, 1, true), 0);
    Style().DrawText(&sink, nullptr, 1, 0, 1, true);
    Style().DrawTextLines(&sink, nullptr, 1, 0, 1, 5, true);
    EXPECT_TRUE(sink.strokes.empty());
    EXPECT_EQ(Style().CharAdvance(nullptr, 1), 0);
}

TEST(TextType, AtMost65536UnitsAreLookedAt) {
    const std::wstring text(70000, L'A');
    EXPECT_NEAR(Style().MeasureText(text.c_str(), 1, 1, false), 65536 * 2.0, 1e-6);
    // A percent code that would reach past the limit is not one.
    std::wstring edge(65534, L'1');
    edge += L"%%12";
    EXPECT_NEAR(Style().MeasureText(edge.c_str(), 1, 1, true), 65536.0, 1e-6);
}

// A glyph that raises the error of code 15 keeps what it drew, counts as 0 wide, and the
// text goes on.
TEST(TextType, AFailingGlyphDoesNotStopTheText) {
    RecordingSink sink;
    Style().DrawText(&sink, L"ACB", 1, 1, 1, false);
    EXPECT_FALSE(sink.unbalanced);
    EXPECT_FALSE(sink.open);
    ASSERT_EQ(sink.strokes.size(), 3u);
    // Width 2 + 0 + 3, centred: A at -2.5, C at -0.5 (its stroke up and across, then
    // the error), B at -0.5.
    EXPECT_NEAR(sink.strokes[0].front().x, -2.5f, 1e-5f);
    EXPECT_NEAR(sink.strokes[1].front().x, -0.5f, 1e-5f);
    EXPECT_EQ(sink.strokes[1].size(), 3u);
    EXPECT_NEAR(sink.strokes[2].front().x, -0.5f, 1e-5f);
    EXPECT_NEAR(Style().MeasureText(L"C", 1, 1, false), 0, 1e-9);
    const wchar_t c = L'C';
    EXPECT_EQ(Style().CharAdvance(&c, 3), 0);
}

TEST(TextType, PluginsUseTheStyleThroughItsInterface) {
    TextTypeInterface& face = Style();
    RecordingSink sink;
    face.DrawText(&sink, L"AB", 1, 0, 1, false);
    ExpectOrigins(sink, {{0, 0}, {2, 0}});
    const wchar_t b = L'B';
    EXPECT_NEAR(face.CharAdvance(&b, 2), 6, 1e-6);
    // The host's style starts without fonts.
    EXPECT_EQ(GlobalTextType.FindGlyph(&b), &sys::DefaultShxGlyph);
}

} // namespace
