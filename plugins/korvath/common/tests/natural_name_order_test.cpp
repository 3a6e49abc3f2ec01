// Named things in the order a reader counts them, equal names in the order they came.
#include "plugins/korvath/common/natural_name_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvath {
namespace {

struct Named {
    std::wstring name;
    int arrival = 0;
};

TEST(NaturalNameOrder, DigitRunsCountByValueAndEqualNamesKeepTheirOrder) {
    // By hand: "DJ" and "KL" part at their letters (D < K); within KL the digit runs count as
    // numbers, 2 < 3 < 10; the two "KL2" keep their arrival order 1, 3; "KL10-1" and
    // "KL10-2" part at their second run, 1 < 2.
    std::vector<Named> entries = {{L"KL10-2", 0}, {L"KL2", 1}, {L"KL10-1", 2},
                                  {L"KL2", 3},    {L"DJ3", 4}, {L"KL3", 5}};
    SortByNaturalName(entries, [](const Named& n) -> const std::wstring& { return n.name; });
    std::vector<int> arrivals;
    for (const Named& n : entries)
        arrivals.push_back(n.arrival);
    EXPECT_EQ(arrivals, (std::vector<int>{4, 1, 3, 5, 2, 0}));
}

} // namespace
} // namespace korvath
