// The irregular cap's bar sets: a rectangle's four meshes each merge into one set of equal
// bars, bottom sets with upward legs at the cap's cover, top sets with downward legs at the
// project's top cover; a spacing of 0 gives no set.
#include <algorithm>
#include <cstdint>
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

    // Hand working of the bottom meshes over the outline inset by 40: 40 … 2960 by 40 … 1960,
    // symmetric about both directions, so the rows lie centred.
    // X bars (spacing 150 across the Y extent 1920): N = trunc(960 / 150 + 1) = 7, the first
    // position 960 - 75 - 7 x 150 = -165 from the inset's bottom, then every 150; inside the
    // extent lie 135, 285, … 1785: 12 bars (±75, ±225, … from the middle), each 2960 - 40 = 2920.
    // Y bars (spacing 200 across the X extent 2920): N = trunc(1460 / 200 + 1) = 8, the first
    // 1460 - 100 - 1600 = -240, then every 200; inside lie 160, 360, … 2760: 14 bars of 1920.
    // The lowest X bar runs at y = 40 + 135 = 175, the leftmost Y bar at x = 40 + 160 = 200.
    const struct {
        const wchar_t* name;
        int bars;
        double length, first;
        bool alongX;
    } meshes[] = {{L"X向底筋@150", 12, 2920, 175, true}, {L"Y向底筋@200", 14, 1920, 200, false}};
    for (const auto& m : meshes) {
        const CCT_GangJin& set = *byName[m.name];
        ASSERT_EQ(set.BarCount(), m.bars);
        double least = 1e300;
        for (int k = 0; k < set.BarCount(); ++k) {
            EXPECT_NEAR(set.BarLength(k), m.length, 1e-6) << k;
            const sys::Point2d& p = set.points[2 * static_cast<std::size_t>(k)];
            least = std::min(least, m.alongX ? p.y : p.x);
        }
        EXPECT_NEAR(least, m.first, 1e-6) << m.name;
    }
    std::uint16_t runs = 0;
    EXPECT_EQ(byName[L"Y向底筋@200"]->GetCount(&runs, 0), 14);
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace haldric
