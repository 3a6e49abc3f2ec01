// The numbers at the start of a typed text: the decimal of the C library's conversion to
// double (no number, infinity and NaN giving 0) and the whole number of its conversion to long
// (held at the 64-bit range's ends).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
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

} // namespace
