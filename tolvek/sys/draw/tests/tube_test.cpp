// Bar bodies as tubes: the section, ring counts of legs, fillets and bends, every vertex
// at the tube's radius from its centre line, the texture row, and the centre line that
// sinks without surfaces receive.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "tolvek/sys/draw/bulge_tube_sweep.h"
#include "tolvek/sys/draw/rebar_path_drawer.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/draw/tube_profile.h"
#include "tolvek/sys/geometry/angle.h"

namespace {

using drawtest::RecordingSink;
using drawtest::Strip;
using sys::kHalfPi;
using sys::kPi;
using sys::Point2d;
using sys::Point3d;

// A piece of a centre line: a segment, or a circle (arc) about centre in the plane with
// the given normal.
struct CentrePiece {
    bool arc;
    Point3d a, b;           // segment
    Point3d centre, normal; // arc
    double radius;
};

double DistanceToSegment(const Point3d& p, const Point3d& a, const Point3d& b) {
    const Point3d ab = b - a;
    double t = ab.Dot(p - a) / ab.Dot(ab);
    t = std::clamp(t, 0.0, 1.0);
    return (p - (a + ab * t)).Length();
}

double DistanceToCircle(const Point3d& p, const Point3d& c, const Point3d& n, double radius) {
    const Point3d v = p - c;
    const double h = v.Dot(n);
    const double inPlane = (v - n * h).Length();
    return std::hypot(inPlane - radius, h);
}

double DistanceToCentreLine(const Point3d& p, const std::vector<CentrePiece>& pieces) {
    double best = std::numeric_limits<double>::infinity();
    for (const CentrePiece& c : pieces)
        best = std::min(best, c.arc ? DistanceToCircle(p, c.centre, c.normal, c.radius)
                                    : DistanceToSegment(p, c.a, c.b));
    return best;
}

// The centre line of a 3D polyline tube with fillets of radius R at every corner, built
// by hand from the fillet geometry: tangent points setback = R / tan(interior / 2) from
// the corner, centre on the bisector R / sin(interior / 2) away.
std::vector<CentrePiece> FilletedPath(const std::vector<Point3d>& pts, double R) {
    std::vector<CentrePiece> out;
    Point3d from = pts[0];
    for (std::size_t i = 1; i < pts.size(); ++i) {
        const Point3d d1 = (pts[i] - pts[i - 1]).Normalized();
        if (i + 1 == pts.size()) {
            out.push_back({false, from, pts[i], {}, {}, 0});
            break;
        }
        const Point3d d2 = (pts[i + 1] - pts[i]).Normalized();
        const double interior = std::acos(-d1.Dot(d2));
        const double setback = R / std::tan(interior / 2);
        out.push_back({false, from, pts[i] - d1 * setback, {}, {}, 0});
        const Point3d centre = pts[i] + (d2 - d1).Normalized() * (R / std::sin(interior / 2));
        out.push_back({true, {}, {}, centre, d1.Cross(d2).Normalized(), R});
        from = pts[i] + d2 * setback;
    }
    return out;
}

// The ring orientation of a strip (its first ring, taken round, seen along the way the
// strip runs): +1 or -1.
int RingSense(const Strip& s) {
    const std::size_t n = s.vertices.size() / 2;
    Point3d centre, ahead;
    for (std::size_t j = 0; j + 1 < n; ++j) {
        centre = centre + s.vertices[2 * j];
        ahead = ahead + s.vertices[2 * j + 1];
    }
    const Point3d along = ahead - centre;
    const Point3d turn = (s.vertices[2] - s.vertices[0]).Cross(s.vertices[4] - s.vertices[2]);
    return turn.Dot(along) > 0 ? 1 : -1;
}

void ExpectOnTube(const RecordingSink& s, const std::vector<CentrePiece>& line, double r, int segments) {
    for (const Strip& strip : s.strips) {
        ASSERT_EQ(strip.vertices.size(), static_cast<std::size_t>(2 * (segments + 1)));
        for (std::size_t i = 0; i < strip.vertices.size(); ++i) {
            const Point3d& v = strip.vertices[i];
            EXPECT_NEAR(DistanceToCentreLine(v, line), r, 1e-6) << v.x << ", " << v.y << ", " << v.z;
            EXPECT_NEAR(strip.normals[i].Length(), 1, 1e-9);
        }
    }
}

RecordingSink Screen() {
    RecordingSink s;
    s.kind = 1;
    s.mode = 1;
    return s;
}

TEST(BuildTubeProfile, Section) {
    std::vector<Point3d> p, n;
    std::vector<double> u;
    sys::BuildTubeProfile(8, 5, p, n, &u);
    ASSERT_EQ(p.size(), 9u);
    ASSERT_EQ(n.size(), 9u);
    ASSERT_EQ(u.size(), 9u);
    EXPECT_NEAR(p[0].x, 0, 1e-12);
    EXPECT_EQ(p[0].y, 5);
    EXPECT_TRUE(p[8].IsEqual(p[0]));
    EXPECT_TRUE(n[8].IsEqual(n[0]));
    EXPECT_EQ(u[0], 1);
    EXPECT_EQ(u[8], 0);
    EXPECT_EQ(u[2], 0.75);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(p[i].Length(), 5, 1e-12);
        EXPECT_EQ(p[i].z, 0);
        // Normal i points between points i and i + 1: the facet's normal.
        const Point3d mid = (p[i] + p[i + 1]) * 0.5;
        EXPECT_NEAR(n[i].Dot(mid.Normalized()), 1, 1e-12);
    }
    sys::BuildTubeProfile(0, 5, p, n, nullptr);
    EXPECT_TRUE(p.empty());
}

