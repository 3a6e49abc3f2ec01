// The haunch panel's numbers over a command run: "+" counts per haunch, "++" per run.
#include "plugins/korvath/haunch/haunch_number_sequence.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

TEST(HaunchNumberSequence, PerHaunchAndPerRunCounters) {
    const struct {
        const wchar_t* pattern;
        const wchar_t* first;
        const wchar_t* second;
        const wchar_t* after;
    } cases[] = {
        {L"SPJ1+", L"SPJ1", L"SPJ2", L"SPJ3+"},
        {L"A1++-1+", L"A1-1", L"A1-2", L"A2++-3+"},
    };
    for (const auto& c : cases) {
        HaunchNumberSequence numbers(c.pattern);
        EXPECT_EQ(numbers.Take(), c.first) << c.pattern;
        EXPECT_EQ(numbers.Take(), c.second) << c.pattern;
        numbers.EndRun();
        EXPECT_EQ(numbers.Pattern(), c.after) << c.pattern;
    }
}

} // namespace
} // namespace korvath
