// The three-pile cap's bottom-bar sets on a project whose foundation bottom cover is 40: their
// names, legs and elevation, equal bars of the two slanted strips gathered, and the cap's
// position and angle applied.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/pilecap/ct_wysz_data.h"
#include "plugins/haldric/pilecap/three_pile_bottom_sets.h"
#include "plugins/korvath/common/tests/host_doubles.h"

namespace haldric {
namespace {

using korvath::testing::HostFixture;

// Bars are summed by name because a strip may be spread over several sets. The mesh has three
// strips of six: one along the pile row, named 底边, and two slanted ones, named 侧边, which gives 6
// and 12.
TEST(ThreePileBottomSets, TheDefaultCapGetsNamedSetsWithLegsOf180) {
    HostFixture host;
    CCTSZ_GouJian cap;
    const int elevation = 3000 - 500 + 40;
    const auto sets = ThreePileBottomSets(cap, 40, elevation);
    int bottomEdge = 0, sideEdge = 0;
    for (const auto& set : sets) {
        EXPECT_EQ(set->elevation, elevation);
        EXPECT_EQ(set->startLeg, 180) << "10d with d 18";
        EXPECT_EQ(set->endLeg, 180);
        EXPECT_EQ(set->spec.Spacing(), 150);
        if (set->name == L"底筋@150底边") bottomEdge += set->BarCount();
        else if (set->name == L"底筋@150侧边") sideEdge += set->BarCount();
        else ADD_FAILURE() << "an unexpected name";
    }
    EXPECT_EQ(bottomEdge, 6);
    EXPECT_EQ(sideEdge, 12);
    for (const auto& set : sets) {
        if (set->name == L"底筋@150侧边") {
            // Each length occurs once in either slanted strip, so a set pairs one bar from each
            // and the twelve side bars come as six sets.
            EXPECT_EQ(set->BarCount(), 2) << "the two slanted strips' equal bars";
        }
    }
}

// Both caps have the default record, so only the placement differs and the sets come in the same
// order, which lets the first points be compared. A quarter turn takes (x, y) to (-y, x), and the
// position is added afterwards: (5000 - y, 1000 + x). Adding it before the turn would swing the
// position round as well.
TEST(ThreePileBottomSets, ThePositionAndAngleCarryTheBarsIntoThePlan) {
    HostFixture host;
    CCTSZ_GouJian here, there;
    there.position = {5000, 1000};
    there.angle = std::acos(-1.0) / 2;
    const auto a = ThreePileBottomSets(here, 40, 0);
    const auto b = ThreePileBottomSets(there, 40, 0);
    ASSERT_EQ(a.size(), b.size());
    const sys::Point2d p = a[0]->points[0];
    const sys::Point2d q = b[0]->points[0];
    EXPECT_NEAR(q.x, 5000 - p.y, 1e-6);
    EXPECT_NEAR(q.y, 1000 + p.x, 1e-6);
}

TEST(ThreePileBottomSets, AFirstStripThatDoesNotParseGivesOnlyTheSideBars) {
    HostFixture host;
    CT_WYSZ_Data record;
    record.secondBottomBarCount = 4;
    // The count of 4 asks for a first strip of its own, but a word of 0 has neither grade nor
    // spacing, so that strip gets no bars while the slanted ones keep theirs.
    record.secondBottomBars.word = 0;
    CCTSZ_GouJian cap(record);
    for (const auto& set : ThreePileBottomSets(cap, 40, 0)) EXPECT_EQ(set->name, L"底筋@150侧边");
}

} // namespace
} // namespace haldric