TEST(TurnFrame, ThreeAndTwoDimensions) {
    auto profile = sys::BuildTubeProfile(12, 10, false);
    const Point3d d = Point3d(1, 2, 3).Normalized();
    sys::TurnFrame3d(profile.points.data(), profile.normals.data(), profile.Size(), Point3d::ZAxis, d);
    for (int j = 0; j < profile.Size(); ++j) {
        EXPECT_NEAR(profile.points[j].Dot(d), 0, 1e-12);
        EXPECT_NEAR(profile.points[j].Length(), 10, 1e-12);
    }
    // Equal vectors: no turn; opposite ones turn about no axis and keep the plane.
    auto same = sys::BuildTubeProfile(4, 1, false);
    sys::TurnFrame3d(same.points.data(), same.normals.data(), same.Size(), d, d);
    EXPECT_TRUE(same.points[0].IsEqual(Point3d(std::cos(kHalfPi), 1, 0)));

    std::vector<Point3d> p{{1, 0, 0}}, n{{0, 1, 0}};
    sys::TurnFrame2d(p.data(), n.data(), 1, Point2d(1, 0), Point2d(0, -1));
    EXPECT_NEAR(p[0].x, 0, 1e-12);
    EXPECT_NEAR(p[0].y, -1, 1e-12);
    EXPECT_NEAR(n[0].x, 1, 1e-12);
    // Rounding past 1 in the dot product gives no NaN.
    sys::TurnFrame2d(p.data(), n.data(), 1, Point2d(1, 0), Point2d(1.0000000000000002, 0));
    EXPECT_FALSE(std::isnan(p[0].x));
}

TEST(DrawTubeAlong, RightAngleRingsRadiusAndTexture) {
    RecordingSink s = Screen();
    const std::vector<Point3d> pts{{0, 0, 0}, {500, 0, 0}, {500, 500, 0}};
    s.DrawTubeAlong(10, 20, pts.data(), 3, 12, &s);
    // One strip per leg and 9 fillet steps of 10 degrees (fillet radius 30).
    ASSERT_EQ(s.strips.size(), 11u);
    ExpectOnTube(s, FilletedPath(pts, 30), 10, 12);
    // The first leg ends 30 before the corner; the second starts 30 after it.
    EXPECT_NEAR(s.strips[0].vertices[1].x, 470, 1e-9);
    EXPECT_NEAR(s.strips[10].vertices[0].y, 30, 1e-9);
    // Texture rows run on: 470 mm is 4.7 rows, the fillet starts at row 0.7.
    EXPECT_NEAR(s.strips[0].texture[0].y, 0, 1e-12);
    EXPECT_NEAR(s.strips[0].texture[1].y, 4.7, 1e-12);
    EXPECT_NEAR(s.strips[1].texture[0].y, 0.7, 1e-9);
    const double dv = 30 * kHalfPi / 100 / 9;
    EXPECT_NEAR(s.strips[1].texture[1].y, 0.7 + dv, 1e-9);
    // Every strip has the same sense of rotation, and the frames are balanced.
    for (const Strip& strip : s.strips)
        EXPECT_EQ(RingSense(strip), RingSense(s.strips[0]));
    EXPECT_EQ(s.CallsOf("PushMatrix").size(), s.CallsOf("PopMatrix").size());
    EXPECT_TRUE(s.stack.empty());
}

