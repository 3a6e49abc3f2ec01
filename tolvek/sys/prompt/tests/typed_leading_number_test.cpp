// The numbers at the start of a typed text: the decimal of the C library's conversion to
// double (no number, infinity and NaN giving 0), the whole number of its conversion to long
// (held at the 64-bit range's ends, or the 32-bit ones), the ideographic space of a Chinese
// input method read as a blank, and the cuts of a decimal to a whole number.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "tolvek/sys/prompt/typed_leading_number.h"

namespace {

TEST(TypedLeadingNumber, Decimals) {
    const std::pair<const wchar_t*, double> cases[] = {
        {L"90", 90.0},     {L" 12.75mm", 12.75}, {L"-2.9", -2.9}, {L"+.5", 0.5},
        {L"1e3x", 1000.0}, {L"0x10", 16.0},      {L"abc", 0.0},   {L"", 0.0},
        {L"300,400", 300}, {L"1e999", 0.0},      {L"-inf", 0.0},  {L"nan", 0.0},
        {L"\uFF11\uFF12", 0.0}, // full-width digits are no number to the conversion
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(sys::ReadTypedDecimal(text), value) << std::wstring(text).size();
}

TEST(TypedLeadingNumber, WholeNumbers) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    const std::pair<const wchar_t*, std::int64_t> cases[] = {
        {L"450", 450},         {L"  -300", -300},      {L"+7", 7},
        {L"12.9", 12},         {L"3根", 3},             {L"abc", 0},
        {L"", 0},              {L"- 5", 0},             {L"\t\n42", 42},
        {L"2147483648", 2147483648LL},
        {L"99999999999999999999999", kMax},
        {L"-99999999999999999999999", kMin},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(sys::ReadTypedLeadingInteger(text), value) << std::wstring(text).size();
}

TEST(TypedLeadingNumber, WholeNumbersHeldToThe32BitRange) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // The plain reading, the reading of an input method's text, and whether a number begins it.
    const struct {
        const wchar_t* text;
        std::int32_t plain;
        std::int32_t ime;
        bool number;
    } cases[] = {
        {L"12abc", 12, 12, true},
        {L"-3", -3, -3, true},
        {L"abc", 0, 0, false},
        {L"2.9", 2, 2, true},
        {L"  +40mm", 40, 40, true},
        {L"\u300050", 0, 50, true}, // the ideographic space is a blank only to the input method's reading
        {L"\u3000\u3000-7", 0, -7, true},
        {L"", 0, 0, false},
        {L"- 5", 0, 0, false},
        {L".5", 0, 0, false},
        {L"2147483647", kMax, kMax, true},
        {L"2147483648", kMax, kMax, true},
        {L"-2147483649", kMin, kMin, true},
        {L"99999999999", kMax, kMax, true},
        {L"-99999999999", kMin, kMin, true},
        {L"99999999999999999999999", kMax, kMax, true},
        {L"\uFF11\uFF12", 0, 0, false}, // full-width digits are no digits to the C library
        {L"1000,2000", 1000, 1000, true},
    };
    for (const auto& c : cases) {
        const std::wstring text(c.text);
        EXPECT_EQ(sys::ReadTypedLeadingInt32(std::wstring_view(text)), c.plain) << text.size();
        EXPECT_EQ(sys::ReadTypedLeadingInt32(c.text), c.plain) << text.size();
        EXPECT_EQ(sys::ReadImeLeadingInt32(text), c.ime) << text.size();
        EXPECT_EQ(sys::BeginsWithNumber(text), c.number) << text.size();
    }
    EXPECT_EQ(sys::ReadTypedLeadingInt32(static_cast<const wchar_t*>(nullptr)), 0);
}

TEST(TypedLeadingNumber, DecimalsOfAnInputMethodsText) {
    const std::pair<const wchar_t*, double> cases[] = {
        {L"3.600m", 3.6}, {L"-0.5(2.5)", -0.5}, {L"1e3", 1000.0},    {L"abc", 0.0},
        {L"inf", 0.0},    {L"1e999", 0.0},      {L"\u30002.5", 2.5}, {L"\u3000\t-.25", -0.25},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(sys::ReadImeDecimal(text), value) << std::wstring(text).size();
    EXPECT_DOUBLE_EQ(sys::ReadTypedDecimal(L"\u30002.5"), 0.0)
        << "the plain reading stops at the ideographic space";
    EXPECT_DOUBLE_EQ(sys::ReadTypedDecimal(static_cast<const wchar_t*>(nullptr)), 0.0);
}

TEST(TypedLeadingNumber, WholeNumbersHeldToAField) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const struct {
        const wchar_t* text;
        std::int32_t low;
        std::int32_t high;
        std::int32_t whole;
    } cases[] = {
        {L"800mm", 0, 5000, 800},    {L"350.9", 0, 5000, 350}, // cut toward zero
        {L"-350.9", -5000, 0, -350},                           // toward zero, not down
        {L"abc", 10, 5000, 10},                                // no number reads 0, then is held to the field
        {L"6000", 0, 5000, 5000},    {L"-1", 0, 5000, 0},
        {L"1e999", 0, 5000, 0},                                  // no finite number reads 0
        {L"nan", -5, 5, 0},          {L"3e9", kMin, kMax, kMax}, // held, not wrapped
        {L"-3e9", kMin, kMax, kMin}, {nullptr, 1, 9, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sys::ReadTypedWhole(c.text, c.low, c.high), c.whole) << c.low << ".." << c.high;
    EXPECT_EQ(sys::ReadTypedWhole(L"2147483647.5"), kMax);
    EXPECT_EQ(sys::ReadTypedWhole(L"-12.7"), -12);
}

TEST(TypedLeadingNumber, CutsToWholeNumbers) {
    const std::pair<double, std::optional<std::int32_t>> int32Cases[] = {
        {350.7, 350},
        {-0.5, 0},
        {-350.7, -350},
        {2147483647.9, 2147483647},
        {-2147483648.9, -2147483647 - 1},
        {2147483648.0, std::nullopt}, // it would wrap
        {-2147483649.0, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const auto& [value, whole] : int32Cases)
        EXPECT_EQ(sys::CutToInt32(value), whole) << value;
    // 2.01 * 1000 computes as 2009.9999999999998; the user typed 2010 mm.
    const std::pair<double, std::optional<int>> millimetreCases[] = {
        {2.01, 2010}, {1.001, 1001}, {0.1239, 123}, {-0.0309, -30}, {3000000.0, std::nullopt},
    };
    for (const auto& [metres, millimetres] : millimetreCases)
        EXPECT_EQ(sys::CutToMillimetres(metres), millimetres) << metres;
}

} // namespace
