// Chaining picked drawing segments into a closed outline.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/outline_chain.h"

namespace nostrel {
namespace {

// Segments between these five points, a convex pentagon listed counter-clockwise, are chained in
// different orders and directions; the outline must keep each corner once and come out
// counter-clockwise.
const sys::Point2d P1{0, 0}, P2{4000, 0}, P3{5000, 3000}, P4{2000, 5000}, P5{-1000, 3000};

TEST(OutlineChain, APentagonPickedInAnyOrderKeepsAllFiveVertices) {
    // The third order also reverses each segment, so neither order nor direction may matter.
    const std::vector<std::vector<OutlineSegment>> orders = {
        {{P1, P2}, {P3, P4}, {P4, P5}, {P2, P3}, {P5, P1}},
        {{P4, P5}, {P1, P2}, {P3, P4}, {P5, P1}, {P2, P3}},
        {{P2, P1}, {P5, P4}, {P3, P2}, {P1, P5}, {P4, P3}},
    };
    for (const auto& segments : orders) {
        OutlineChain chain(segments);
        const std::vector<sys::Point2d> v = chain.CounterClockwise();
        ASSERT_EQ(v.size(), 5u);
        double twice = 0;
        for (std::size_t i = 0; i < v.size(); ++i) twice += v[i].Cross(v[(i + 1) % v.size()]);
        // Twice the signed area, positive only for a counter-clockwise outline.
        EXPECT_GT(twice, 0);
    }
}

TEST(OutlineChain, DuplicatesCountOnceAndTwoPointsGiveNoOutline) {
    // The last segment starts 0.71 from (0, 4000) and still joins there, giving four corners
    // instead of five.
    OutlineChain square({{P1, P2}, {P2, P1}, {P2, {4000, 4000}}, {{4000, 4000}, {0, 4000}}, {{0.5, 4000.5}, P1}});
    EXPECT_EQ(square.CounterClockwise().size(), 4u);
    // A segment and its reverse are one: two points are no outline.
    OutlineChain back({{P1, P2}, {P2, P1}});
    EXPECT_TRUE(back.CounterClockwise().empty());
    OutlineChain none({});
    EXPECT_TRUE(none.CounterClockwise().empty());
}

} // namespace
} // namespace nostrel
