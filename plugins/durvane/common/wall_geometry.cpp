/*
 * Finds where lines, segments and arcs meet wall outlines, and breaks arc edges into points,
 * working in plan and carrying heights along. The crossing routines for polygons with heights
 * share one loop over the edges, which finds the plan crossing, drops mere touches at corners and
 * interpolates the height; the bar outline routine follows the same steps and also handles arc
 * edges. Both tessellators take their pieces from one subdivision, so a plan edge and an edge with
 * heights are cut at matching places. No state is kept between calls, and the routines that fill a
 * list append to it without clearing it.
 */
#include "plugins/durvane/common/wall_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "plugins/durvane/common/outline_tests.h"
#include "tolvek/sys/cad/cad_line.h"

namespace durvane {

namespace {

constexpr double kWallGeometryTwoPi = 2.0 * std::numbers::pi;
// Reach in mm (10 km) of the segment that stands in for a ray or an endless line. It holds for a
// unit direction only, because the direction is multiplied by it.
constexpr double kFar = 10000000.0;

sys::Point2d Left(const sys::Point2d& d) {
    return d.Perpendicular();
}

// The plan copy of an outline of bar vertices.
std::vector<sys::PolyVertex> PlanOf(const std::vector<QiangBarVertex>& outline) {
    std::vector<sys::PolyVertex> plan;
    plan.reserve(outline.size());
    for (const QiangBarVertex& v : outline) plan.push_back(v.ToPolyVertex());
    return plan;
}

std::vector<sys::Point2d> PlanOf(const std::vector<sys::Point3d>& polygon) {
    std::vector<sys::Point2d> plan;
    plan.reserve(polygon.size());
    for (const sys::Point3d& p : polygon) plan.emplace_back(p.x, p.y);
    return plan;
}

// The lengths are squared, so 1.0 means 1 mm; a point exactly 1 mm away no longer counts as near.
bool NearEnd(const sys::Point2d& x, const sys::Point2d& a, const sys::Point2d& b) {
    return x.Subtract(a).LengthSquared() < 1.0 || x.Subtract(b).LengthSquared() < 1.0;
}

// The height at x on the edge a -> b of heights za and zb (step 4 of the crossing routines).
double HeightOnEdge(const sys::Point2d& a, double za, const sys::Point2d& b, double zb, const sys::Point2d& x) {
    // Heights less than 1 mm apart count as level. Otherwise the share of the way is measured
    // along x if the edge spans more than 1 mm there, else along y; an edge shorter than that both
    // ways leaves f at 0 and gives za. From (0, 0) at height 0 to (4000, 0) at height 1000, a
    // point at x = 1000 has f = 0.25 and height 250.
    if (std::fabs(za - zb) < 1.0) return za;
    double f = 0.0;
    if (std::fabs(b.x - a.x) > 1.0) f = std::fabs(x.x - a.x) / std::fabs(b.x - a.x);
    else if (std::fabs(b.y - a.y) > 1.0) f = std::fabs(x.y - a.y) / std::fabs(b.y - a.y);
    return za + f * (zb - za);
}

// Equal answers 10 mm before and after x mean that the probe grazes the corner; different ones
// mean that it passes through. The point test is a parameter because polygons with heights and bar
// outlines are located by different functions.
template <typename Locate>
bool OnlyTouches(const sys::Point2d& x, const sys::Point2d& direction, Locate locate) {
    const sys::Point2d step = direction.Normalized().Multiply(10.0);
    return locate(x.Subtract(step)) == locate(x.Add(step));
}

// Heights play no part in finding a crossing. Duplicates are not removed: a probe passing through
// a corner can be appended once for each of the two edges that meet there.
void CrossingsWithHeights(const sys::Segment2d& probe, const std::vector<sys::Point3d>& polygon,
                          std::vector<sys::Point3d>& out) {
    const std::size_t n = polygon.size();
    if (n < 2) return;
    const std::vector<sys::Point2d> plan = PlanOf(polygon);
    const sys::Point2d direction = probe.Vector();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const sys::Segment2d edge(plan[i], plan[j]);
        sys::Point2d x;
        if (edge.Intersect(probe, x) == 0) continue;
        // Near a corner the probe can meet an edge without changing sides, so only there are the
        // two point locations spent.
        if (NearEnd(x, plan[i], plan[j]) &&
            OnlyTouches(x, direction, [&](const sys::Point2d& p) { return LocatePointInPointPolygon(p, plan); }))
            continue;
        out.emplace_back(x.x, x.y, HeightOnEdge(plan[i], polygon[i].z, plan[j], polygon[j].z, x));
    }
}

// Brings the difference of two angles into the arc's own direction. Going counterclockwise from
// 3.0 to -3.0 gives delta = -6.0, which becomes about 0.283, the short way over the jump at pi. A
// delta of 0 stays 0.
double ArcTurn(double delta, double sweepSign) {
    if (delta < 0 && sweepSign > 0) return delta + kWallGeometryTwoPi;
    if (delta > 0 && sweepSign < 0) return delta - kWallGeometryTwoPi;
    return delta;
}

} // namespace

