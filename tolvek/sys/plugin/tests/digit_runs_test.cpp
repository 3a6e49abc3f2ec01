// The numbers a typed text holds: a footing's size text, a node's wrapped-bar counts.
#include "tolvek/sys/plugin/digit_runs.h"

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(DigitRuns, EveryRunOfDigitsInOrderAndAnOverlongOneSaturates) {
    const struct {
        std::wstring text;
        std::vector<int> numbers;
    } cases[] = {
        {L"1400x1400x600", {1400, 1400, 600}},
        // A point, a sign and letters only separate runs.
        {L"-12.5m", {12, 5}},
        {L"4C8=2", {4, 8, 2}},
        {L"", {}},
        {L"无", {}},
        // Past 2^31 - 1 a run stays at it instead of wrapping.
        {L"99999999999x7", {INT_MAX, 7}},
        {L"2147483647", {INT_MAX}},
    };
    for (const auto& c : cases) EXPECT_EQ(sys::DigitRuns(c.text), c.numbers) << std::string(c.text.begin(), c.text.end());
}

} // namespace
