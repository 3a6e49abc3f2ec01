// The leader under a column's name followed to its far end.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/library/leader_end.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"

namespace pellimor {
namespace {

// Lays out an underline and a leader as strokes and has LeaderEndFromName follow them from the
// centre of a name. The point passed to Follow goes both ways: it comes in as that centre and, on
// success, is overwritten with the far end of the chain; the refusals that check it find it
// unchanged. Most tests put the centre at (300, 100) above an underline from (0, 0) to (600, 0),
// and the box limits which stroke ends count as near.
struct Plan {
    std::vector<std::unique_ptr<sys::CadEntity>> owned;
    std::vector<const sys::CadEntity*> entities;
    sys::Bound2d box{sys::Point2d(-500, -1500), sys::Point2d(1500, 500)};

    void Line(sys::Point2d a, sys::Point2d b) { Own(std::make_unique<sys::CadLine>(a, b)); }
    void Poly(std::vector<sys::PolyVertex> v) {
        Own(std::make_unique<sys::CadPolyline>(v.data(), static_cast<int>(v.size()), false, 0.0F));
    }
    void Own(std::unique_ptr<sys::CadEntity> e) {
        // The raw pointer has to be read before the move empties e.
        entities.push_back(e.get());
        owned.push_back(std::move(e));
    }
    bool Follow(sys::Point2d& p, const sys::Matrix44& offset = {}) const {
        return LeaderEndFromName(p, box, entities, offset);
    }
};

TEST(LeaderEndTest, UnderlineThenSlopingLeaderMovesToTheLeaderEnd) {
    Plan plan;
    plan.Line({0, 0}, {600, 0});
    plan.Line({600, 0}, {1000, -800});
    sys::Point2d p(300, 100);
    ASSERT_TRUE(plan.Follow(p));
    EXPECT_DOUBLE_EQ(p.x, 1000);
    EXPECT_DOUBLE_EQ(p.y, -800);
}

TEST(LeaderEndTest, FarEndOutsideTheBoxWithFewEndsInItIsRefused) {
    Plan plan;
    // With the right edge at 500, both (600, 0) and the far end (1000, -800) fall outside, which
    // leaves one end in the box.
    plan.box = sys::Bound2d(sys::Point2d(-500, -1500), sys::Point2d(500, 500));  // only the free end inside
    plan.Line({0, 0}, {600, 0});
    plan.Line({600, 0}, {1000, -800});
    sys::Point2d p(300, 100);
    EXPECT_FALSE(plan.Follow(p));
    EXPECT_DOUBLE_EQ(p.x, 300);
    EXPECT_DOUBLE_EQ(p.y, 100);
}

TEST(LeaderEndTest, ThreeEndsMeetingAtTheUnderlineAcceptAFarEndOutsideTheBox) {
    // The underline's two ends and the leader's start: the leader starts where the
    // underline ends, which is taken as a leader however far it runs.
    Plan plan;
    plan.Line({0, 0}, {600, 0});
    // The box reaches down to y -1500, so this far end lies well outside it.
    plan.Line({600, 0}, {1000, -8000});
    sys::Point2d p(300, 100);
    ASSERT_TRUE(plan.Follow(p));
    EXPECT_DOUBLE_EQ(p.y, -8000);
}

TEST(LeaderEndTest, UnderlineWithoutAFreeEndGivesFalse) {
    Plan plan;
    // This stroke ends at (0, 0), so both ends of the underline are joined to something and there
    // is no free end to start from.
    plan.Line({-100, -300}, {0, 0});
    plan.Line({0, 0}, {600, 0});
    plan.Line({600, 0}, {1000, -800});
    sys::Point2d p(300, 100);
    EXPECT_FALSE(plan.Follow(p));
}

TEST(LeaderEndTest, LineNotSpanningTheCentreIsNoUnderline) {
    Plan plan;
    // The line runs from x 400 to 1000 and so misses the centre's x of 300.
    plan.Line({400, 0}, {1000, 0});
    plan.Line({1000, 0}, {1200, -800});
    sys::Point2d p(300, 100);
    EXPECT_FALSE(plan.Follow(p));
}

TEST(LeaderEndTest, UnderlineAboveTheCentreIsNoUnderline) {
    Plan plan;
    // The line spans the centre but lies at y 200, above the centre's y of 100.
    plan.Line({0, 200}, {600, 200});
    plan.Line({600, 200}, {1000, -800});
    sys::Point2d p(300, 100);
    EXPECT_FALSE(plan.Follow(p));
}

// One polyline can be the whole chain, and the point moves to its last vertex: x 900 with the
// sloping part, or x 600 when there is only the underline.
TEST(LeaderEndTest, PolylineOfUnderlineAndLeaderIsTheWholeChain) {
    for (int count : {2, 3}) {
        Plan plan;
        if (count == 3) {
            plan.Poly({{0, 0}, {600, 0}, {900, -700}});
        } else {
            plan.Poly({{0, 0}, {600, 0}});
        }
        sys::Point2d p(300, 100);
        ASSERT_TRUE(plan.Follow(p)) << count;
        EXPECT_DOUBLE_EQ(p.x, count == 3 ? 900 : 600) << count;
    }
}

TEST(LeaderEndTest, DegenerateChainLeavesThePointUnchanged) {
    Plan plan;
    // The last vertex is about 1.4 units from the first, which is close enough to count as the
    // same place.
    plan.Poly({{0, 0}, {600, 0}, {1, 1}});  // its far end comes back to its start
    sys::Point2d p(300, 100);
    EXPECT_FALSE(plan.Follow(p));
    EXPECT_DOUBLE_EQ(p.x, 300);
}

TEST(LeaderEndTest, PolylineOfOneVertexIsNoStroke) {
    Plan plan;
    // A single vertex has no edge that could serve as an underline.
    plan.Poly({{0, 0}});
    sys::Point2d p(300, 100);
    EXPECT_FALSE(plan.Follow(p));
}

TEST(LeaderEndTest, PointsGoThroughTheOffset) {
    Plan plan;
    plan.Line({5000, 5000}, {5600, 5000});
    plan.Line({5600, 5000}, {6000, 4200});
    sys::Point2d p(300, 100);
    // The offset is applied to the strokes, not to the point: (5000, 5000) becomes (0, 0), and the
    // result is given in the name's coordinates.
    ASSERT_TRUE(plan.Follow(p, sys::Matrix44::Translation(-5000, -5000, 0)));
    EXPECT_DOUBLE_EQ(p.x, 1000);
    EXPECT_DOUBLE_EQ(p.y, -800);
}

} // namespace
} // namespace pellimor
