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
