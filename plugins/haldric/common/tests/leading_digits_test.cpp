// The digits read from the front of a typed text, with no sign.
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "plugins/haldric/common/leading_digits.h"

namespace haldric {
namespace {

// A sign ends the reading before it starts: "  -3" loses its blanks, stops at the minus and gives
// 0. The largest 64-bit value is reached by plain arithmetic, the twenty nines by being held at
// the limit.
TEST(LeadingDigits, DigitsFromTheFront) {
    const struct {
        const wchar_t* text;
        std::int64_t digits;
    } cases[] = {
        {L"12abc", 12},
        {L"  -3", 0},
        {L"+7mm", 0},
        {L"abc", 0},
        {L"", 0},
        {L"2.9", 2},
        {L"350.7mm", 350},
        {L".5", 0},
        {L"1e3", 1},
        {L"3000,6000", 3000},
        {L"\t\n42", 42},
        {L"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {L"99999999999999999999", std::numeric_limits<std::int64_t>::max()},
        {L"-99999999999999999999", 0},
        {L"1e400", 1},
    };
    // The text is printed with a failure, since the loop shares one line among all rows.
    for (const auto& c : cases)
        EXPECT_EQ(LeadingDigits(c.text), c.digits) << ::testing::PrintToString(std::wstring(c.text));
}

} // namespace
} // namespace haldric