TEST(DrawTubeAlong, FilletStepsByBendAngle) {
    const struct {
        double turnDegrees;
        int steps;
    } cases[] = {{95, 9}, {45, 4}, {135, 13}, {161, 16}, {11, 1}, {9, 0}, {172, 0}};
    for (const auto& c : cases) {
        RecordingSink s = Screen();
        const double t = c.turnDegrees * kPi / 180;
        const std::vector<Point3d> pts{
            {0, 0, 0}, {1000, 0, 0}, {1000 + 1000 * std::cos(t), 1000 * std::sin(t), 0}};
        s.DrawTubeAlong(8, 24, pts.data(), 3, 8, &s);
        EXPECT_EQ(s.strips.size(), static_cast<std::size_t>(2 + c.steps)) << c.turnDegrees;
        if (c.steps > 0) ExpectOnTube(s, FilletedPath(pts, 32), 8, 8);
    }
}

TEST(DrawTubeAlong, ThreeDimensionalPath) {
    RecordingSink s = Screen();
    const std::vector<Point3d> pts{
        {0, 0, 0}, {400, 0, 0}, {400, 300, 200}, {100, 300, 600}, {100, -200, 600}};
    s.DrawTubeAlong(6, 18, pts.data(), 5, 16, &s);
    ExpectOnTube(s, FilletedPath(pts, 24), 6, 16);
    for (const Strip& strip : s.strips)
        EXPECT_EQ(RingSense(strip), RingSense(s.strips[0]));

    // Other sinks get the centre line: legs and fillet chords, all on the centre line.
    RecordingSink pick;
    pick.kind = 2;
    pick.DrawTubeAlong(6, 18, pts.data(), 5, 16, nullptr);
    EXPECT_TRUE(pick.strips.empty());
    EXPECT_TRUE(pick.CallsOf("SetNormal").empty());
    const auto line = FilletedPath(pts, 24);
    EXPECT_EQ(pick.lines.size(), pick.CallsOf("DrawLine3d").size());
    // One line per leg and one chord per fillet ring of the screen.
    EXPECT_EQ(pick.lines.size(), s.strips.size());
    for (const auto& seg : pick.lines) {
        EXPECT_NEAR(DistanceToCentreLine(seg.a, line), 0, 1e-6);
        EXPECT_NEAR(DistanceToCentreLine(seg.b, line), 0, 1e-6);
    }
}

TEST(DrawTubeAlong, ShortLegsAndDroppedPoints) {
    // Two points: a leg longer than 1 mm is drawn.
    for (double length : {0.5, 2.0}) {
        RecordingSink s = Screen();
        const Point3d pts[2] = {{0, 0, 0}, {length, 0, 0}};
        s.DrawTubeAlong(5, 10, pts, 2, 8, &s);
        EXPECT_EQ(s.strips.size(), length > 1 ? 1u : 0u);
    }
    // Three points: one 15 mm from the first is dropped, the leg runs to the third.
    RecordingSink s = Screen();
    const Point3d pts[3] = {{0, 0, 0}, {15, 0, 0}, {15, 500, 0}};
    s.DrawTubeAlong(5, 10, pts, 3, 8, &s);
    ASSERT_EQ(s.strips.size(), 1u);
    const Point3d dir = Point3d(15, 500, 0).Normalized();
    for (const Point3d& v : s.strips[0].vertices)
        EXPECT_NEAR(DistanceToSegment(v, {0, 0, 0}, {15, 500, 0}), 5, 1e-9);
    EXPECT_NEAR((s.strips[0].vertices[1] - s.strips[0].vertices[0]).Dot(dir), std::hypot(15, 500), 1e-9);
}

TEST(DrawTubeAlong, CollinearPointsNoFillet) {
    RecordingSink s = Screen();
    const Point3d pts[3] = {{0, 0, 0}, {500, 0, 0}, {900, 0, 0}};
    s.DrawTubeAlong(5, 10, pts, 3, 8, &s);
    ASSERT_EQ(s.strips.size(), 2u);
    EXPECT_NEAR(s.strips[0].vertices[1].x, 500, 1e-9);
    EXPECT_NEAR(s.strips[1].vertices[0].x, 500, 1e-9);
    EXPECT_NEAR(s.strips[1].vertices[1].x, 900, 1e-9);
}

