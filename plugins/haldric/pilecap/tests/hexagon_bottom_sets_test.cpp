// The hexagonal cap's bottom-bar sets for the default record with a project cover of 100:
// two tapering X runs, the two apex regions' Y runs and the seven equal Y bars last.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/pilecap/hexagon_bottom_sets.h"
#include "plugins/korvath/common/tests/host_doubles.h"

namespace haldric {
namespace {

TEST(HexagonBottomSets, TheDefaultCapMergesIntoRunsNamedByTheirStep) {
    korvath::testing::HostFixture host;
    CCTLBX_GouJian cap;
    const BarSets sets = HexagonBottomSets(cap, 100, 2600);
    std::vector<std::wstring> names;
    std::vector<int> counts;
    for (const auto& set : sets) {
        names.push_back(set->name);
        counts.push_back(set->BarCount());
        EXPECT_EQ(set->elevation, 2600);
    }
    EXPECT_EQ(names, (std::vector<std::wstring>{L"△172,X向底筋@150", L"△172,X向底筋@150", L"△693,Y向底筋@200",
                                                L"△693,Y向底筋@200", L"Y向底筋@200"}));
    EXPECT_EQ(counts, (std::vector<int>{9, 8, 4, 3, 7}));
    ASSERT_EQ(sets.size(), 5u);
    EXPECT_EQ(sets[0]->RoundedBarLength(0), 1386);
    EXPECT_EQ(sets[1]->RoundedBarLength(0), 2595);
    EXPECT_EQ(sets[2]->RoundedBarLength(0), 146);
    EXPECT_EQ(sets[2]->RoundedBarLength(3), 2227);
    EXPECT_EQ(sets[3]->RoundedBarLength(0), 1824);
    EXPECT_EQ(sets[3]->RoundedBarLength(2), 437);
    EXPECT_EQ(sets[4]->RoundedBarLength(0), 2400);
    EXPECT_EQ(sets[0]->startLeg, 180) << "10d with d 18";
    EXPECT_EQ(sets[4]->startLeg, 100) << "10d with d 10";
}

} // namespace
} // namespace haldric
