// Numbers read from the front of a typed text as the C library reads them, and the words of a
// refusal of what a field cannot hold.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "plugins/mirvale/common/leading_number.h"

namespace mirvale {
namespace {

TEST(LeadingNumber, DecimalsFromTheFront) {
    const struct {
        const wchar_t* text;
        double decimal;
    } cases[] = {
        {L"12abc", 12},
        {L"  -3", -3},
        {L"+7mm", 7},
        {L"abc", 0},
        {L"", 0},
        {L"2.9", 2.9},
        {L"350.7mm", 350.7},
        {L".5", 0.5},
        {L"1e3", 1000},
        {L"3000,6000", 3000},
        {L"99999999999999999999", 1e20},
        {L"-99999999999999999999", -1e20},
        {L"1e400", INFINITY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.text)));
        EXPECT_DOUBLE_EQ(LeadingDecimal(c.text), c.decimal);
    }
}

// The number read is named when the text begins with one; a text that does not, or a number
// the rule reads whole, as typed.
TEST(LeadingNumber, ARefusalNamesTheNumberReadOrTheText) {
    const ui::NumberField height{L"高度", 1.0, 2147483647.0, 0, L"mm"};
    EXPECT_EQ(RefusalText(height, L"abc", 0), L"高度 “abc” 不是数，请输入 1～2147483647 之间的数");
    EXPECT_EQ(RefusalText(height, L"-50abc", -50), L"高度 -50 不在 1～2147483647 之间，请重新输入");
    EXPECT_EQ(RefusalText(height, L"0.5", 0), L"高度 0.5 不在 1～2147483647 之间，请重新输入");
    EXPECT_EQ(RefusalText(height, L"3000000000", 3e9), L"高度 3000000000 不在 1～2147483647 之间，请重新输入");
    EXPECT_EQ(RefusalText(height, L"1e10", 1e10), L"高度 10000000000 不在 1～2147483647 之间，请重新输入");
    EXPECT_EQ(RefusalText(height, L"1e400", INFINITY), L"高度 “1e400” 不是数，请输入 1～2147483647 之间的数");
}

} // namespace
} // namespace mirvale
