/*
 * Checks how a condition text such as ≤400 is measured against a value, and how a typed condition
 * is turned into its stored form. The tests walk tables of cases. One check chains both steps: a
 * condition typed in full-width characters is normalized, then measured.
 */
#include "plugins/korvath/rules/condition_text.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

struct DistanceCase {
    int value;
    const wchar_t* condition;
    int distance;
};

TEST(ConditionDistance, SignsAndBounds)
{
    // The distance is the gap between value and bound: 250 against ≤400 gives 400 - 250 = 150, and
    // equality gives 0 unless the sign is strict. The gap from -2147483648 to 2147483647 does not
    // fit an int and is capped at kConditionNotMet - 1, so it still counts as met.
    const DistanceCase cases[] = {
        {250, L"≤400", 150},   {400, L"≤400", 0},       {401, L"≤400", kConditionNotMet},
        {399, L"<400", 1},     {400, L"<400", kConditionNotMet}, {400, L"<=400", 0},
        {399, L"＜400", 1},    {900, L">800", 100},     {800, L">800", kConditionNotMet},
        {800, L">=800", 0},    {801, L"＞800", 1},      {800, L"≥800", 0},
        {799, L"≥800", kConditionNotMet}, {300, L"=300", 0}, {301, L"=300", kConditionNotMet},
        {0, L"", kConditionNotMet},       {10, L"~20", kConditionNotMet}, {10, L"≤", kConditionNotMet},
        {10, L"默认", kConditionNotMet},
        // Hostile numbers neither overflow nor read as "not met" when met.
        {-2147483647 - 1, L"≤2147483647", kConditionNotMet - 1},
        {5, L"≤99999999999999999999", kConditionNotMet - 1},
    };
    for (const DistanceCase& c : cases) EXPECT_EQ(ConditionDistance(c.value, c.condition), c.distance) << c.value;
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

struct NormalizeCase {
    const wchar_t* typed;
    const wchar_t* stored;
};

TEST(NormalizeConditionText, TypedFormsBecomeStoredForms)
{
    const NormalizeCase cases[] = {
        {L"<=400", L"≤400"},  {L">=800", L"≥800"},   {L"＞＝800", L"≥800"}, {L"＞=800", L"≥800"},
        {L">＝800", L"≥800"}, {L"等于300", L"=300"}, {L"＜５００", L"＜500"}, {L"ｂＬ", L"bL"},
        {L"≤500", L"≤500"},   {L"", L""},            {L">", L">"},          {L"等", L"等"},
    };
    for (const NormalizeCase& c : cases) EXPECT_EQ(NormalizeConditionText(c.typed), c.stored);
    EXPECT_EQ(NormalizeConditionText(L"＜＝５００"), L"≤500");
    EXPECT_EQ(ConditionDistance(450, NormalizeConditionText(L"＜＝５００")), 50);
    // Long input is cut: of 300 digits, 255 are kept.
    EXPECT_EQ(NormalizeConditionText(std::wstring(300, L'9')).size(), 255u);
}

} // namespace
} // namespace korvath
