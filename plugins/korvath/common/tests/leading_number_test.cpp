// The leading-number reads the members' typed texts go through where they read as atoi and _wtof.
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "plugins/korvath/common/leading_number.h"

namespace korvath {
namespace {

TEST(LeadingNumber, ReadsTheFrontOfTheTextAndNothingElse)
{
    struct Case {
        std::wstring text;
        int integer;
        double decimal;
        int whole;
    };
    const Case cases[] = {
        {L"12", 12, 12.0, 12},
        {L"  12abc", 12, 12.0, 12},
        {L"+7", 7, 7.0, 7},
        {L"-3", -3, -3.0, -3},
        {L"350.7", 350, 350.7, 350},
        {L"-350.7", -350, -350.7, -350},
        {L"-0.5", 0, -0.5, 0},
        {L"1e3", 1, 1000.0, 1000},
        {L".5", 0, 0.5, 0},
        {L"abc", 0, 0.0, 0},
        {L"", 0, 0.0, 0},
        {L"-", 0, 0.0, 0},
        {L"C30", 0, 0.0, 0},       // a letter first is no number
        {L"\uFF11\uFF12", 0, 0.0, 0}, // full-width digits are no digits of the C library
        {std::wstring(L"5\0" L"9", 3), 5, 5.0, 5}, // a NUL ends the text
        {L"99999999999", INT_MAX, 99999999999.0, INT_MAX},
        {L"-99999999999", INT_MIN, -99999999999.0, INT_MIN},
        {L"nan", 0, 0.0, 0},
        {L"inf", 0, 0.0, 0},
        {L"1e999", 1, 0.0, 0},
    };
    for (const Case& c : cases) {
        const std::string shown(c.text.begin(), c.text.end());
        EXPECT_EQ(LeadingInt(c.text), c.integer) << shown;
        EXPECT_DOUBLE_EQ(LeadingDouble(c.text), c.decimal) << shown;
        EXPECT_EQ(LeadingWholeNumber(c.text), c.whole) << shown;
    }
}

} // namespace
} // namespace korvath