TEST(DrawTubeAlong, LegUsedUpBySetbacksIsLeftOutWithItsFillet) {
    // Corners 61 apart with setbacks of 30 each: the middle leg keeps 1 mm.
    RecordingSink s = Screen();
    const std::vector<Point3d> pts{{0, 0, 0}, {500, 0, 0}, {500, 61, 0}, {0, 61, 0}};
    s.DrawTubeAlong(10, 20, pts.data(), 4, 12, &s);
    ASSERT_EQ(s.strips.size(), 11u); // leg, 9 fillet steps, (nothing), last leg
    // The section was turned straight to the last leg: its ring stands across -X, at the
    // radius from the last leg's line, and keeps the sense of rotation.
    const Strip& last = s.strips.back();
    for (const Point3d& v : last.vertices)
        EXPECT_NEAR(DistanceToSegment(v, {470, 61, 0}, {0, 61, 0}), 10, 1e-9);
    EXPECT_NEAR(last.vertices[0].x, 470, 1e-9);
    EXPECT_EQ(RingSense(last), RingSense(s.strips[0]));
}

TEST(DrawTubeAlong, BentBarIsATorusOnTheScreenOnly) {
    RecordingSink s = Screen();
    const Point3d angles[1] = {{0, kHalfPi, 0}};
    s.DrawTubeAlong(10, 200, angles, -1, 12, &s);
    ASSERT_EQ(s.strips.size(), 157u); // trunc((pi / 2) / 0.01)
    for (const Strip& strip : s.strips)
        for (const Point3d& v : strip.vertices)
            EXPECT_NEAR(DistanceToCircle(v, {0, 0, 0}, {0, 0, 1}, 200), 10, 1e-9);
    // Starts at angle 0 and ends at pi / 2.
    EXPECT_NEAR(std::atan2(s.strips[0].vertices[0].y, s.strips[0].vertices[0].x), 0, 1e-9);
    const Strip& end = s.strips.back();
    EXPECT_NEAR(std::atan2(end.vertices[1].y, end.vertices[1].x), kHalfPi, 0.06);
    EXPECT_NEAR(end.texture[1].y, 200 * kHalfPi / 100, 1e-9);

    RecordingSink pick;
    pick.kind = 2;
    pick.DrawTubeAlong(10, 200, angles, -1, 12, nullptr);
    EXPECT_TRUE(pick.calls.empty());
}

TEST(DrawTubeAlong, NothingForTooFewPointsOrSegments) {
    RecordingSink s = Screen();
    const Point3d pts[2] = {{0, 0, 0}, {100, 0, 0}};
    s.DrawTubeAlong(5, 10, pts, 1, 8, &s);
    s.DrawTubeAlong(5, 10, nullptr, 2, 8, &s);
    s.DrawTubeAlong(5, 10, pts, 2, 0, &s);
    s.DrawTorusTube(5, 10, 0, 1, 0, &s);
    EXPECT_TRUE(s.calls.empty());
    // Two segments make a flat section of s + 1 = 3 entries: the leg is one strip of 3 pairs,
    // a bend of 0.25 rad trunc(0.25 / 0.01) = 25 rings of 3 pairs.
    s.DrawTubeAlong(5, 10, pts, 2, 2, &s);
    ASSERT_EQ(s.strips.size(), 1u);
    EXPECT_EQ(s.strips[0].vertices.size(), 6u);
    s.strips.clear();
    s.DrawTorusTube(5, 10, 0, 0.25, 2, &s);
    ASSERT_EQ(s.strips.size(), 25u);
    EXPECT_EQ(s.strips[24].vertices.size(), 6u);
    s.strips.clear();
    s.calls.clear();
    // A bend shorter than one ring step (0.01 rad): trunc(0.005 / 0.01) = 0 rings, no strip;
    // 0.0101 rad gives trunc(1.01) = 1 ring.
    s.DrawTorusTube(5, 100, 0, 0.005, 8, &s);
    EXPECT_TRUE(s.strips.empty());
    s.DrawTorusTube(5, 100, 0, 0.0101, 8, &s);
    EXPECT_EQ(s.strips.size(), 1u);
}