double SideOfBulgeEdge(const sys::PolyVertex& start, const sys::Point2d& end, const sys::Point2d& test) {
    const sys::Point2d& s = start.point;
    if (std::fabs(start.bulge) <= 0.001)
        return (end.x - s.x) * (test.y - s.y) - (test.x - s.x) * (end.y - s.y);
    sys::Arc2d arc;
    // Without an arc the chord decides, as for a straight edge.
    if (!sys::Arc2d::FromBulge(s, end, start.bulge, arc))
        return (end.x - s.x) * (test.y - s.y) - (test.x - s.x) * (end.y - s.y);
    const double d2 = arc.Center().Subtract(test).LengthSquared();
    const double r2 = arc.Radius() * arc.Radius();
    // A positive bulge runs counterclockwise and has the inside of its circle on the left; a
    // negative one runs clockwise and has the outside there.
    if (start.bulge > 0.001) return d2 < r2 ? 1.0 : -1.0;
    return d2 > r2 ? 1.0 : -1.0;
}

bool PointInSegmentBox(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& p) {
    return p.x > std::min(a.x, b.x) - 1.0 && p.x < std::max(a.x, b.x) + 1.0 && p.y > std::min(a.y, b.y) - 1.0 &&
           p.y < std::max(a.y, b.y) + 1.0;
}

bool IntersectLines(const sys::Point2d& p1, const sys::Point2d& p2, const sys::Point2d& p3, const sys::Point2d& p4,
                    sys::Point2d& out, std::uint8_t* onFirst, std::uint8_t* onSecond) {
    // Cramer's rule on the two line equations. The line (0, 0)-(10, 0) gives a1 = 0, b1 = -10, c1
    // = 0 and (5, -5)-(5, 5) gives a2 = 10, b2 = 0, c2 = 50; then d = 100, x = 500 / 100 = 5 and y
    // = 0. The products in c1 and c2 are formed in double and narrowed afterwards.
    const float a1 = static_cast<float>(p2.y - p1.y);
    const float b1 = static_cast<float>(p1.x - p2.x);
    const float c1 = static_cast<float>(p1.x * p2.y - p2.x * p1.y);
    const float a2 = static_cast<float>(p4.y - p3.y);
    const float b2 = static_cast<float>(p3.x - p4.x);
    const float c2 = static_cast<float>(p3.x * p4.y - p4.x * p3.y);
    const float d = a1 * b2 - a2 * b1;
    if (d == 0.0f) return false;
    const float x = (c1 * b2 - c2 * b1) / d;
    const float y = (a1 * c2 - a2 * c1) / d;
    out = sys::Point2d(x, y);
    // With one byte serving both flags, a miss on the first line sets it to 0 and the second test
    // is skipped, so it ends non-zero only if the point lies in both boxes.
    if (onFirst != nullptr && *onFirst != 0) *onFirst = PointInSegmentBox(p1, p2, out) ? 1 : 0;
    if (onSecond != nullptr && *onSecond != 0) *onSecond = PointInSegmentBox(p3, p4, out) ? 1 : 0;
    return true;
}

