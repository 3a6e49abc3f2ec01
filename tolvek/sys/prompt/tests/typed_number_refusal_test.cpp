// The words of a refusal of what a field cannot hold, and the decimal read as the conversion
// gives it, infinity kept, that such a field refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/prompt/typed_number_refusal.h"

namespace {

TEST(TypedNumberRefusal, DecimalsAsConverted) {
    const std::pair<const wchar_t*, double> cases[] = {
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
        {L"-1e400", -INFINITY},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(text)));
        EXPECT_DOUBLE_EQ(sys::ReadTypedDecimalAsConverted(text), value);
    }
    EXPECT_TRUE(std::isnan(sys::ReadTypedDecimalAsConverted(L"nan")));
}

// The number read is named when the text begins with one; a text that does not, or a number
// the rule reads whole, as typed.
TEST(TypedNumberRefusal, ARefusalNamesTheNumberReadOrTheText) {
    const ui::NumberField height{L"高度", 1.0, 2147483647.0, 0, L"mm"};
    const struct {
        const wchar_t* typed;
        double value;
        const wchar_t* refusal;
    } cases[] = {
        {L"abc", 0, L"高度 “abc” 不是数，请输入 1～2147483647 之间的数"},
        {L"-50abc", -50, L"高度 -50 不在 1～2147483647 之间，请重新输入"},
        {L"0.5", 0, L"高度 0.5 不在 1～2147483647 之间，请重新输入"},
        {L"3000000000", 3e9, L"高度 3000000000 不在 1～2147483647 之间，请重新输入"},
        {L"1e10", 1e10, L"高度 10000000000 不在 1～2147483647 之间，请重新输入"},
        {L"1e400", INFINITY, L"高度 “1e400” 不是数，请输入 1～2147483647 之间的数"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sys::TypedNumberRefusal(height, c.typed, c.value), c.refusal)
            << ::testing::PrintToString(std::wstring(c.typed));
}

} // namespace
