// The irregular cap's bar sets: a rectangle's four meshes each merge into one set of equal
// bars, bottom sets with upward legs at the cap's cover, top sets with downward legs at the
// project's top cover; a spacing of 0 gives no set.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "plugins/haldric/pilecap/irregular_bar_sets.h"
#include "plugins/haldric/pilecap/spec_text.h"
#include "plugins/korvath/common/tests/host_doubles.h"

namespace haldric {
namespace {

TEST(IrregularBarSets, ARectanglesMeshesEachBecomeOneSet) {
    korvath::testing::HostFixture host;
    CCTYX_GouJian cap;
    cap.data.outline = {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}};
    cap.data.topBarsY.word &= 0xF000; // no top Y bars
    const BarSets sets = IrregularBarSets(cap, 40, 25, 3000);
    std::map<std::wstring, const CCT_GangJin*> byName;
    for (const auto& set : sets) byName[set->name] = set.get();
    ASSERT_EQ(sets.size(), 3u);
    ASSERT_EQ(byName.count(L"X向底筋@150"), 1u);
    ASSERT_EQ(byName.count(L"Y向底筋@200"), 1u);
    ASSERT_EQ(byName.count(L"X向面筋@150"), 1u);
    const CCT_GangJin& bottomX = *byName[L"X向底筋@150"];
    EXPECT_EQ(bottomX.BarCount(), 12);
    EXPECT_EQ(bottomX.elevation, 3000 - 500 + 40);
    EXPECT_EQ(bottomX.startLeg, 180);
    const CCT_GangJin& topX = *byName[L"X向面筋@150"];
    EXPECT_EQ(topX.elevation, 3000 - 25);
    EXPECT_EQ(topX.startLeg, -180) << "downwards";
    EXPECT_EQ(byName[L"Y向底筋@200"]->startLeg, 100);
}

} // namespace
} // namespace haldric
