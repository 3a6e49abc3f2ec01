// The four outline edge kinds: their crossings with one another, their point tests and
// their comparisons.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "plugins/pellimor/geometry/arc_tudu.h"
#include "plugins/pellimor/geometry/circle_bj.h"
#include "plugins/pellimor/geometry/fang_xiang_line.h"
#include "plugins/pellimor/geometry/segment.h"

namespace pellimor {
namespace {

// An edge of a kind outside the family.
class UnknownEdge final : public Line {
public:
    // Code 7 belongs to none of the four kinds under test, so a known edge given this one finds no
    // pairing for it.
    int TypeCode() const override { return 7; }
    std::unique_ptr<Line> Clone() const override { return std::make_unique<UnknownEdge>(); }
    bool IsEqual(const Line&) const override { return false; }
    // The stub's ends, (1, 1) and (2, 2), are neither zero nor equal to the 5s the test below puts
    // in its output, so zeros found there cannot be copies of these points.
    sys::Point2d GetStart(sys::Point2d& out) const override { return out = {1, 1}; }
    sys::Point2d GetEnd(sys::Point2d& out) const override { return out = {2, 2}; }
    void SetStart(const sys::Point2d&) override {}
    void SetEnd(const sys::Point2d&) override {}
    // Writes nothing to the output. The zero points expected below must therefore come from the
    // known edge, on which the call is made.
    int IntersectWith(const Line&, sys::Point2d[2], double) const override { return 0; }
    bool ContainsPoint(const sys::Point2d&, double) const override { return false; }
};

// One row of the crossing table. The call is made on a with b as argument, so swapping the two
// tests another implementation; several pairings are listed both ways round for that reason.
struct Crossing {
    const char* name;
    std::shared_ptr<Line> a, b;
    double tolerance;
    // The value IntersectWith must return: 0 for no crossing, 1 or 2 for the points written, and
    // -1 when both edges lie on the same circle, where no single crossing exists.
    int count;
    // Compared by position, so the order of the two crossings is part of the expectation. Points
    // that the count does not cover are left empty and are not compared.
    sys::Point2d first, second;
};

TEST(OutlineEdges, CrossingsOfEveryPairing) {
    // Direction of a line turned by 0.005 rad. Through (10, 5) it would meet the x axis near x =
    // 10 - 5 / 0.005 = -990, yet the row expects no crossing: at this angle the two lines count as
    // parallel.
    const double s = std::sin(0.005), c = std::cos(0.005);
    // Two crossings come in the direction of the straight edge, whichever edge is asked: at x = 3
    // the circle of radius 5 has y = -4 and 4, and a line running down gives 4 first. A segment
    // limits its crossings with lines, segments and arcs, but against a full circle it acts as its
    // whole line: the one ending at x = 10 still reports 15 and 25. Collinear segments give 0, not
    // -1. Circles match loosely: centre (0.5, -0.5) and radius 5.5 still count as the arc's
    // circle.
    const Crossing cases[] = {
        {"perpendicular lines",
         std::make_shared<FangXiangLine>(0, 0, 1, 0),
         std::make_shared<FangXiangLine>(10, 5, 0, 1),
         0.001,
         1,
         {10, 0},
         {}},
        {"lines 0.005 rad apart",
         std::make_shared<FangXiangLine>(0, 0, 1, 0),
         std::make_shared<FangXiangLine>(10, 5, c, s),
         0.001,
         0,
         {},
         {}},
        {"line against circle, upwards",
         std::make_shared<FangXiangLine>(3, -20, 0, 1),
         std::make_shared<Circle_Bj>(0, 0, 5),
         0.001,
         2,
         {3, -4},
         {3, 4}},
        {"line against circle, downwards",
         std::make_shared<FangXiangLine>(3, -20, 0, -1),
         std::make_shared<Circle_Bj>(0, 0, 5),
         0.001,
         2,
         {3, 4},
         {3, -4}},
        {"circle against line",
         std::make_shared<Circle_Bj>(0, 0, 5),
         std::make_shared<FangXiangLine>(3, -20, 0, 1),
         0.001,
         2,
         {3, -4},
         {3, 4}},
        {"circle against a horizontal line",
         std::make_shared<Circle_Bj>(0, 0, 5),
         std::make_shared<FangXiangLine>(-10, 0, 1, 0),
         0.001,
         2,
         {-5, 0},
         {5, 0}},
        {"two vertical segments",
         std::make_shared<Segment>(0, 0, 0, 10),
         std::make_shared<Segment>(0, 5, 0, 20),
         0.001,
         0,
         {},
         {}},
        {"collinear horizontal segments",
         std::make_shared<Segment>(0, 0, 10, 0),
         std::make_shared<Segment>(5, 0, 20, 0),
         0.001,
         0,
         {},
         {}},
        {"a segment ending on another",
         std::make_shared<Segment>(0, 0, 10, 0),
         std::make_shared<Segment>(5, 0, 5, 5),
         0.001,
         1,
         {5, 0},
         {}},
        {"crossing segments",
         std::make_shared<Segment>(0, 0, 10, 10),
         std::make_shared<Segment>(0, 10, 10, 0),
         0.001,
         1,
         {5, 5},
         {}},
        {"segments that miss",
         std::make_shared<Segment>(0, 0, 4, 4),
         std::make_shared<Segment>(0, 10, 10, 0),
         0.001,
         0,
         {},
         {}},
        {"segment against circle beyond its end",
         std::make_shared<Segment>(-10, 0, 10, 0),
         std::make_shared<Circle_Bj>(20, 0, 5),
         0.001,
         2,
         {15, 0},
         {25, 0}},
        {"segment against line",
         std::make_shared<Segment>(0, 0, 10, 0),
         std::make_shared<FangXiangLine>(4, 7, 0, 1),
         0.001,
         1,
         {4, 0},
         {}},
        {"segment against line beyond it",
         std::make_shared<Segment>(0, 0, 10, 0),
         std::make_shared<FangXiangLine>(14, 7, 0, 1),
         0.001,
         0,
         {},
         {}},
        {"line against segment",
         std::make_shared<FangXiangLine>(4, 7, 0, -1),
         std::make_shared<Segment>(0, 0, 10, 0),
         0.001,
         1,
         {4, 0},
         {}},
        {"upper half arc against a vertical line",
         std::make_shared<Arc_Tudu>(5, 0, -5, 0, 1),
         std::make_shared<FangXiangLine>(0, -10, 0, 1),
         0.001,
         1,
         {0, 5},
         {}},
        {"vertical line against the upper half arc",
         std::make_shared<FangXiangLine>(0, -10, 0, 1),
         std::make_shared<Arc_Tudu>(5, 0, -5, 0, 1),
         0.001,
         1,
         {0, 5},
         {}},
        {"segment against the upper half arc",
         std::make_shared<Segment>(-10, 3, 10, 3),
         std::make_shared<Arc_Tudu>(5, 0, -5, 0, 1),
         0.001,
         2,
         {-4, 3},
         {4, 3}},
        // y = 3 meets the circle of radius 5 at x = -4 and 4 (3-4-5). Of the arc only the
        // crossing on the segment counts; of a circle also the one beyond the segment's start.
        {"short segment against the upper half arc",
         std::make_shared<Segment>(0, 3, 10, 3),
         std::make_shared<Arc_Tudu>(5, 0, -5, 0, 1),
         0.001,
         1,
         {4, 3},
         {}},
        {"short segment against a circle",
         std::make_shared<Segment>(0, 3, 10, 3),
         std::make_shared<Circle_Bj>(0, 0, 5),
         0.001,
         2,
         {-4, 3},
         {4, 3}},
        {"arc against a short segment",
         std::make_shared<Arc_Tudu>(5, 0, -5, 0, 1),
         std::make_shared<Segment>(0, 3, 10, 3),
         0.001,
         1,
         {4, 3},
         {}},
        {"arcs of one circle",
         std::make_shared<Arc_Tudu>(5, 0, -5, 0, 1),
         std::make_shared<Arc_Tudu>(-5, 0, 5, 0, 1),
         0.001,
         -1,
         {},
         {}},
        {"arc and its circle",
         std::make_shared<Arc_Tudu>(5, 0, -5, 0, 1),
         std::make_shared<Circle_Bj>(0.5, -0.5, 5.5),
         0.001,
         -1,
         {},
         {}},
        {"two circles apart",
         std::make_shared<Circle_Bj>(0, 0, 5),
         std::make_shared<Circle_Bj>(3, 0, 5),
         0.001,
         0,
         {},
         {}},
        {"a circle and a larger one about the same centre",
         std::make_shared<Circle_Bj>(0, 0, 5),
         std::make_shared<Circle_Bj>(0, 0, 7),
         0.001,
         0,
         {},
         {}},
    };
    for (const Crossing& x : cases) {
        SCOPED_TRACE(x.name);
        // No row expects a coordinate of -99, so an entry that still holds it was not written.
        sys::Point2d out[2] = {{-99, -99}, {-99, -99}};
        // An assertion rather than an expectation: a wrong count ends the whole test here, because
        // the point checks below rely on it.
        ASSERT_EQ(x.a->IntersectWith(*x.b, out, x.tolerance), x.count);
        if (x.count >= 1) {
            EXPECT_NEAR(out[0].x, x.first.x, 1e-9);
            EXPECT_NEAR(out[0].y, x.first.y, 1e-9);
        }
        if (x.count == 2) {
            EXPECT_NEAR(out[1].x, x.second.x, 1e-9);
            EXPECT_NEAR(out[1].y, x.second.y, 1e-9);
        }
        // Covers -1, 0 and 1. With fewer than two crossings the second entry must stay untouched,
        // so callers may read only as many points as the count says.
        if (x.count < 2) {
            EXPECT_EQ(out[1].x, -99) << "an entry not written keeps its value";
        }
    }
}

// Unlike a plain miss between known kinds, which leaves the second entry alone, an unknown partner
// makes the edge overwrite both entries with zero. The return value is 0 in both cases.
TEST(OutlineEdges, AnUnknownKindGivesTwoZeroPoints) {
    const UnknownEdge unknown;
    const std::unique_ptr<Line> edges[] = {
        std::make_unique<FangXiangLine>(0, 0, 1, 0), std::make_unique<Segment>(0, 0, 1, 0),
        std::make_unique<Arc_Tudu>(1, 0, -1, 0, 1), std::make_unique<Circle_Bj>(0, 0, 1)};
    for (const auto& edge : edges) {
        // Starting from 5 shows that the zeros were really written.
        sys::Point2d out[2] = {{5, 5}, {5, 5}};
        EXPECT_EQ(edge->IntersectWith(unknown, out, 0.001), 0) << edge->TypeCode();
        EXPECT_EQ(out[0], sys::Point2d(0, 0));
        EXPECT_EQ(out[1], sys::Point2d(0, 0));
    }
}

TEST(OutlineEdges, PointTests) {
    const Circle_Bj circle(0, 0, 100);
    // The tolerance passed is 0, yet 0.0004 off the radius is accepted and 0.0006 is not: the
    // circle applies a small slack of its own.
    EXPECT_TRUE(circle.ContainsPoint({0, 100.0004}, 0));
    EXPECT_FALSE(circle.ContainsPoint({0, 100.0006}, 0));
    const Segment segment(40, 40, 460, 40);
    EXPECT_TRUE(segment.ContainsPoint({100, 40}, 0.001));
    EXPECT_FALSE(segment.ContainsPoint({100, 40.5}, 0.001));
    // On the segment's line but 10 beyond its end at x = 460.
    EXPECT_FALSE(segment.ContainsPoint({470, 40}, 0.001));
    const FangXiangLine line(0, 0, 1, 0);
    // Behind the line's base point: a line has no ends, so this counts.
    EXPECT_TRUE(line.ContainsPoint({-300, 0}, 0));
    EXPECT_TRUE(line.ContainsPoint({0.0005, 0.0005}, 0));
    EXPECT_FALSE(line.ContainsPoint({300, 5}, 0));
    const Arc_Tudu arc(5, 0, -5, 0, 1);
    EXPECT_TRUE(arc.ContainsPoint({0, 5}, 0));
    // 5.1 squared is 26.01, within 25 * 1.05 = 26.25; 6 squared is 36 and falls outside.
    EXPECT_TRUE(arc.ContainsPoint({0, 5.1}, 0)) << "within 5 % of the squared radius";
    EXPECT_FALSE(arc.ContainsPoint({0, 6}, 0));
    EXPECT_FALSE(arc.ContainsPoint({0, -5}, 0)) << "outside the sweep";
}

TEST(OutlineEdges, EqualityAndValues) {
    // Lines compare each value with a margin just under 0.01, while segments and arcs already
    // differ at 1e-9 and 1e-7. Circles allow 0.09 but not 0.2.
    EXPECT_TRUE(FangXiangLine(0, 0, 1, 0).IsEqual(FangXiangLine(0.009, 0, 1, 0.009)));
    EXPECT_FALSE(FangXiangLine(0, 0, 1, 0).IsEqual(FangXiangLine(0.01, 0, 1, 0)));
    EXPECT_TRUE(Segment(0, 0, 1, 0).IsEqual(Segment(0, 0, 1, 0)));
    EXPECT_FALSE(Segment(0, 0, 1, 0).IsEqual(Segment(0, 0, 1, 1e-9)));
    EXPECT_FALSE(Arc_Tudu(0, 0, 1, 0, 0.5).IsEqual(Arc_Tudu(0, 0, 1, 0, 0.5000001)));
    EXPECT_TRUE(Circle_Bj(0, 0, 5).IsEqual(Circle_Bj(0.09, -0.09, 5.09)));
    EXPECT_FALSE(Circle_Bj(0, 0, 5).IsEqual(Circle_Bj(0, 0, 5.2)));

    Circle_Bj circle(0, 0, 5);
    // A circle keeps its radius in the bulge value, so code reading GetBulge must know the edge
    // kind first.
    EXPECT_EQ(circle.GetBulge(), 5);
    circle.SetEnd({9, 9}); // a circle has no second value
    EXPECT_EQ(circle.End(), sys::Point2d(0, 0));
    Segment segment(0, 0, 3, 4);
    segment.SetBulge(0.7); // nor a segment a bulge
    EXPECT_EQ(segment.GetBulge(), 0);
    EXPECT_EQ(segment.Length(), 5);
    // The source is a temporary that dies with this statement, so the copy must hold its own
    // values.
    const std::unique_ptr<Line> copy = Arc_Tudu(1, 2, 3, 4, 0.25).Clone();
    EXPECT_EQ(copy->TypeCode(), 3);
    EXPECT_TRUE(copy->IsEqual(Arc_Tudu(1, 2, 3, 4, 0.25)));

    // The circle of an arc, grown by an offset; and the bulge between two of its points.
    const Circle_Bj offset(sys::Point2d(5, 0), sys::Point2d(-5, 0), 1.0, -1.0);
    // Bulge 1 is a half circle, here about the origin with radius 5; the offset of -1 leaves
    // radius 4.
    EXPECT_NEAR(offset.Start().x, 0, 1e-9);
    EXPECT_NEAR(offset.GetBulge(), 4, 1e-9);
    // A bulge is the tangent of a quarter of the swept angle: a 90 degree sweep gives tan(pi / 8),
    // about 0.414.
    EXPECT_NEAR(Circle_Bj(0, 0, 1).BulgeBetween({1, 0}, {0, 1}), std::tan(3.141592653589793 / 8), 1e-12);
}

} // namespace
} // namespace pellimor
