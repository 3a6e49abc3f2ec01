// The count of a wall's tie entity in the rebar list: every position of every row, as one group.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_la_gou.h"

namespace durvane {
namespace {

std::vector<sys::Point2d> Positions(int n) {
    std::vector<sys::Point2d> out;
    for (int k = 0; k < n; ++k) out.emplace_back(600.0 * k, 300.0);
    return out;
}

TEST(TieBarCount, RowsOfFiveAndSevenPositionsCountTwelveInOneGroup) {
    CQiang_LaGou ties(5, sys::RebarTieSpec::FromText(L"C6@600x600矩"));
    ties.rows = {{{1, 0}, {0, 0}, Positions(5)}, {{0, 1}, {3000, 0}, Positions(7)}};
    std::uint16_t groups = 0;
    EXPECT_EQ(ties.GetCount(&groups, 0), 12);
    EXPECT_EQ(groups, 1);
    ties.rows.push_back({{1, 0}, {0, 0}, {}});
    EXPECT_EQ(ties.GetCount(&groups, 0), 12) << "an empty row adds nothing";
    EXPECT_EQ(ties.GetCount(nullptr, 0), 12);
}

} // namespace
} // namespace durvane