int IntersectSegmentsBySlope(const sys::Point2d& p1, const sys::Point2d& p2, const sys::Point2d& p3,
                             const sys::Point2d& p4, sys::Point2d& out) {
    const bool firstVertical = std::fabs(p1.x - p2.x) <= 0.01;
    const bool secondVertical = std::fabs(p3.x - p4.x) <= 0.01;
    // Tested first, so that the branches below divide only by an x difference above 0.01.
    if (firstVertical && secondVertical) return 0;
    if (secondVertical) {
        const double m1 = (p2.y - p1.y) / (p2.x - p1.x);
        out = sys::Point2d(p3.x, p1.y + m1 * (p3.x - p1.x));
    } else if (firstVertical) {
        const double m2 = (p4.y - p3.y) / (p4.x - p3.x);
        out = sys::Point2d(p1.x, p3.y + m2 * (p1.x - p3.x));
    } else {
        const double m1 = (p2.y - p1.y) / (p2.x - p1.x);
        const double m2 = (p4.y - p3.y) / (p4.x - p3.x);
        const double c1 = p1.y - m1 * p1.x;
        const double c2 = p3.y - m2 * p3.x;
        if (std::fabs(m1 - m2) > 0.01) {
            const double x = (c2 - c1) / (m1 - m2);
            out = sys::Point2d(x, m1 * x + c1);
        } else {
            // The box test below still decides here. Collinear (0, 0)-(100, 0) and (50, 0)-(150,
            // 0) give (75, 0), which lies in both boxes, so the answer is 1; parallels 200 mm
            // apart give a point 100 mm from each and the answer 0.
            out = sys::Point2d::MidPoint(p1, p4);
        }
    }
    return PointInSegmentBox(p1, p2, out) && PointInSegmentBox(p3, p4, out) ? 1 : 0;
}

bool IsParallelAtDistance(const sys::Point2d& p1, const sys::Point2d& p2, const sys::Point2d& p3,
                          const sys::Point2d& p4, double w) {
    const sys::Point2d reference = p1.Subtract(p2);
    // Each cross product is the length of p1p2 times the signed distance of the point, so p3 and
    // p4 must also lie on the same side. For a length of 1000 and w = 200, e is 4e10, and p3
    // passes at distances from about 199 to 201.
    const double c3 = reference.Cross(p3.Subtract(p2));
    const double c4 = reference.Cross(p4.Subtract(p2));
    // Written as a negated "less than" with a strict comparison: p3 on the line itself gives 0 < 0
    // and is refused, as is a p1p2 of no length.
    if (!(std::fabs(c3 - c4) < 0.01 * std::fabs(c3))) return false;
    const double e = w * w * reference.LengthSquared();
    const double c3Squared = c3 * c3;
    return 0.99 * e < c3Squared && c3Squared < 1.01 * e;
}

void ProjectOntoCentreLine(const sys::CadLine& a, const sys::CadLine& b, sys::Point2d& p, sys::Point2d& q) {
    const sys::Point2d aStart = a.StartPoint(), aEnd = a.EndPoint();
    const sys::Point2d bStart = b.StartPoint(), bEnd = b.EndPoint();
    const sys::Point2d da = aEnd.Subtract(aStart).Normalized();
    const sys::Point2d db = bEnd.Subtract(bStart).Normalized();
    const bool sameWay = std::fabs(da.x - db.x) < 0.01 && std::fabs(da.y - db.y) < 0.01;
    const sys::Point2d c0 = sameWay ? sys::Point2d::MidPoint(aStart, bStart) : sys::Point2d::MidPoint(aEnd, bEnd);
    const sys::Point2d n = Left(da);
    sys::Point2d pp, qq;
    // The 20 mm only fix a second point on each line; IntersectLines treats both as endless, so p
    // may lie any distance from the centre line. With the lines at y = 0 and y = 200, p = (100, 0)
    // moves to (100, 100).
    IntersectLines(p, p.Add(n.Multiply(20.0)), c0, c0.Add(da.Multiply(20.0)), pp, nullptr, nullptr);
    IntersectLines(q, q.Add(n.Multiply(20.0)), c0, c0.Add(da.Multiply(20.0)), qq, nullptr, nullptr);
    // The limit is a squared length. Both points are replaced together or neither is, so the pair
    // does not collapse into almost one point.
    if (pp.Subtract(qq).LengthSquared() > 10.0) {
        p = pp;
        q = qq;
    }
}

