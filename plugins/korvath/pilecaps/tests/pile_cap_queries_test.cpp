// What the pile caps answer to the numbered queries that only some of them take: the first
// tier's height and the span of the box of a stepped cap.
#include <gtest/gtest.h>

#include <cstdint>

#include "plugins/korvath/foundation/foundation_member_query.h"
#include "plugins/korvath/pilecaps/tests/pile_test_support.h"
#include "plugins/korvath/pilecaps/zrd_pile.h"
#include "plugins/korvath/pilecaps/zrd_pile_beam.h"
#include "plugins/korvath/pilecaps/zrd_pile_cage.h"
#include "tolvek/sys/geometry/bound3d.h"

namespace korvath {
namespace {

TEST(PileCapQueries, TheStepOfACapAndTheHeightOfItsFirstTier) {
    testing::HostFixture host;
    ZrdPile cap(PileCapParams::ForKind(FootingBlock::kStepped));
    cap.params.tiers[0].height = 700.6;
    cap.params.tiers[1].height = 300;
    std::int32_t height = 0;
    ASSERT_TRUE(cap.GetProperty(kQueryHeight, &height));
    EXPECT_EQ(height, 700) << "the first tier alone, cut to the millimetre";
    // The box spans both tiers: 700.6 + 300 cut to 1000.
    sys::Bound3d box;
    ASSERT_TRUE(cap.GetProperty(kQueryBound, &box));
    EXPECT_DOUBLE_EQ(box.max.z - box.min.z, 1000.0);

    std::int32_t untouched = -1;
    EXPECT_FALSE(ZrdPileBeam().GetProperty(kQueryHeight, &untouched));
    EXPECT_FALSE(ZrdPileCage().GetProperty(kQueryHeight, &untouched));
    EXPECT_EQ(untouched, -1);
}

} // namespace
} // namespace korvath
