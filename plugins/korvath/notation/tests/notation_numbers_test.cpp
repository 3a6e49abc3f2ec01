/*
 * Checks the number helpers of the notation: conditions, integers, lists, elevation texts and
 * automatic names. Several of them change their argument in place, so the cases look at what is
 * left behind as well as at what is returned. Unusable input has a fixed answer, in several cases
 * INT_MAX.
 */
#include "plugins/korvath/notation/notation_numbers.h"

#include <climits>

#include <gtest/gtest.h>

namespace korvath::notation {
namespace {

TEST(NotationNumbers, ConditionsAndIntegers)
{
    const struct {
        const wchar_t* in;
        const wchar_t* out;
    } conditions[] = {{L"大于等于300", L"\u2265300"}, {L"小于200", L"<200"}, {L"><5", L"\u22605"},
                      {L"不等于３", L"\u22603"}, {L"加上5减去2", L"+5-2"}};
    for (const auto& c : conditions) {
        std::wstring text = c.in;
        NormalizeConditionText(text);
        EXPECT_EQ(text, c.out);
    }
    // The margin is the distance from the value to the bound, 300 - 250 = 50, and 0 on an included
    // bound. INT_MAX stands for a condition that does not hold or has no operator.
    EXPECT_EQ(ConditionMargin(250, L"<300"), 50);
    EXPECT_EQ(ConditionMargin(250, L"<=250"), 0);
    EXPECT_EQ(ConditionMargin(250, L">300"), INT_MAX);
    EXPECT_EQ(ConditionMargin(250, L"\u2265200"), 50);
    EXPECT_EQ(ConditionMargin(250, L"?"), INT_MAX);

    // The bound after the operator is read as a decimal at the start of the rest, as the C
    // library reads one (blanks, a sign, a point, an exponent), and cut to a whole number.
    const struct {
        int value;
        const wchar_t* condition;
        int margin;
    } bounds[] = {
        {250, L"< 300", 50},        // a blank before the bound
        {250, L"<+300", 50},        // a sign
        {250, L">=2.5e2", 0},       // 250 written with an exponent
        {250, L">249.9", 1},        // 249.9 cut to 249
        {-3, L"<-2.5", 1},          // -2.5 cut to -2: -3 < -2 by 1
        {250, L"<abc", INT_MAX},    // no number: 0, and 250 is not below it
        {0, L"=abc", 0},            // ... and 0 equals it
        {250, L"\u2264 300", 50},
    };
    for (std::size_t k = 0; k < std::size(bounds); ++k) {
        const auto& b = bounds[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(ConditionMargin(b.value, b.condition), b.margin);
    }

    EXPECT_EQ(IntToText(0), L"");
    EXPECT_EQ(IntToText(-45), L"-45");
    // The magnitude of INT64_MIN does not fit a signed 64-bit integer, so negating it first would
    // overflow.
    EXPECT_EQ(IntToText(INT64_MIN), L"-9223372036854775808");

    int v = 0;
    EXPECT_EQ(ParseIntPrefix(L"-+12x", &v), 4);
    EXPECT_EQ(v, -12);
    int big = 0;
    ParseIntPrefix(std::wstring(40, L'9'), &big);
    EXPECT_EQ(big, INT_MAX);
    int s = 0;
    EXPECT_TRUE(ParseSignedInt(L"ab-7", &s));
    EXPECT_EQ(s, -7);

    int pairs[6] = {};
    ASSERT_EQ(ParseIntPairList(L"1000*2,500*3", pairs, 3), 2);
    EXPECT_EQ(pairs[0], 1000);
    EXPECT_EQ(pairs[1], 2);
    EXPECT_EQ(pairs[2], 500);
    EXPECT_EQ(pairs[3], 3);
    // A star with no digits behind it gives 0 as the second number, and the pair after the comma
    // still counts.
    ASSERT_EQ(ParseIntPairList(L"1000*-,3", pairs, 3), 2);
    EXPECT_EQ(pairs[1], 0);
    EXPECT_EQ(pairs[2], 3);
    // The second star is skipped and the digits around it join: 3 and 4 make 34.
    ASSERT_EQ(ParseIntPairList(L"12*3*4", pairs, 3), 1);
    EXPECT_EQ(pairs[1], 34);
    EXPECT_EQ(ParseIntPairList(L"1*1,2*2,3*3,4*4", pairs, 3), 3);

    int list[2] = {};
    EXPECT_EQ(ParseIntList(L"a12b3c4", list, 2), 2);
    EXPECT_EQ(list[1], 3);
    int metres[3] = {};
    ASSERT_EQ(ParseMetreList(L"3,-0.1 12", metres, 3), 3);
    EXPECT_EQ(metres[0], 3000);
    EXPECT_EQ(metres[1], -100);
    EXPECT_EQ(metres[2], 12);
}

TEST(NotationNumbers, TopElevationText)
{
    // The floor is at 3600. When the typed offset equals the stored one, the level in brackets
    // decides: 3400 - 3600 = -200. When it differs, as -50 against -100, the offset wins and the
    // bracket is ignored.
    const struct {
        const wchar_t* text;
        int stored;
        int expected;
    } cases[] = {
        {L"-0.100(3.400)", -100, -200}, {L"-0.050(3.400)", -100, -50}, {L"abc", -100, INT_MAX},
        {L"随层", 0, 0},                {L"随层", -100, 0},            {L"随层(3.600)", 0, 0},
        {L"", 50, 0},                   {L"-0.100(", -100, -100},
    };
    for (const auto& c : cases) {
        int stored = c.stored;
        ParseTopElevationText(c.text, &stored, 3600);
        EXPECT_EQ(stored, c.expected);
    }
    int stored = 0;
    ParseTopElevationText(L"随层(3.700)", &stored, 3600);
    EXPECT_EQ(stored, 100);
    stored = 0;
    ParseElevationTextEx(L"0(3.600)", &stored, 3600, 1000);
    EXPECT_EQ(stored, 0);
    // A changed level is measured from the last argument: 3700 - 1000 = 2700. The level 3600 above
    // left the offset at 0.
    ParseElevationTextEx(L"0(3.700)", &stored, 3600, 1000);
    EXPECT_EQ(stored, 2700);
}

TEST(NotationNumbers, NextAutoName)
{
    std::wstring pattern = L"KL+";
    std::wstring out;
    EXPECT_EQ(NextAutoName(pattern, out), 1);
    EXPECT_EQ(out, L"KL0");
    EXPECT_EQ(pattern, L"KL1+");
    pattern = L"KL3++a";
    EXPECT_EQ(NextAutoName(pattern, out), 2);
    EXPECT_EQ(out, L"KL3a");
    EXPECT_EQ(pattern, L"KL4++a");
    // The digits before the plus are gathered behind the letters, 1 and 2 giving 12; the question
    // mark stays in the pattern but not in the name.
    pattern = L"K1L2+?";
    EXPECT_EQ(NextAutoName(pattern, out), 3);
    EXPECT_EQ(out, L"KL12");
    EXPECT_EQ(pattern, L"KL13+?");
    pattern = L"KL";
    EXPECT_EQ(NextAutoName(pattern, out), 0);
    EXPECT_EQ(out, L"KL");

    std::wstring text = L"UNKNOWN KL1未知";
    // 4 is the length of what remains, blank included.
    EXPECT_EQ(StripUnknownText(text), 4);
    EXPECT_EQ(text, L" KL1");
}

} // namespace
} // namespace korvath::notation
