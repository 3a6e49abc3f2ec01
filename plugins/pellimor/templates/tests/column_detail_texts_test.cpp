// The texts of a column detail's fields.
#include <gtest/gtest.h>

#include <climits>

#include "plugins/pellimor/templates/column_detail_texts.h"

namespace pellimor {
namespace {

TEST(ColumnDetailTexts, ElevationsInMetresWithThreeDecimalsOrTheEndsWord) {
    const struct Case {
        std::int32_t millimetres;
        const wchar_t* text;
    } cases[] = {
        {3000, L"3.000"},
        {-450, L"-0.450"},
        {1, L"0.001"},
        {0, L"0.000"},
        {INT_MIN + 1, L"-2147483.647"}, // the older writers' foundation is only a number here
        {INT_MAX - 1, L"2147483.646"},
        {INT_MIN, L"基础"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DetailElevationText(c.millimetres, INT_MIN, L"基础"), c.text) << c.millimetres;
    EXPECT_EQ(DetailElevationText(INT_MAX, INT_MAX, L"顶"), L"顶");
}

TEST(ColumnDetailTexts, TheFiveColumnTypesAndNothingBeyond) {
    const wchar_t* const names[] = {L"无", L"构造柱(二次)", L"构造柱(一次)", L"框架柱", L"暗柱"};
    for (std::uint8_t type = 0; type < 5; ++type) EXPECT_EQ(ColumnTypeName(type), names[type]);
    EXPECT_EQ(ColumnTypeName(5), L"");
    EXPECT_EQ(ColumnTypeName(255), L"");
}

TEST(ColumnDetailTexts, TheListKeyJoinsNameAndRangeWithAFullWidthTilde) {
    EXPECT_EQ(DetailKeyText(L"KZ1", L"基础", L"3.000"), L"KZ1 基础\xFF5E" L"3.000");
}

} // namespace
} // namespace pellimor
