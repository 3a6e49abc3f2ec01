// The length of a wall bar's path edge: short flat edges count nothing, a rise makes the edge
// longer, and only a bulge above 0.01 is measured along the arc.
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/qiang_bar_vertex.h"

namespace durvane {
namespace {

struct EdgeCase {
    QiangBarVertex from;
    QiangBarVertex to;
    double length;
};

QiangBarVertex Vertex(double x, double y, std::int32_t mark, float bulge = 0.0f) {
    QiangBarVertex v(x, y, mark);
    v.bulge = bulge;
    return v;
}

TEST(QiangBarVertexDistance, FollowsTheEdgeRules) {
    // A half circle of chord 2000 (bulge tan(180°/4) = 1) has radius 1000 and length 1000 π.
    // A bulge of 0.02 on a chord of 2000: included angle 4 atan(0.02), radius
    // 1000 / sin(2 atan(0.02)), the arc radius × angle.
    const double angle = 4.0 * std::atan(0.02);
    const double radius = 1000.0 / std::sin(angle / 2.0);
    const std::vector<EdgeCase> cases = {
        {Vertex(0, 0, 0), Vertex(9, 0, 0), 0.0},                              // 9 mm, flat: nothing
        {Vertex(0, 0, 0), Vertex(9, 0, 3000), std::sqrt(81.0 + 9000000.0)},   // the 10 mm rule is off
        {Vertex(0, 0, 0), Vertex(3000, 4000, 0), 5000.0},                     // plan distance
        {Vertex(0, 0, 0), Vertex(3000, 0, 4000), 5000.0},                     // 3-4-5 with the rise
        {Vertex(0, 0, 0, 0.005f), Vertex(2000, 0, 0), 2000.0},                // bulge 0.005: straight
        {Vertex(0, 0, 0, 0.02f), Vertex(2000, 0, 0), radius * angle},         // bulge 0.02: the arc
        {Vertex(0, 0, 0, 1.0f), Vertex(2000, 0, 0), 1000.0 * std::numbers::pi}, // half circle
    };
    for (const EdgeCase& c : cases)
        EXPECT_NEAR(c.from.DistanceTo(c.to), c.length, 0.01)
            << c.from.point.x << "," << c.from.mark << " -> " << c.to.point.x << "," << c.to.mark;
}

TEST(QiangBarVertexDistance, APathSumsItsEdges) {
    EXPECT_EQ(QiangBarPathLength({}), 0.0);
    EXPECT_EQ(QiangBarPathLength({Vertex(5, 5, 0)}), 0.0);
    // 3000 along x, then 4000 along y rising 3000 (5000), then 5 mm flat (nothing).
    EXPECT_NEAR(QiangBarPathLength({Vertex(0, 0, 0), Vertex(3000, 0, 0), Vertex(3000, 4000, 3000),
                                    Vertex(3005, 4000, 3000)}),
                8000.0, 1e-9);
}

TEST(QiangBarVertexDistance, FromPointHasNoBulgeNorMark) {
    const QiangBarVertex v = QiangBarVertex::FromPoint(sys::Point2d(12.5, -3));
    EXPECT_EQ(v.point.x, 12.5);
    EXPECT_EQ(v.point.y, -3);
    EXPECT_EQ(v.bulge, 0.0f);
    EXPECT_EQ(v.mark, 0);
}

} // namespace
} // namespace durvane
