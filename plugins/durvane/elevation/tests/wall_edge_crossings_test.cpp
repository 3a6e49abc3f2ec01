// Where a partition edge crosses a wall's axis edge: the plan's test with its side, its 50 mm
// clearance and strict sides, and the elevation's, which takes any crossing within the edge.
#include <cmath>

#include <gtest/gtest.h>

#include "plugins/durvane/elevation/wall_edge_crossings.h"

namespace durvane {
namespace {

sys::PartitionEdge Edge(double x0, double y0, double x1, double y1) {
    const sys::Point2d a(x0, y0), b(x1, y1);
    return {a, b, b.Subtract(a).Normalized()};
}

struct Case {
    const char* what;
    sys::PartitionEdge edge;
    sys::PolyVertex a;
    sys::Point2d b;
    int plan;            // CrossingOnWallEdge's answer
    bool elevation;      // SegmentEdgeCrossing's answer
    sys::Point2d point;  // the crossing, when there is one
};

TEST(WallEdgeCrossings, ThePlanKeepsClearOfTheEdgesEndsAndVerticesTheElevationTakesAnyCrossing) {
    // A quarter circle of radius 1000 about the origin, counter-clockwise from (1000, 0).
    const double quarter = std::tan(std::atan(1.0) / 2.0);
    const double r45 = 1000 * std::sqrt(0.5);
    const Case cases[] = {
        {"across, wall start on the edge's left", Edge(1000, -500, 1000, 500), sys::PolyVertex(0, 0),
         sys::Point2d(3000, 0), 1, true, sys::Point2d(1000, 0)},
        {"across, wall start on the edge's right", Edge(1000, 500, 1000, -500), sys::PolyVertex(0, 0),
         sys::Point2d(3000, 0), -1, true, sys::Point2d(1000, 0)},
        {"49 from the edge's start", Edge(1000, -49, 1000, 500), sys::PolyVertex(0, 0), sys::Point2d(3000, 0), 0,
         true, sys::Point2d(1000, 0)},
        {"50 from the edge's end", Edge(1000, -500, 1000, 50), sys::PolyVertex(0, 0), sys::Point2d(3000, 0), 1,
         true, sys::Point2d(1000, 0)},
        {"touching the wall's end vertex", Edge(3000, -500, 3000, 500), sys::PolyVertex(0, 0),
         sys::Point2d(3000, 0), 0, true, sys::Point2d(3000, 0)},
        {"beside the wall", Edge(4000, -500, 4000, 500), sys::PolyVertex(0, 0), sys::Point2d(3000, 0), 0, false,
         sys::Point2d()},
        {"short of the wall", Edge(1000, 100, 1000, 500), sys::PolyVertex(0, 0), sys::Point2d(3000, 0), 0, false,
         sys::Point2d()},
        {"along the wall", Edge(-500, 0, 4000, 0), sys::PolyVertex(0, 0), sys::Point2d(3000, 0), 0, false,
         sys::Point2d()},
        {"the diagonal through an arc", Edge(0, 0, 2000, 2000), sys::PolyVertex(sys::Point2d(1000, 0), quarter),
         sys::Point2d(0, 1000), -1, true, sys::Point2d(r45, r45)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sys::Point2d plan(-1, -1), elevation(-1, -1);
        EXPECT_EQ(CrossingOnWallEdge(c.edge, c.a, c.b, &plan), c.plan);
        EXPECT_EQ(SegmentEdgeCrossing(c.edge, c.a, c.b, &elevation), c.elevation);
        // The arc's bulge is stored in single precision.
        if (c.plan != 0) {
            EXPECT_NEAR(plan.x, c.point.x, 1e-4);
            EXPECT_NEAR(plan.y, c.point.y, 1e-4);
        } else {
            EXPECT_EQ(plan.x, -1) << "left alone";
        }
        if (c.elevation) {
            EXPECT_NEAR(elevation.x, c.point.x, 1e-4);
            EXPECT_NEAR(elevation.y, c.point.y, 1e-4);
        }
    }
}

// Of an arc's two crossings with the edge's line, the one nearer the edge's start is taken.
TEST(WallEdgeCrossings, AnArcCrossedTwiceGivesTheCrossingNearestTheEdgesStart) {
    // A half circle of radius 1000 about the origin from (1000, 0) over the top to (-1000, 0).
    const sys::PolyVertex a(sys::Point2d(1000, 0), 1.0f);
    const sys::Point2d b(-1000, 0);
    for (const bool forwards : {true, false}) {
        SCOPED_TRACE(forwards);
        const sys::PartitionEdge edge = forwards ? Edge(-2000, 500, 2000, 500) : Edge(2000, 500, -2000, 500);
        const double x = std::sqrt(1000.0 * 1000.0 - 500.0 * 500.0);
        sys::Point2d p;
        ASSERT_TRUE(SegmentEdgeCrossing(edge, a, b, &p));
        EXPECT_NEAR(p.x, forwards ? -x : x, 1e-6);
        EXPECT_NEAR(p.y, 500, 1e-6);
        sys::Point2d q;
        EXPECT_NE(CrossingOnWallEdge(edge, a, b, &q), 0);
        EXPECT_NEAR(q.x, p.x, 1e-6);
    }
}

} // namespace
} // namespace durvane