// The centre line of a bar path, from the drawer's own pieces, one entry per strip the
// sweep makes of it: one per straight piece, an arc in steps of about 50 mm, or by the
// bar (h / rho / 2 radians) on bends tighter than ten bar radii.
std::vector<CentrePiece> PathPieces(const std::vector<sys::PolyVertex>& v, int sh, int eh, double b,
                                    double d) {
    std::vector<CentrePiece> out;
    sys::RebarPathDrawer drawer;
    drawer.segment = [&](sys::WorldDraw*, const Point2d& a, const Point2d& e, const Point2d&, double) {
        out.push_back({false, a.ToPoint3d(), e.ToPoint3d(), {}, {}, 0});
    };
    drawer.arc = [&](sys::WorldDraw*, const Point2d& c, double rho, double, double sweep, double h) {
        const double t = rho > 10 * h ? 50 / rho : h / rho / 2;
        const int steps = std::max(1, static_cast<int>(std::fabs(sweep) / t));
        for (int i = 0; i < steps; ++i)
            out.push_back({true, {}, {}, c.ToPoint3d(), {0, 0, 1}, rho});
    };
    drawer.Draw(v.data(), static_cast<int>(v.size()), sh, eh, b, d, nullptr);
    return out;
}

// Each strip lies at the radius from its own piece (pieces meet at kinks, where a ring
// may come nearer to the neighbouring piece).
void ExpectOnPath(const RecordingSink& s, const std::vector<CentrePiece>& pieces, double r) {
    ASSERT_EQ(s.strips.size(), pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (const Point3d& v : s.strips[i].vertices)
            EXPECT_NEAR(DistanceToCentreLine(v, {pieces[i]}), r, 1e-6) << "strip " << i;
}

TEST(DrawBulgeTubeSweep, StripsOnTheBarPath) {
    // Straight, a right-angle fillet, straight, an arc edge, with 135-degree hooks.
    const std::vector<sys::PolyVertex> path{
        {0, 0}, {1000, 0}, {sys::Point2d(1000, 800), -0.5f}, {1600, 1400}};
    RecordingSink s = Screen();
    sys::DrawBulgeTubeSweep(&s, &s, 10, 50, path.data(), 4, 2, -2, 12);
    ExpectOnPath(s, PathPieces(path, 2, -2, 50, 20), 10);
    for (const Strip& strip : s.strips)
        EXPECT_EQ(strip.vertices.size(), 26u);
    EXPECT_EQ(s.CallsOf("PushMatrix").size(), s.CallsOf("PopMatrix").size());

    // The right-angle fillet of radius 60: 18 steps of 1/12 rad.
    RecordingSink corner = Screen();
    const std::vector<sys::PolyVertex> l{{0, 0}, {1000, 0}, {1000, 1000}};
    sys::DrawBulgeTubeSweep(&corner, &corner, 10, 50, l.data(), 3, 0, 0, 12);
    EXPECT_EQ(corner.strips.size(), 2u + 18u);
    ExpectOnPath(corner, PathPieces(l, 0, 0, 50, 20), 10);
    // A wide arc: 50 mm steps. A half circle of radius 1000 is 62 steps.
    RecordingSink wide = Screen();
    const std::vector<sys::PolyVertex> half{{sys::Point2d(0, 0), 1.0f}, {2000, 0}};
    sys::DrawBulgeTubeSweep(&wide, &wide, 10, 50, half.data(), 2, 0, 0, 12);
    EXPECT_EQ(wide.strips.size(), 62u);
    ExpectOnPath(wide, PathPieces(half, 0, 0, 50, 20), 10);
}

TEST(DrawBulgeTubeSweep, NothingBelowThreeSegments) {
    RecordingSink s = Screen();
    const std::vector<sys::PolyVertex> l{{0, 0}, {1000, 0}};
    sys::DrawBulgeTubeSweep(&s, &s, 10, 50, l.data(), 2, 0, 0, 2);
    sys::DrawBulgeTubeSweep(&s, &s, 10, 50, l.data(), 1, 0, 0, 12);
    EXPECT_TRUE(s.calls.empty());
    // Zero bar and bend radius: fillets of radius 0 still end.
    const std::vector<sys::PolyVertex> z{{0, 0}, {1000, 0}, {1000, 1000}};
    sys::DrawBulgeTubeSweep(&s, &s, 0, 0, z.data(), 3, 0, 0, 6);
    EXPECT_EQ(s.strips.size(), 3u);
}

} // namespace
