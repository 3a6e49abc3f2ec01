// Bar counts and spacings read out of free text, and spacings written back in letters and
// for the rebar-symbol font.
#include <string>

#include <gtest/gtest.h>

#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace {

struct CountCase {
    const wchar_t* text;
    bool found;
    int count, grade, diameter;
    bool parentheses;
    int length;
    int after; // offset of the answered position
};

struct SpacingCase {
    const wchar_t* text;
    bool found;
    int grade, diameter;
    bool half;
    int spacing;
    int length;
    int after;
    const wchar_t* letters; // printed back with letters
};

} // namespace

TEST(RebarCountSpec, ReadsTheFirstCountNotationOfAText) {
    const CountCase cases[] = {
        {L"2C16", true, 2, 3, 16, false, 4, 4},
        {L"(2C16)", true, 2, 3, 16, true, 6, 6},
        {L"2C16)", true, 2, 3, 16, false, 4, 4},
        {L"上部(2C16)通长", true, 2, 3, 16, true, 6, 8},
        {L"6C25", true, 6, 3, 25, false, 4, 4},
        {L"123456C16", true, 23456, 3, 16, false, 8, 9},
        {L"65535C8", true, 65535, 3, 8, false, 7, 7},
        {L"65536C8", true, 5536, 3, 8, false, 6, 7},
        {L"2C16.5", true, 2, 3, 16, false, 6, 6},
        {L"2C16.55", true, 2, 3, 16, false, 4, 4},
        {L"2C160", false, 0, 0, 0, false, 0, 0},
        {L"梁2B12", true, 2, 2, 12, false, 4, 5},
        {L"4%%13225", true, 4, 3, 25, false, 8, 8},
        {L"3\x0084" L"20", true, 3, 3, 20, false, 4, 4},
        {L"02C16", true, 2, 3, 16, false, 4, 5},
        {L"2J16", false, 0, 0, 0, false, 0, 0},
        {L"C16", false, 0, 0, 0, false, 0, 0},
        {L"", false, 0, 0, 0, false, 0, 0},
    };
    for (const CountCase& c : cases) {
        sys::RebarCountSpec spec;
        spec.count = 9; // cleared by every reading
        int length = -1;
        const wchar_t* after = spec.ParsePrefix(c.text, &length);
        SCOPED_TRACE(testing::Message() << "text #" << (&c - cases));
        ASSERT_EQ(after != nullptr, c.found);
        EXPECT_EQ(spec.count, c.count);
        EXPECT_EQ(spec.gradeByte & 0x0F, c.grade);
        EXPECT_EQ((spec.gradeByte & 0x80) != 0, c.parentheses);
        EXPECT_EQ(spec.diameterByte, c.diameter);
        EXPECT_EQ(length, c.length);
        if (c.found) {
            EXPECT_EQ(after - c.text, c.after);
        }
        EXPECT_EQ(spec.Spec().grade, c.grade);
        EXPECT_EQ(spec.Spec().diameter, c.diameter);
    }
    sys::RebarCountSpec spec;
    int length = 7;
    EXPECT_EQ(spec.ParsePrefix(nullptr, &length), nullptr);
    EXPECT_EQ(length, 0);
}

TEST(RebarNotation, DigitRunsHaveTheirLengths) {
    const struct {
        const wchar_t* text;
        int count;    // -1: none
        int spacing;  // -1: none
    } cases[] = {
        {L"1", 1, -1},        {L"12", 12, 12},        {L"123", 123, 123},     {L"1234", 1234, -1},
        {L"12345", 12345, -1}, {L"123456", -1, -1},   {L"65536", -1, -1},     {L"0", -1, -1},
        {L"05", -1, -1},      {L"99@", 99, 99},       {L"x", -1, -1},         {L"", -1, -1},
    };
    for (const auto& c : cases) {
        int count = -1;
        unsigned spacing = 0;
        const bool countFound = sys::ParseCountDigits(c.text, &count) != nullptr;
        const bool spacingFound = sys::ParseSpacingDigits(c.text, &spacing) != nullptr;
        EXPECT_EQ(countFound ? count : -1, c.count) << static_cast<const void*>(c.text);
        EXPECT_EQ(spacingFound ? static_cast<int>(spacing) : -1, c.spacing) << static_cast<const void*>(c.text);
    }
}

