#include <gtest/gtest.h>

#include "plugins/korvath/specs/beam_kind.h"
#include "plugins/korvath/supports/support_list.h"
#include "plugins/korvath/supports/tests/support_member_double.h"

namespace korvath {
namespace {

using testing::SupportScene;

// A beam end running out along +x into a 600-deep column whose near face stands at x 1000,
// and, beyond a gap, a 300-deep wall.
class SupportDepth : public ::testing::Test {
protected:
    void SetUp() override {
        BeamSupport& column = scene_.Column(1000, -300, 1600, 300);
        list_.parts.push_back(&column.parts[0]);
        list_.origin = {0, 0};
        list_.direction = {1, 0};
    }
    SupportScene scene_;
    SupportList list_;
};

TEST_F(SupportDepth, IsTheColumnsDepthAlongTheBeamLine) {
    EXPECT_EQ(list_.Depth(), 600);
    list_.origin = {1300, 0};
    EXPECT_EQ(list_.Depth(), 600) << "from an end point on the column's axis";
    list_.origin = {0, 0};
    BeamSupport& wall = scene_.Column(1800, -100, 2100, 100);
    list_.parts.push_back(&wall.parts[0]);
    // From the column's near face (1000) to the wall's far face (2100).
    EXPECT_EQ(list_.Depth(), 1100);
}

TEST_F(SupportDepth, NothingCrossedOrNoDirectionGivesNone) {
    list_.direction = {0, 0};
    EXPECT_EQ(list_.Depth(), 0);
    list_.direction = {0, 1};
    list_.origin = {0, 500};
    EXPECT_EQ(list_.Depth(), 0) << "the line runs beside the column";
    SupportList empty;
    empty.direction = {1, 0};
    EXPECT_EQ(empty.Depth(), 0);
}

TEST_F(SupportDepth, HookReachOnlyForRoofFrameAndOrdinaryFrameSupportEnds) {
    // The bar's end segment runs 100 off the axis, still inside the column.
    const sys::Line3d segment(sys::Point3d(800, 100, 3000), sys::Point3d(1, 0, 0));
    struct Case {
        int kind;
        int flags;
        bool given;
    };
    const Case cases[] = {
        {kBeamKindWKL, 0, true},
        {kBeamKindKZL, SupportList::kHookReachOrdinaryRow, true},
        {kBeamKindKZL, 0, false},
        {kBeamKindKL, SupportList::kHookReachOrdinaryRow, false},
        {kBeamKindL, 0, false},
    };
    for (const Case& c : cases) {
        int reach = -1;
        EXPECT_EQ(list_.HookReach(segment, &reach, c.flags, c.kind, 25), c.given) << "kind " << c.kind;
        // 600 through the column less the 25 offset.
        if (c.given) {
            EXPECT_EQ(reach, 575) << "kind " << c.kind;
        }
    }
    int reach = -1;
    const sys::Line3d beside(sys::Point3d(800, 400, 3000), sys::Point3d(1, 0, 0));
    EXPECT_FALSE(list_.HookReach(beside, &reach, 0, kBeamKindWKL, 0));
    EXPECT_EQ(reach, -1);
}

} // namespace
} // namespace korvath
