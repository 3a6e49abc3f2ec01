// The range scan over a slab outline: where the bars of a plain rectangle begin and end, how a
// sweep line avoids a vertex, which openings cut the bars, and that a spacing of 0 scans nothing.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/placement/bar_range_scan.h"

namespace gravik {
namespace {

std::vector<sys::Segment2d> Ring(const std::vector<sys::Point2d>& points) {
    std::vector<sys::Segment2d> edges;
    for (std::size_t i = 0; i < points.size(); ++i)
        edges.emplace_back(points[i], points[(i + 1) % points.size()]);
    return edges;
}

std::vector<sys::Segment2d> Rectangle(double w, double h) {
    return Ring({{0, 0}, {w, 0}, {w, h}, {0, h}});
}

std::vector<BarRange> Scan(const std::vector<sys::Segment2d>& edges, const std::vector<OpeningRing>& openings = {},
                           int spacing = 200, int start = 100) {
    std::vector<BarRange> ranges;
    ScanBarRanges(edges, {0, 0}, {1, 0}, spacing, start, openings, ranges);
    return ranges;
}

TEST(BarRangeScan, ARectangleGivesOneRangeFromEdgeToEdge) {
    const auto ranges = Scan(Rectangle(3000, 4000));
    ASSERT_EQ(ranges.size(), 1u);
    const BarRange& r = ranges[0];
    // First bar on the x = 0 edge, last on the x = 3000 edge, both the full 4000.
    EXPECT_NEAR(r.p1.x, 0.0, 1e-6);
    EXPECT_NEAR(r.p2.x, 0.0, 1e-6);
    EXPECT_NEAR(r.p3.x, 3000.0, 1e-6);
    EXPECT_NEAR(r.p4.x, 3000.0, 1e-6);
    EXPECT_NEAR(std::fabs(r.p2.y - r.p1.y), 4000.0, 1e-6);
    EXPECT_NEAR(std::fabs(r.p4.y - r.p3.y), 4000.0, 1e-6);
}

TEST(BarRangeScan, ASweepLineThroughAVertexIsMovedBack2) {
    // A vertex at x = 1100 on the bottom edge, where the seventh sweep line falls.
    const auto ranges = Scan(Ring({{0, 0}, {1100, 0}, {3000, 0}, {3000, 4000}, {0, 4000}}));
    ASSERT_EQ(ranges.size(), 2u);
    // The line at 1100 moved to 1098 closes the first range (1098 + the start distance 100);
    // the lines after it cross the next bottom edge and run on from 1298.
    EXPECT_NEAR(ranges[0].p1.x, 0.0, 1e-6);
    EXPECT_NEAR(ranges[0].p3.x, 1198.0, 1e-6);
    EXPECT_NEAR(ranges[1].p1.x, 1198.0, 1e-6);
    EXPECT_NEAR(ranges[1].p3.x, 3000.0 - 2.0, 1e-6);
}

TEST(BarRangeScan, AnLShapeStartsANewRangeWhereTheEdgesChange) {
    const auto ranges = Scan(Ring({{0, 0}, {3000, 0}, {3000, 2000}, {1500, 2000}, {1500, 4000}, {0, 4000}}));
    ASSERT_GE(ranges.size(), 2u);
    EXPECT_NEAR(std::fabs(ranges[0].p2.y - ranges[0].p1.y), 4000.0, 1e-6);
    EXPECT_NEAR(std::fabs(ranges.back().p4.y - ranges.back().p3.y), 2000.0, 1e-6);
}

struct OpeningCase {
    const char* name;
    OpeningRing ring;
    bool cuts;
};

OpeningRing Square(double side) {
    const double x = 1500 - side / 2, y = 2000 - side / 2;
    return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

TEST(BarRangeScan, OnlyOpeningsLargeEnoughCutTheBars) {
    const OpeningCase cases[] = {
        {"circle r 150", {sys::PolyVertex({1500, 2000}, 150.0f)}, false},
        {"circle r 200", {sys::PolyVertex({1500, 2000}, 200.0f)}, true},
        {"square 300", Square(300), false},
        {"square 301", Square(301), true},
        {"two vertices", {{1400, 1900}, {1600, 2100}}, false},
    };
    for (const auto& c : cases) {
        const auto ranges = Scan(Rectangle(3000, 4000), {c.ring});
        if (!c.cuts) {
            ASSERT_EQ(ranges.size(), 1u) << c.name;
            EXPECT_NEAR(std::fabs(ranges[0].p2.y - ranges[0].p1.y), 4000.0, 1e-6) << c.name;
            continue;
        }
        EXPECT_GT(ranges.size(), 1u) << c.name;
        // Some bar of the cut ranges ends at the opening, short of the slab's edges.
        bool endsInside = false;
        for (const auto& r : ranges)
            for (const auto& p : {r.p1, r.p2, r.p3, r.p4})
                if (p.y > 1500 && p.y < 2500) endsInside = true;
        EXPECT_TRUE(endsInside) << c.name;
    }
}

TEST(BarRangeScan, ACircleSplitsOnlyTheLinesThatPassAGapInsideIt) {
    // r 200 at x = 1500 and a gap of 60: the lines at 1400, 1500 and 1600 pass within 140 of
    // the centre, the lines at 1300 and 1700 do not.
    const auto ranges = Scan(Rectangle(3000, 4000), {{sys::PolyVertex({1500, 2000}, 200.0f)}});
    for (const auto& r : ranges)
        for (const auto& p : {r.p1, r.p2, r.p3, r.p4})
            if (p.y > 1 && p.y < 3999) {
                EXPECT_NEAR(std::hypot(p.x - 1500, p.y - 2000), 200.0, 60.0);
                EXPECT_GT(p.x, 1300.0);
                EXPECT_LT(p.x, 1700.0);
            }
}

TEST(BarRangeScan, ASpacingOf0OrBelowScansNothing) {
    for (int spacing : {0, -200}) {
        const auto ranges = Scan(Rectangle(3000, 4000), {}, spacing);
        EXPECT_TRUE(ranges.empty()) << spacing;
    }
    std::vector<BarRange> ranges;
    ScanBarRanges(Rectangle(3000, 4000), {0, 0}, {0, 0}, 200, 100, {}, ranges);
    EXPECT_TRUE(ranges.empty());
}

TEST(BarRangeScan, ATinySpacingBesideAVertexStillEnds) {
    // Spacing 2 with a vertex 1 mm ahead of a line: forward 2, back 2, for ever without a bound.
    std::vector<BarRange> ranges;
    ScanBarRanges(Ring({{0, 0}, {101, 0}, {3000, 0}, {3000, 4000}, {0, 4000}}), {0, 0}, {1, 0}, 2, 100, {}, ranges);
    SUCCEED();
}

TEST(BarRangeScan, AOneLineGroupBecomesARange03SpacingWideThenExtended) {
    // 200 wide: the line at 100 alone fits (the next at 300 is outside, and so is its retry at 230).
    const auto ranges = Scan(Rectangle(200, 4000));
    ASSERT_EQ(ranges.size(), 1u);
    // 100 − 30 − 100 and 100 + 30 + 100.
    EXPECT_NEAR(ranges[0].p1.x, -30.0, 1e-6);
    EXPECT_NEAR(ranges[0].p3.x, 230.0, 1e-6);
}

TEST(BarRangeScan, ASweepThatLeavesTheOutlineRetriesOnce035SpacingBack) {
    // 250 wide: the line at 300 is outside, its retry at 230 is inside and closes the group.
    const auto ranges = Scan(Rectangle(250, 4000));
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_NEAR(ranges[0].p1.x, 0.0, 1e-6);
    EXPECT_NEAR(ranges[0].p3.x, 330.0, 1e-6);
}

TEST(RangeExtension, SlantedSidesAreFollowed) {
    ScanFrame frame{{0, 1}, {1, 0}, 100};
    // First bar 0..4000 at x 100, last bar 0..3000 at x 1100.
    BarRange r{{100, 0}, {100, 4000}, {1100, 0}, {1100, 3000}};
    ExtendRangeToOutline(r, frame);
    EXPECT_NEAR(r.p1.x, 0.0, 1e-9);
    EXPECT_NEAR(r.p2.x, 0.0, 1e-9);
    EXPECT_NEAR(r.p2.y, 4100.0, 1e-9);
    EXPECT_NEAR(r.p4.x, 1200.0, 1e-9);
    EXPECT_NEAR(r.p4.y, 2900.0, 1e-9);
}

} // namespace
} // namespace gravik
