/*
 * Tests the geometry that moves a span's centre line sideways and what is built on it. The first
 * group covers the circle helpers that find where lines and arcs cross, choose between two
 * crossings and give the bulge of a piece of arc. OffsetCentreLine is then checked on straight,
 * curved and mixed lines, BuildOutline on joining a right and a left side into one ring, and
 * OffsetBarPath on shortening an offset path from both ends. Positive distances lie to the left of
 * the direction of travel throughout.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/circle_routines.h"

namespace korvath {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The arc covers just the upper half, but the crossings are counted for the full circle: the two
// of the pair 1200 apart lie at (600, 800) and (600, -800).
sys::Arc2d Circle(double x, double y, double r) { return sys::Arc2d(sys::Point2d(x, y), r, 0.0, kPi); }

void ExpectVertices(const std::vector<sys::PolyVertex>& got, const std::vector<sys::Point2d>& want, double tol = 1e-9)
{
    // A size mismatch has to end the helper here, or the loop could index past the end of got.
    // Bulges are not compared, so tests that care check them separately.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].point.x, want[i].x, tol) << i;
        EXPECT_NEAR(got[i].point.y, want[i].y, tol) << i;
    }
}

// Includes the bulge, because a failed crossing can leave a valid point with an unusable bulge.
bool Finite(const std::vector<sys::PolyVertex>& line)
{
    for (const sys::PolyVertex& v : line) {
        if (!std::isfinite(v.point.x) || !std::isfinite(v.point.y) || !std::isfinite(v.bulge)) return false;
    }
    return true;
}

TEST(CircleRoutines, CircleAgainstLine)
{
    struct Case {
        double offset; // distance of the line y = offset from the centre (0, 0), radius 1000
        int count;
        std::vector<sys::Point2d> points;
    };
    // The last row is a 3-4-5 triangle: at 600 from the centre the half chord is 800. The order of
    // the points is part of the check, and it runs against the line's direction in the first row.
    const Case cases[] = {
        {0.5, 2, {{1000, 0}, {-1000, 0}}}, // within 1 mm of the centre: at the radius along the line
        {1000.5, 1, {{0, 1000.5}}},        // tangent within 1 mm: the foot of the perpendicular
        {1002, 0, {}},
        {600, 2, {{-800, 600}, {800, 600}}},
    };
    for (const Case& c : cases) {
        sys::Point2d points[2];
        // A value no call should return, so a count left unwritten is noticed.
        int count = -1;
        CircleLineIntersect(Circle(0, 0, 1000), sys::Line2d(sys::Point2d(0, c.offset), sys::Point2d(1, 0)), points,
                            count);
        ASSERT_EQ(count, c.count) << c.offset;
        for (int i = 0; i < count; ++i) {
            EXPECT_NEAR(points[i].x, c.points[i].x, 1e-9) << c.offset;
            EXPECT_NEAR(points[i].y, c.points[i].y, 1e-9) << c.offset;
        }
    }
}

TEST(CircleRoutines, CircleAgainstCircle)
{
    sys::Point2d points[2];
    int count = -1;
    // The centres are 0.5 further apart than the two radii together, which still counts as
    // touching. The single point lies on the first circle, 1000 towards the second.
    CircleCircleIntersect(Circle(0, 0, 1000), Circle(2000.5, 0, 1000), points, count);
    ASSERT_EQ(count, 1);
    EXPECT_NEAR(points[0].x, 1000.0, 1e-9);

    CircleCircleIntersect(Circle(0, 0, 1000), Circle(1200, 0, 1000), points, count);
    ASSERT_EQ(count, 2);
    for (const sys::Point2d& p : points) {
        EXPECT_NEAR(p.Length(), 1000.0, 1e-6);
        EXPECT_NEAR(p.Subtract(sys::Point2d(1200, 0)).Length(), 1000.0, 1e-6);
    }

    // One circle inside the other, or both about one centre: no crossing, no NaN.
    const sys::Arc2d inner[] = {Circle(0, 0, 500), Circle(100, 0, 500), Circle(0, 0, 1000)};
    // Both orders are tried, since the smaller circle may be either argument. Circles about one
    // centre have a centre distance of 0, which must not be divided by.
    for (const sys::Arc2d& b : inner) {
        CircleCircleIntersect(Circle(0, 0, 1000), b, points, count);
        EXPECT_EQ(count, 0);
        CircleCircleIntersect(b, Circle(0, 0, 1000), points, count);
        EXPECT_EQ(count, 0);
    }
}

TEST(CircleRoutines, PickIntersectionPrefersThePointAheadThenTheNearer)
{
    const sys::Line2d line(sys::Point2d(0, 0), sys::Point2d(1, 0));
    struct Case {
        sys::Point2d a, b;
        sys::Point2d near;
        sys::Point2d want;
    };
    // Ahead means in the line's direction from its origin. In the first row the point at -5 is
    // exactly the near point and still loses to the one ahead. Nearness decides just between two
    // points ahead: in the last row both lie behind, and the first is taken although the second
    // coincides with near.
    const Case cases[] = {
        {{-5, 0}, {5, 0}, {-5, 0}, {5, 0}}, // only the second is ahead
        {{3, 0}, {9, 0}, {8, 0}, {9, 0}},   // both ahead: the nearer
        {{3, 0}, {9, 0}, {6, 0}, {3, 0}},   // equally near: the first
        {{5, 0}, {-5, 0}, {-5, 0}, {5, 0}}, // otherwise the first
        {{-3, 0}, {-9, 0}, {-9, 0}, {-3, 0}},
    };
    for (const Case& c : cases) {
        const sys::Point2d points[2] = {c.a, c.b};
        EXPECT_EQ(PickIntersection(line, c.near, points, 2), c.want);
    }
    const sys::Point2d one[2] = {{-7, 0}, {1, 0}};
    // With a count of 1 the single point is returned even though it lies behind, and the second
    // array entry must not be looked at although it would match better.
    EXPECT_EQ(PickIntersection(line, sys::Point2d(1, 0), one, 1), sys::Point2d(-7, 0));
}

TEST(CircleRoutines, ArcBulgeBetweenFollowsTheArcsSense)
{
    sys::Arc2d arc(sys::Point2d(0, 0), 1000, 0.0, kPi);
    // Along the arc's own sense: a quarter turn counter-clockwise.
    EXPECT_NEAR(ArcBulgeBetween(sys::Point2d(1000, 0), sys::Point2d(0, 1000), arc), std::tan(kPi / 8), 1e-12);
    // The call also cuts the arc down to the piece between the two points, from a half turn to a
    // quarter. That is why the opposite direction below starts from a fresh arc.
    EXPECT_NEAR(arc.Sweep(), kPi / 2, 1e-12);
    // Against it: the same piece, clockwise.
    sys::Arc2d again(sys::Point2d(0, 0), 1000, 0.0, kPi);
    EXPECT_NEAR(ArcBulgeBetween(sys::Point2d(0, 1000), sys::Point2d(1000, 0), again), -std::tan(kPi / 8), 1e-12);
}

TEST(SpanOffsetLine, StraightLineMovesToTheLeftForPositiveDistances)
{
    const BeamSpanModel span(sys::Point2d(0, 0), sys::Point2d(6000, 0));
    std::vector<sys::PolyVertex> out;
    span.OffsetCentreLine(out, 150);
    ExpectVertices(out, {{0, 150}, {6000, 150}});
    out.clear();
    span.OffsetCentreLine(out, -150);
    ExpectVertices(out, {{0, -150}, {6000, -150}});
}

TEST(SpanOffsetLine, ArcRadiusChangesSoTheOffsetLiesToTheLeft)
{
    struct Case {
        float bulge;
        double radius;
    };
    // Bulge 1 turns counter-clockwise below the chord: its centre is on the left, so a
    // positive offset shrinks it; bulge -1 has its centre on the right.
    for (const Case c : {Case{1.0f, 2900.0}, Case{-1.0f, 3100.0}}) {
        BeamSpanModel span(sys::Point2d(0, 0), sys::Point2d(6000, 0));
        span.centreLine[0].bulge = c.bulge;
        std::vector<sys::PolyVertex> out;
        span.OffsetCentreLine(out, 100);
        // The result stays a semicircle about the same centre, so both ends move along the chord
        // by 100 and the bulge keeps its size of 1. Rebuilding the arc from the points and the
        // bulge checks that they belong together.
        ASSERT_EQ(out.size(), 2u);
        EXPECT_GT(out[0].bulge * c.bulge, 0.0f) << "the bulge keeps its sign";
        EXPECT_NEAR(std::abs(out[0].bulge), 1.0, 1e-6);
        sys::Arc2d arc;
        ASSERT_TRUE(sys::Arc2d::FromBulge(out[0].point, out[1].point, out[0].bulge, arc));
        EXPECT_NEAR(arc.Radius(), c.radius, 1e-6);
        EXPECT_NEAR(arc.Center().x, 3000.0, 1e-6);
        EXPECT_NEAR(arc.Center().y, 0.0, 1e-6);
    }
}

TEST(SpanOffsetLine, CollinearMiddleVertexIsDropped)
{
    const BeamSpanModel span({sys::Point2d(0, 0), sys::Point2d(3000, 0), sys::Point2d(6000, 0)});
    std::vector<sys::PolyVertex> out;
    // The joint at 3000 does not turn, so the offset is one straight piece with no vertex there.
    span.OffsetCentreLine(out, 200);
    ExpectVertices(out, {{0, 200}, {6000, 200}});
}

TEST(SpanOffsetLine, CornerOfAnLShapedLineIsMitred)
{
    const BeamSpanModel span({sys::Point2d(0, 0), sys::Point2d(1000, 0), sys::Point2d(1000, 1000)});
    std::vector<sys::PolyVertex> out;
    span.OffsetCentreLine(out, 100);
    // The line turns left, so the positive side is the inner one: y = 100 and x = 900 cross at
    // (900, 100), which shortens both pieces.
    ExpectVertices(out, {{0, 100}, {900, 100}, {900, 1000}});
}

TEST(SpanOffsetLine, StraightThenArcMeetsWhereTheOffsetsCross)
{
    // (0, 0)-(1000, 0) straight, then a quarter circle about (1000, 1000) up to (2000, 1000).
    BeamSpanModel span({sys::Point2d(0, 0), sys::Point2d(1000, 0), sys::Point2d(2000, 1000)});
    span.centreLine[1].bulge = static_cast<float>(std::tan(kPi / 8));
    std::vector<sys::PolyVertex> out;
    span.OffsetCentreLine(out, 100);
    // The straight piece runs into the arc along its tangent, so the offset line y = 100 just
    // touches the offset circle of radius 900, at (1000, 100). A touching point reacts strongly to
    // small errors, and the bulge is a rounded float, hence the wider tolerance.
    ExpectVertices(out, {{0, 100}, {1000, 100}, {1900, 1000}}, 1e-3);
    sys::Arc2d arc;
    ASSERT_TRUE(sys::Arc2d::FromBulge(out[1].point, out[2].point, out[1].bulge, arc));
    EXPECT_NEAR(arc.Radius(), 900.0, 1e-3);
}

TEST(SpanOffsetLine, TwoPiecesOfOneCircleStayOneCircle)
{
    // Quarter arcs about (0, 0), radius 1000, counter-clockwise from (1000, 0) over (0, 1000).
    const float quarter = static_cast<float>(std::tan(kPi / 8));
    BeamSpanModel span;
    // Both pieces have one centre and one radius, so their offsets lie on the same circle and have
    // no crossing to meet at. The joint has to move along its radius instead, from (0, 1000) to
    // (0, 900) for a distance of 100.
    span.centreLine = {{sys::Point2d(1000, 0), quarter}, {sys::Point2d(0, 1000), quarter}, sys::PolyVertex(-1000, 0)};
    for (const int d : {100, -100}) {
        std::vector<sys::PolyVertex> out;
        span.OffsetCentreLine(out, d);
        const double r = 1000 - d;
        ExpectVertices(out, {{r, 0}, {0, r}, {-r, 0}}, 1e-3);
        EXPECT_NEAR(out[0].bulge, quarter, 1e-6);
        EXPECT_NEAR(out[1].bulge, quarter, 1e-6);
    }
    // So a bar path trimmed past the joint runs on along the second piece.
    std::vector<sys::Point3d> points = {sys::Point3d(0, 0, 0)};
    std::vector<double> bulges;
    // The trim is a length on the centre line: 0.75 π × 1000 is 135° there, a whole quarter and
    // half of the next. The path therefore starts at 135° on the radius of 900. Measured on the
    // offset circle, the same length would reach 150°.
    span.OffsetBarPath(100, static_cast<int>(kPi * 1000 * 0.75), 0, points, bulges);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].x, -900 * std::cos(kPi / 4), 1.0);
    EXPECT_NEAR(points[0].y, 900 * std::sin(kPi / 4), 1.0);
}

TEST(SpanOffsetLine, ArcsWhoseOffsetsCannotMeetStayFinite)
{
    const double quarter = std::tan(kPi / 8);
    const std::vector<std::vector<sys::PolyVertex>> lines = {
        // An S of two quarter circles: one side's offsets drift apart.
        {{sys::Point2d(0, 0), static_cast<float>(quarter)},
         {sys::Point2d(1000, 1000), static_cast<float>(-quarter)},
         sys::PolyVertex(2000, 2000)},
        // Two arcs turning the same way about nearly one centre.
        {{sys::Point2d(0, 0), 0.2f}, {sys::Point2d(1000, 300), 0.2f}, sys::PolyVertex(1800, 1000)},
        // A semicircle of radius 500 then a straight run.
        {{sys::Point2d(0, 0), 1.0f}, sys::PolyVertex(1000, 0), sys::PolyVertex(1000, 2000)},
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        BeamSpanModel span;
        span.centreLine = lines[i];
        // 499, 500 and 900 surround the semicircle's radius of 500, leaving an inner radius of 1,
        // of nothing, and a centre already passed.
        for (const int d : {-900, -300, -100, 100, 300, 499, 500, 900}) {
            std::vector<sys::PolyVertex> out;
            span.OffsetCentreLine(out, d);
            EXPECT_TRUE(Finite(out)) << "line " << i << " distance " << d;
            EXPECT_GE(out.size(), 2u);
            // The span serves all distances of one line, so its caches are cleared before the
            // outline for the next width is built.
            span.ResetCaches();
            // Half the width lies on either side, so the outline uses the offsets d and -d
            // together.
            span.BuildOutline(2 * std::abs(d));
            for (const sys::Point2d& p : span.outlineCache) {
                EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "line " << i << " width " << 2 * d;
            }
        }
    }
}

TEST(SpanOffsetLine, InnerOffsetPastTheCentreFallsBackToTheChord)
{
    BeamSpanModel span(sys::Point2d(0, 0), sys::Point2d(6000, 0));
    span.centreLine[0].bulge = 1.0f;
    std::vector<sys::PolyVertex> out;
    span.OffsetCentreLine(out, 3000);
    // The offset equals the radius of 3000 and leaves no arc. The chord moved by the full distance
    // takes its place, with bulge 0.
    ExpectVertices(out, {{0, 3000}, {6000, 3000}});
    EXPECT_EQ(out[0].bulge, 0.0f);
}

TEST(SpanOutline, SidesWithDifferentVertexCountsStillRunEndToEnd)
{
    // Two shallow arcs turning left: widened far enough, their inner offsets no longer meet
    // and that side gets an extra vertex, while the outer offsets still cross.
    BeamSpanModel span({sys::Point2d(0, 0), sys::Point2d(2000, 0), sys::Point2d(4000, 0)});
    // A chord of 2000 with bulge 0.1 has a radius of 5050. Offset by 4500 to the inside, 550 is
    // left on each arc, and with the centres 2000 apart the two circles cannot reach each other.
    // On the outside the radius is 9550 and they cross.
    span.centreLine[0].bulge = 0.1f;
    span.centreLine[1].bulge = 0.1f;
    std::vector<sys::PolyVertex> right;
    std::vector<sys::PolyVertex> left;
    span.OffsetCentreLine(right, -4500);
    span.OffsetCentreLine(left, 4500);
    // The test means nothing if both sides have equally many vertices, so this guards the setup.
    ASSERT_NE(right.size(), left.size());

    span.BuildOutline(9000);
    const std::vector<sys::Point2d>& o = span.outlineCache;
    ASSERT_GE(o.size(), 4u);
    for (const sys::Point2d& p : o) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    // The outline goes along the right side from start to end, crosses over and comes back along
    // the left side. It so begins at the right start and ends at the left start.
    EXPECT_NEAR(o.front().x, right.front().point.x, 1e-6);
    EXPECT_NEAR(o.front().y, right.front().point.y, 1e-6);
    EXPECT_NEAR(o.back().x, left.front().point.x, 1e-6);
    EXPECT_NEAR(o.back().y, left.front().point.y, 1e-6);
    bool turnsAtTheEnd = false;
    for (std::size_t i = 1; i < o.size(); ++i) {
        // Looks for the crossing over: the right side's last vertex directly followed by the left
        // side's last one. Pairing the sides by index would miss it when their counts differ.
        if (o[i - 1].Subtract(right.back().point).Length() < 1e-6 && o[i].Subtract(left.back().point).Length() < 1e-6)
            turnsAtTheEnd = true;
    }
    EXPECT_TRUE(turnsAtTheEnd);
}

TEST(SpanBarPath, LevelIsTheTruncatedFirstZAndTrimsRunAlongTheCentreLine)
{
    const BeamSpanModel span(sys::Point2d(0, 0), sys::Point2d(6000, 0));
    // The list is input and output at once: the z of its first point sets the level, then the path
    // replaces the contents. So it has to be filled again before another call.
    std::vector<sys::Point3d> points = {sys::Point3d(0, 0, 2999.7)};
    std::vector<double> bulges;
    span.OffsetBarPath(-100, 500, 300, points, bulges);
    ASSERT_EQ(points.size(), 2u);
    ASSERT_EQ(bulges.size(), 2u);
    EXPECT_EQ(points[0].x, 500.0);
    EXPECT_EQ(points[0].y, -100.0);
    EXPECT_EQ(points[0].z, 2999.0);
    EXPECT_EQ(points[1].x, 5700.0);
    EXPECT_EQ(points[1].z, 2999.0);

    points = {sys::Point3d(0, 0, 100)};
    span.OffsetBarPath(0, 0, 0, points, bulges);
    EXPECT_EQ(points[0].x, 0.0);
    EXPECT_EQ(points[1].x, 6000.0);
}

TEST(SpanBarPath, TrimCoveringASegmentRemovesItsVertexAndCarriesTheRest)
{
    const BeamSpanModel span({sys::Point2d(0, 0), sys::Point2d(1000, 0), sys::Point2d(1000, 1000)});
    struct Case {
        int startTrim;
        int endTrim;
        std::vector<sys::Point2d> want;
    };
    // A trim of exactly 1000 uses up the first segment and removes its vertex, while 999 leaves a
    // piece of 1. From the end, 1300 takes the whole last segment and 300 of the first, so the
    // path ends at 1000 - 300 = 700.
    const Case cases[] = {
        {1000, 0, {{1000, 0}, {1000, 1000}}},   {999, 0, {{999, 0}, {1000, 0}, {1000, 1000}}},
        {1200, 0, {{1000, 200}, {1000, 1000}}}, // the remainder goes on into the next segment
        {0, 1300, {{0, 0}, {700, 0}}},          {300, 300, {{300, 0}, {1000, 0}, {1000, 700}}},
    };
    for (const Case& c : cases) {
        std::vector<sys::Point3d> points = {sys::Point3d(0, 0, 0)};
        std::vector<double> bulges;
        span.OffsetBarPath(0, c.startTrim, c.endTrim, points, bulges);
        ASSERT_EQ(points.size(), c.want.size()) << c.startTrim << "/" << c.endTrim;
        for (std::size_t i = 0; i < c.want.size(); ++i) {
            EXPECT_NEAR(points[i].x, c.want[i].x, 1e-9) << c.startTrim << "/" << c.endTrim;
            EXPECT_NEAR(points[i].y, c.want[i].y, 1e-9) << c.startTrim << "/" << c.endTrim;
        }
    }
}

TEST(SpanBarPath, TrimPastAStraightJointGoesOnAlongTheSpan)
{
    // A grip inserted at 1000 leaves a joint in line that the offset drops; a trim longer
    // than the first segment must still land 2000 along the span, not eat the path.
    const BeamSpanModel span({sys::Point2d(0, 0), sys::Point2d(1000, 0), sys::Point2d(6000, 0)});
    struct Case {
        int startTrim, endTrim;
        double startX, endX;
    };
    // 5500 from the end takes the 5000 of the second segment and 500 of the first, ending at x =
    // 500.
    for (const Case c : {Case{2000, 0, 2000, 6000}, Case{0, 5500, 0, 500}, Case{1500, 1500, 1500, 4500}}) {
        std::vector<sys::Point3d> points = {sys::Point3d(0, 0, 0)};
        std::vector<double> bulges;
        span.OffsetBarPath(100, c.startTrim, c.endTrim, points, bulges);
        ASSERT_EQ(points.size(), 2u) << c.startTrim << "/" << c.endTrim;
        EXPECT_NEAR(points[0].x, c.startX, 1e-9);
        EXPECT_NEAR(points[0].y, 100.0, 1e-9);
        EXPECT_NEAR(points[1].x, c.endX, 1e-9);
        EXPECT_NEAR(points[1].y, 100.0, 1e-9);
    }
}

TEST(SpanBarPath, TrimOnAnArcTurnsAlongIt)
{
    BeamSpanModel span(sys::Point2d(0, 0), sys::Point2d(6000, 0));
    span.centreLine[0].bulge = 1.0f;
    // The quarter is about 4712.39 long and is cut to 4712, so the point falls some 0.4 short of
    // the lowest one. The arc is level there, which puts nearly the whole error into x and
    // explains why y has the tighter tolerance.
    const int quarter = static_cast<int>(kPi * 3000 / 2);
    std::vector<sys::Point3d> points = {sys::Point3d(0, 0, 0)};
    std::vector<double> bulges;
    span.OffsetBarPath(0, quarter, 0, points, bulges);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].x, 3000.0, 2.0);
    EXPECT_NEAR(points[0].y, -3000.0, 1e-3);
    // Half of the semicircle is left, a turn of 90°, so the bulge falls from 1 to tan(22.5°),
    // about 0.414. A bulge left at 1 would bend the shortened path too far.
    EXPECT_NEAR(bulges[0], std::tan(kPi / 8), 1e-3);
    EXPECT_EQ(points[1].x, 6000.0);

    points = {sys::Point3d(0, 0, 0)};
    span.OffsetBarPath(0, 0, quarter, points, bulges);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].x, 0.0);
    EXPECT_NEAR(points[1].x, 3000.0, 2.0);
    EXPECT_NEAR(points[1].y, -3000.0, 1e-3);
    EXPECT_NEAR(bulges[0], std::tan(kPi / 8), 1e-3);
}

} // namespace
} // namespace korvath