void SnapUnitVector(sys::Point2d& v) {
    // Each component is snapped on its own and the vector is not normalised again: (0.01, 0.99995)
    // becomes (0.01, 1).
    for (double* c : {&v.x, &v.y}) {
        if (std::fabs(*c) < 0.0001) *c = 0.0;
        else if (*c > 0.9999) *c = 1.0;
        else if (*c < -0.9999) *c = -1.0;
    }
}

bool CircleThrough3PointsOrZero(const sys::Point2d& p1, const sys::Point2d& p2, const sys::Point2d& p3,
                                sys::Point2d& centre, double& radius) {
    // The bisectors of p1p3 and p2p3 both run through the centre. For three points on one line
    // they are parallel, and the result is the zero circle.
    const sys::Line2d first(sys::Point2d::MidPoint(p1, p3), Left(p3.Subtract(p1).Normalized()));
    const sys::Line2d second(sys::Point2d::MidPoint(p2, p3), Left(p3.Subtract(p2).Normalized()));
    sys::Point2d crossing;
    if (first.Intersect(second, crossing) == 1) {
        centre = crossing;
        radius = p1.Subtract(centre).Length();
        return true;
    }
    centre = sys::Point2d();
    radius = 0.0;
    return false;
}

namespace {

// The arc of the edge and its subdivision: n pieces of angle step each (clockwise for a
// negative bulge). False without an arc.
bool Subdivide(const sys::Point2d& a, const sys::Point2d& b, double bulge, sys::Point2d& centre, double& step,
               int& n) {
    sys::Arc2d arc;
    if (!sys::Arc2d::FromBulge(a, b, bulge, arc)) return false;
    const double r = arc.Radius();
    // The piece length may reach a tenth of the radius, but at least 10 mm. A quarter circle of
    // radius 1000 is about 1571 long with s = 100; halving four times gives n = 16 pieces of about
    // 98.
    const double s = std::max(0.1 * r, 10.0);
    double theta = arc.Sweep();
    n = 1;
    // 2^30 pieces would already be far below any length; the bound keeps a degenerate arc from
    // looping.
    while (s < theta * r && n < (1 << 30)) {
        theta /= 2.0;
        n *= 2;
    }
    centre = arc.Center();
    step = bulge < 0 ? -theta : theta;
    return true;
}

} // namespace

bool TessellateBulgeEdge(const QiangBarVertex& a, const QiangBarVertex& b, std::vector<sys::Point3d>& out) {
    sys::Point2d centre;
    double step = 0.0;
    int n = 0;
    if (!Subdivide(a.point, b.point, a.bulge, centre, step, n)) return false;
    // Integer division drops the remainder, which the last piece takes up because b's own mark is
    // appended at the end. From mark 0 to 100 in 16 pieces rise is 6, the last inner point has 90
    // and b has 100.
    const std::int32_t rise = (b.mark - a.mark) / n;
    out.emplace_back(a.point.x, a.point.y, a.mark);
    // Every inner point is turned from this one vector by k * step, so rounding does not build up
    // from point to point.
    const sys::Point2d radius = a.point.Subtract(centre);
    for (int k = 1; k < n; ++k) {
        const sys::Point2d p = centre.Add(radius.Rotated(k * step));
        out.emplace_back(p.x, p.y, static_cast<double>(a.mark) + static_cast<double>(k) * rise);
    }
    out.emplace_back(b.point.x, b.point.y, b.mark);
    return true;
}

bool TessellateBulgeEdge2d(const sys::PolyVertex& a, const sys::Point2d& b, std::vector<sys::Point2d>& out) {
    sys::Point2d centre;
    double step = 0.0;
    int n = 0;
    if (!Subdivide(a.point, b, a.bulge, centre, step, n)) return false;
    // Both ends are appended, so tessellating edge after edge into one list gives each shared
    // vertex twice.
    out.push_back(a.point);
    const sys::Point2d radius = a.point.Subtract(centre);
    for (int k = 1; k < n; ++k) out.push_back(centre.Add(radius.Rotated(k * step)));
    out.push_back(b);
    return true;
}

bool PointPrecedesByXThenY(const sys::Point2d& a, const sys::Point2d& b) {
    if (std::fabs(a.x - b.x) < 10.0) return b.y > a.y;
    return b.x > a.x;
}

