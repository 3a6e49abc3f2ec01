// Bar specifications: finding one in free text, printing both forms, and printing back
// what was parsed.
#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <iterator>
#include <memory>
#include <string>

#include "tolvek/sys/entity/grade_diameter.h"

namespace {

using sys::GradeDiameter;

constexpr std::uint8_t kHalf = GradeDiameter::kHalfBit;

// The text in a heap block of exactly its length plus the terminator, so that a parser
// that reads past the terminator is caught by the address sanitizer.
std::unique_ptr<wchar_t[]> Exact(const std::wstring& s) {
    auto block = std::make_unique<wchar_t[]>(s.size() + 1);
    std::wmemcpy(block.get(), s.c_str(), s.size() + 1);
    return block;
}

struct ParseCase {
    std::wstring text;
    int grade;     // 0: no specification found
    int diameter;  // the whole diameter byte
    int count;     // characters from the grade to the end of the diameter
    int endOffset; // where parsing stopped, from the start of the text
};

TEST(GradeDiameterParse, FindsTheFirstSpecification) {
    const std::wstring phi = L"\u03A6";
    const ParseCase cases[] = {
        {L"C25", 3, 25, 3, 3},
        {phi + L"%%13225", 3, 25, 7, 8},
        {L"%%13025", 1, 25, 7, 7},
        {L"%%13925", 10, 25, 7, 7},
        {std::wstring(1, wchar_t(132)) + L"25", 3, 25, 3, 3},
        {std::wstring(1, wchar_t(139)) + L"8", 10, 8, 2, 2},
        {L"A8.5", 1, 8 | kHalf, 4, 4},
        {L"A8.9", 1, 8 | kHalf, 4, 4},
        {L"A8.4", 1, 8, 4, 4},
        {L"A8.0", 1, 8, 4, 4},
        {L"A8.55", 1, 8, 2, 2},
        {L"A8.", 1, 8, 2, 2},
        {L"A8.x", 1, 8, 2, 2},
        {L"C1.5", 3, 1 | kHalf, 4, 4},
        {L"xA#B12", 2, 12, 3, 6},
        {L"AB12", 2, 12, 3, 4},
        {L"2C16", 3, 16, 3, 4},
        {L"C8@200", 3, 8, 2, 2},
        {L"C8/10@200", 3, 8, 2, 2},
        {L"4c12", 3, 12, 3, 4},
        {L"i99", 9, 99, 3, 3},
        {L"C25 C12", 3, 25, 3, 3},
        // Malformed: nothing is found.
        {L"A100", 0, 0, 0, -1},
        {L"A0", 0, 0, 0, -1},
        {L"A05", 0, 0, 0, -1},
        {L"C255", 0, 0, 0, -1},
        {L"", 0, 0, 0, -1},
        {L"C", 0, 0, 0, -1},
        {L"K25", 0, 0, 0, -1},
        {L"%%1", 0, 0, 0, -1},
        {L"%%13", 0, 0, 0, -1},
        {L"%%13x25", 0, 0, 0, -1},
        {L"%%14025", 0, 0, 0, -1},
        {L"%13225", 0, 0, 0, -1},
        {std::wstring(1, wchar_t(129)) + L"25", 0, 0, 0, -1},
        {std::wstring(1, wchar_t(140)) + L"25", 0, 0, 0, -1},
        // Grade 10 prints as 'J' but the letter form of the parser stops at 'I'.
        {L"J25", 0, 0, 0, -1},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(testing::Message() << "case " << i);
        const auto text = Exact(c.text);
        GradeDiameter value(5, 5);
        int count = -1;
        const wchar_t* end = GradeDiameter::ParsePrefix(text.get(), &value, &count);
        EXPECT_EQ(value.grade, c.grade);
        EXPECT_EQ(value.diameter, c.diameter);
        EXPECT_EQ(count, c.count);
        if (c.endOffset < 0)
            EXPECT_EQ(end, nullptr);
        else
            EXPECT_EQ(end, text.get() + c.endOffset);

        GradeDiameter parsed(5, 5);
        EXPECT_EQ(parsed.Parse(text.get()), end);
        EXPECT_EQ(parsed.grade, value.grade);
        const GradeDiameter fromText = GradeDiameter::FromText(text.get());
        EXPECT_EQ(fromText.diameter, value.diameter);
    }
}

TEST(GradeDiameterParse, NullText) {
    GradeDiameter value(3, 25);
    int count = 9;
    EXPECT_EQ(GradeDiameter::ParsePrefix(nullptr, &value, &count), nullptr);
    EXPECT_EQ(value.grade, 0);
    EXPECT_EQ(value.diameter, 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(sys::ParseBarGrade(nullptr, nullptr), nullptr);
    EXPECT_EQ(sys::ParseBarDiameter(nullptr, nullptr, nullptr), nullptr);
}

TEST(GradeDiameterParse, DiameterAlone) {
    const struct {
        const wchar_t* text;
        int diameter;
        bool half;
        int endOffset;
    } cases[] = {
        {L"8", 8, false, 1},   {L"12", 12, false, 2},  {L"12.75", 12, false, 2}, {L"12.7", 12, true, 4},
        {L"05", 0, false, -1}, {L"123", 0, false, -1}, {L".5", 0, false, -1},    {L"", 0, false, -1},
    };
    for (const auto& c : cases) {
        int d = 0;
        bool half = false;
        const wchar_t* end = sys::ParseBarDiameter(c.text, &d, &half);
        if (c.endOffset < 0) {
            EXPECT_EQ(end, nullptr) << c.text;
            continue;
        }
        EXPECT_EQ(end, c.text + c.endOffset) << c.text;
        EXPECT_EQ(d, c.diameter) << c.text;
        EXPECT_EQ(half, c.half) << c.text;
    }
}

TEST(GradeDiameterFormat, LetterAndSymbolForms) {
    const struct {
        int grade;
        int diameter;
        bool asLetter;
        std::wstring text; // "(untouched)": nothing written
        int length;
    } cases[] = {
        {3, 25 | kHalf, true, L"C25.5", 5},
        {3, 25 | kHalf, false, std::wstring(1, wchar_t(132)) + L"25.5", 5},
        {3, 25, true, L"C25", 3},
        {1, 8, true, L"A8", 2},
        {10, 25, true, L"J25", 3},
        {10, 25, false, std::wstring(1, wchar_t(139)) + L"25", 3},
        {1, 127 | kHalf, true, L"A127.5", 6},
        {3, 0x80, true, L"", 0},
        {0, 25, true, L"(untouched)", 0},
        {11, 25, true, L"(untouched)", 0},
        {3, 0, true, L"(untouched)", 0},
    };
    for (const auto& c : cases) {
        GradeDiameter v;
        v.grade = static_cast<std::uint8_t>(c.grade);
        v.diameter = static_cast<std::uint8_t>(c.diameter);
        wchar_t out[GradeDiameter::kFormatCapacity];
        std::wmemcpy(out, L"(untouched)", 6);
        out[6] = L'\0';
        EXPECT_EQ(v.Format(out, c.asLetter), c.length) << c.grade << "/" << c.diameter;
        const std::wstring expected = c.text == L"(untouched)" ? std::wstring(L"(untou") : c.text;
        EXPECT_EQ(std::wstring(out), expected) << c.grade << "/" << c.diameter;
    }
}

TEST(GradeDiameterFormat, DiameterWriter) {
    const struct {
        int diameter;
        const wchar_t* text;
        int length;
    } cases[] = {{25, L"25", 2}, {8 | kHalf, L"8.5", 3}, {127 | kHalf, L"127.5", 5}, {1, L"1", 1}};
    for (const auto& c : cases) {
        wchar_t out[6] = {};
        EXPECT_EQ(sys::FormatBarDiameter(static_cast<std::uint8_t>(c.diameter), out), c.length);
        EXPECT_STREQ(out, c.text);
    }
    wchar_t untouched[6] = L"xyz";
    EXPECT_EQ(sys::FormatBarDiameter(0, untouched), 0);
    EXPECT_EQ(sys::FormatBarDiameter(kHalf, untouched), 0);
    EXPECT_STREQ(untouched, L"xyz");
}

// Every specification the parser can read prints back into a text that parses to the same
// value, in the letter form (grades 1-9) and in the symbol form and its escape (1-10).
TEST(GradeDiameterFormat, PrintedTextParsesBack) {
    for (int grade = 1; grade <= 10; ++grade) {
        for (int d = 1; d <= 99; ++d) {
            for (const bool half : {false, true}) {
                GradeDiameter v;
                v.grade = static_cast<std::uint8_t>(grade);
                v.diameter = static_cast<std::uint8_t>(d | (half ? kHalf : 0));
                ASSERT_TRUE(v.IsValid());

                wchar_t symbol[GradeDiameter::kFormatCapacity];
                const int n = v.Format(symbol, false);
                int count = 0;
                GradeDiameter back;
                ASSERT_NE(GradeDiameter::ParsePrefix(symbol, &back, &count), nullptr);
                EXPECT_EQ(back.grade, v.grade);
                EXPECT_EQ(back.diameter, v.diameter);
                EXPECT_EQ(count, n);

                const std::wstring escaped = L"%%" + std::to_wstring(129 + grade) + (symbol + 1);
                back = GradeDiameter::FromText(escaped.c_str());
                EXPECT_EQ(back.grade, v.grade);
                EXPECT_EQ(back.diameter, v.diameter);

                if (grade <= 9) {
                    wchar_t letter[GradeDiameter::kFormatCapacity];
                    v.Format(letter, true);
                    back = GradeDiameter::FromText(letter);
                    EXPECT_EQ(back.grade, v.grade);
                    EXPECT_EQ(back.diameter, v.diameter);
                }
            }
        }
    }
}

TEST(GradeDiameter, ConstructorAndValues) {
    const struct {
        int grade;
        int diameter;
        int storedGrade;
        int storedDiameter;
    } cases[] = {
        {'J', 25, 10, 25},
        {'c', 12, 3, 12},
        {'A', 8, 1, 8},
        {'Z', 8, 26, 8},
        {5, 8, 5, 8},
        {12, 8, 1, 8},
        {10, 8, 1, 8},
        {0, 8, 1, 8},
        {-3, 8, 1, 8},
        {3, 0x119, 3, 0x19},
        {3, 8 | kHalf, 3, 8 | kHalf},
    };
    for (const auto& c : cases) {
        const GradeDiameter v(c.grade, c.diameter);
        EXPECT_EQ(v.grade, c.storedGrade) << c.grade;
        EXPECT_EQ(v.diameter, c.storedDiameter) << c.diameter;
    }

    const GradeDiameter half(3, 8 | kHalf);
    EXPECT_EQ(half.DiameterInt(), 8);
    EXPECT_FLOAT_EQ(half.Diameter(), 8.5f);
    EXPECT_TRUE(half.IsValid());
    EXPECT_FALSE(GradeDiameter('Z', 8).IsValid());
    EXPECT_FALSE(GradeDiameter(3, kHalf).IsValid());
    GradeDiameter cleared(3, 8);
    cleared.Clear();
    EXPECT_EQ(cleared.grade, 0);
    EXPECT_EQ(cleared.diameter, 0);
    EXPECT_FALSE(cleared.IsValid());
}

} // namespace