TEST(RebarSpacingSpec, ReadsTheFirstSpacingNotationOfAText) {
    const SpacingCase cases[] = {
        {L"C16@200", true, 3, 16, false, 200, 7, 7, L"C16@200"},
        {L"C16-200", true, 3, 16, false, 200, 7, 7, L"C16@200"},
        {L"c16@200", true, 3, 16, false, 200, 7, 7, L"C16@200"},
        {L"C16.5@200", true, 3, 16, true, 200, 9, 9, L"C16.5@200"},
        {L"C12@10", true, 3, 12, false, 10, 6, 6, L"C12@10"},
        {L"C12@1", false, 0, 0, false, 0, 0, 0, L""},
        {L"C12@1000", false, 0, 0, false, 0, 0, 0, L""},
        {L"C12@050", false, 0, 0, false, 0, 0, 0, L""},
        {L"C8@100/200", true, 3, 8, false, 100, 6, 6, L"C8@100"},
        {L"%%1328@200", true, 3, 8, false, 200, 10, 10, L"C8@200"},
        {L"J8@200", false, 0, 0, false, 0, 0, 0, L""},
        {L"箍筋A8@150(2)", true, 1, 8, false, 150, 6, 8, L"A8@150"},
        {L"\x0085" L"10@100", true, 4, 10, false, 100, 7, 7, L"D10@100"},
        {L"C8 @200", false, 0, 0, false, 0, 0, 0, L""},
        {L"C123@200", false, 0, 0, false, 0, 0, 0, L""},
        {L"JC8@200", true, 3, 8, false, 200, 6, 7, L"C8@200"},
    };
    for (const SpacingCase& c : cases) {
        sys::RebarSpacingSpec spec;
        spec.word = 0x1234; // cleared by every reading
        int length = -1;
        const wchar_t* after = spec.ParsePrefix(c.text, &length);
        SCOPED_TRACE(testing::Message() << "text #" << (&c - cases));
        ASSERT_EQ(after != nullptr, c.found);
        EXPECT_EQ(spec.Spec().grade, c.grade);
        EXPECT_EQ(spec.Spec().DiameterInt(), c.diameter);
        EXPECT_EQ((spec.diameterByte & 0x80) != 0, c.half);
        EXPECT_EQ(spec.Spacing(), c.spacing);
        EXPECT_EQ(length, c.length);
        if (c.found) {
            EXPECT_EQ(after - c.text, c.after);
        }
        EXPECT_EQ(spec.IsValid(), c.found);
        wchar_t printed[sys::RebarSpacingSpec::kFormatCapacity] = {};
        spec.Format(printed, true);
        EXPECT_STREQ(printed, c.letters);
        if (c.found) {
            EXPECT_EQ(spec.Parse(c.text), after);
        }
    }
}

TEST(RebarSpacingSpec, FormatsInLettersOrForTheSymbolFont) {
    const struct {
        int grade, diameter; // diameter byte as stored
        unsigned spacing;
        const wchar_t* letters;
        const wchar_t* symbols;
    } cases[] = {
        {3, 8, 200, L"C8@200", L"\x0084" L"8@200"},
        {3, 8, 0, L"C8", L"\x0084" L"8"},
        {1, 0x80 | 12, 150, L"A12.5@150", L"\x0082" L"12.5@150"},
        {10, 32, 4095, L"J32@4095", L"\x008B" L"32@4095"},
        {3, 8, 0x1064, L"C8@100", L"\x0084" L"8@100"},     // only the low 12 bits are kept
        {3, 0x80, 200, L"", L""},                          // the half bit alone: empty
        {0, 8, 200, L"-", L"-"},                           // no grade: nothing written
        {11, 8, 200, L"-", L"-"},
        {3, 0, 200, L"-", L"-"},
    };
    for (const auto& c : cases) {
        sys::RebarSpacingSpec spec;
        spec.Set(sys::GradeDiameter(c.grade, c.diameter), c.spacing);
        spec.word = static_cast<std::uint16_t>((c.grade << 12) | (c.spacing & 0xFFF)); // grades above 10 too
        for (const bool letters : {true, false}) {
            wchar_t printed[sys::RebarSpacingSpec::kFormatCapacity] = {L'-', 0};
            const int n = spec.Format(printed, letters);
            const std::wstring expected = letters ? c.letters : c.symbols;
            EXPECT_EQ(std::wstring(printed), expected) << c.grade << " " << c.diameter << " " << letters;
            EXPECT_EQ(n, expected == L"-" ? 0 : static_cast<int>(expected.size()));
        }
    }
}