void LineCrossingsWithHeights(const sys::Line2d& line, const std::vector<sys::Point3d>& polygon,
                              std::vector<sys::Point3d>& out) {
    // The probe starts at the origin, so crossings behind it are not reported.
    CrossingsWithHeights(sys::Segment2d(line.origin, line.origin.Add(line.direction.Multiply(kFar))), polygon, out);
}

void SegmentCrossingsWithHeights(const sys::Segment2d& segment, const std::vector<sys::Point3d>& polygon,
                                 std::vector<sys::Point3d>& out) {
    CrossingsWithHeights(segment, polygon, out);
}

void LineCrossingsWithBarOutline(const sys::Line2d& line, const std::vector<QiangBarVertex>& outline,
                                 std::vector<sys::Point3d>& out) {
    const std::size_t n = outline.size();
    if (n < 2) return;
    // Reaches both ways from the origin, unlike the ray above.
    const sys::Segment2d probe(line.origin.Subtract(line.direction.Multiply(kFar)),
                               line.origin.Add(line.direction.Multiply(kFar)));
    const std::vector<sys::PolyVertex> plan = PlanOf(outline);
    auto locate = [&](const sys::Point2d& p) { return PointInOutline(plan, p); };
    for (std::size_t i = 0; i < n; ++i) {
        const QiangBarVertex& a = outline[i];
        const QiangBarVertex& b = outline[(i + 1) % n];
        sys::Point2d points[2];
        int count = 0;
        // An arc edge can add two crossings, each with its height taken by its share along the
        // chord. If no arc can be formed, count stays 0 and the edge adds nothing.
        if (std::fabs(a.bulge) > 0.001) {
            sys::Arc2d arc;
            if (sys::Arc2d::FromBulge(a.point, b.point, a.bulge, arc)) count = arc.IntersectSegment(probe, points);
        } else {
            count = sys::Segment2d(a.point, b.point).Intersect(probe, points[0]);
        }
        if (count == 0) continue;
        if (NearEnd(points[0], a.point, b.point) && OnlyTouches(points[0], line.direction, locate)) continue;
        for (int k = 0; k < count; ++k)
            out.emplace_back(points[k].x, points[k].y, HeightOnEdge(a.point, a.mark, b.point, b.mark, points[k]));
    }
}

void SplitArcByOutline(const sys::Arc2d& arc, double sweepSign, const std::vector<QiangBarVertex>& outline,
                       std::vector<QiangBarVertex>& out) {
    const std::size_t n = outline.size();
    const std::vector<sys::PolyVertex> plan = PlanOf(outline);
    auto locate = [&](const sys::Point2d& p) { return PointInOutline(plan, p); };
    // The size check stands in the loop condition rather than in an early return, because points
    // already in out must still get their bulges below.
    for (std::size_t i = 0; n >= 2 && i < n; ++i) {
        const QiangBarVertex& a = outline[i];
        const QiangBarVertex& b = outline[(i + 1) % n];
        if (std::fabs(a.bulge) >= 0.001) continue;
        sys::Point2d points[2];
        if (arc.IntersectSegment(sys::Segment2d(a.point, b.point), points) == 0) continue;
        const sys::Point2d x = points[0];
        if (NearEnd(x, a.point, b.point)) {
            // The tangent takes the place of the probe direction. Its sign does not matter, since
            // OnlyTouches looks both ways.
            const sys::Point2d tangent = Left(arc.Center().Subtract(x).Normalized());
            if (OnlyTouches(x, tangent, locate)) continue;
        }
        QiangBarVertex crossing(x.x, x.y, static_cast<std::int32_t>(HeightOnEdge(a.point, a.mark, b.point, b.mark, x)));
        out.push_back(crossing);
    }
    // Needs the finished list, as a bulge depends on the following point.
    std::vector<double> angles;
    angles.reserve(out.size());
    for (const QiangBarVertex& v : out) angles.push_back(v.point.Subtract(arc.Center()).Angle());
    // A bulge is the tangent of a quarter of the turn: a quarter circle gives tan(pi / 8), about
    // 0.414. The last point keeps the bulge it had.
    for (std::size_t k = 0; k + 1 < out.size(); ++k)
        out[k].bulge = static_cast<float>(std::tan(ArcTurn(angles[k + 1] - angles[k], sweepSign) / 4.0));
}

} // namespace durvane
