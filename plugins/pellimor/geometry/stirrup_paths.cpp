/*
 * Turns points on the stirrup line, 40 inside the outline, into points on the stirrup itself,
 * cover + 20 inside, and derives tie and leg lengths from them. MapStirrupLineVertex moves a
 * corner, MapStirrupLinePoint moves a point in proportion between the two moved corners of its
 * edge, and MeasuredLength measures between two moved points. TieLength and StirrupLegLength then
 * add back the end distances and round. The edge list passed in must be the offset edges of the
 * same outline, since points are looked up on those edges and corners on the outline.
 */
#include "plugins/pellimor/geometry/stirrup_paths.h"

#include <algorithm>
#include <cmath>

#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "plugins/pellimor/geometry/arc_measures.h"
#include "plugins/pellimor/geometry/circle_bj.h"
#include "plugins/pellimor/geometry/fang_xiang_line.h"
#include "plugins/pellimor/geometry/segment_measures.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/plugin/bulge_polygon.h"

namespace pellimor {

namespace {

constexpr double kStirrupPathsPi = 3.141592653589793;
// The stirrup line lies this far inside the outline; the stirrup 20 mm inside the cover.
constexpr double kLine = 40;
constexpr int kInside = 20;

// The offset is signed, so the caller's order of subtraction also tells on which side of the edge
// the point lies.
bool OnLineOfSide(double offset) {
    return offset > 38 && offset < 42;
}

struct CornerEdges {
    int s1 = -1, s2 = -1; // straight edges whose lines pass within 41 mm
    int a1 = -1, a2 = -1; // arc edges whose circles lie 40 mm (within 1) from the point
};

// Edges are tested as endless lines and full circles, so one that does not reach p can match too.
// The first match stays in s1 or a1, and each later one overwrites s2 or a2, which therefore ends
// as the last match.
CornerEdges FindCornerEdges(const std::vector<sys::PolyVertex>& v, const sys::Point2d& p) {
    CornerEdges found;
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d& a = v[i].point;
        const sys::Point2d& b = v[(i + 1) % n].point;
        if (v[i].bulge == 0) {
            const double c = (a.x - b.x) * (p.y - b.y) - (a.y - b.y) * (p.x - b.x);
            // Comparing squares avoids a root: for an edge of 1000 and p 40 away, c is 40000 and
            // 1.6e9 < 1.681e9. A zero-length edge compares 0 < 0 and never matches.
            if (c * c < b.Subtract(a).LengthSquared() * 41 * 41) {
                if (found.s1 < 0)
                    found.s1 = static_cast<int>(i);
                else
                    found.s2 = static_cast<int>(i);
            }
        } else {
            sys::Point2d centre;
            double r = 0;
            ArcCentreFromBulge(v[i].bulge, a, b, centre, r);
            const double distance = p.Subtract(centre).Length();
            // Both radii are tried because the inner side of an arc edge is towards the centre
            // when it bows outwards and away from it when it bows inwards.
            if (std::fabs(distance - (r - kLine)) < 1 || std::fabs(distance - (r + kLine)) < 1) {
                if (found.a1 < 0)
                    found.a1 = static_cast<int>(i);
                else
                    found.a2 = static_cast<int>(i);
            }
        }
    }
    return found;
}

// The length measured along the stirrup from a to b, the ends moved to the stirrup.
double MeasuredLength(const std::vector<sys::PolyVertex>& outline, const EdgeList& edges,
                      const sys::PolyVertex& a, const sys::PolyVertex& b, const SideCovers& covers) {
    sys::Point2d p = a.point;
    sys::Point2d r = b.point;
    if (a.bulge != 0) {
        sys::Point2d centre;
        double radius = 0;
        // The centre comes from the points as given, before p and r are moved, and the moved ends
        // are then measured around it.
        ArcCentreFromBulge(a.bulge, a.point, b.point, centre, radius);
        MapStirrupLinePoint(outline, edges, p, covers);
        MapStirrupLinePoint(outline, edges, r, covers);
        // Changes the radius from the stirrup line to the stirrup: 500 with a top cover of 25
        // becomes 500 + 40 - 25 - 20 = 495.
        const float measuredRadius = static_cast<float>(radius + kLine - covers.top - kInside);
        // A negative bulge runs the other way round, so the ends are swapped to measure the same
        // arc and not the rest of the circle.
        return a.bulge > 0 ? ArcSweepLength(centre, p, r, measuredRadius)
                           : ArcSweepLength(centre, r, p, measuredRadius);
    }
    MapStirrupLinePoint(outline, edges, p, covers);
    MapStirrupLinePoint(outline, edges, r, covers);
    return p.Subtract(r).Length();
}

bool StrictlyOutside(const std::vector<sys::PolyVertex>& outline, const sys::Point2d& p) {
    return sys::PointInBulgePolygon(outline.data(), static_cast<int>(outline.size()), p) == 0;
}

// Remainders 0 to 2 go down and 3 or 4 go up: 1232 gives 1230, 1233 gives 1235.
int RoundToFive(int value) {
    const int remainder = value % 5;
    return value - remainder + (remainder >= 3 ? 5 : 0);
}

} // namespace

// Tries upright and level sides first, each with its own cover, and turns to sloped and curved
// sides if x or y is still open. A point that matches nothing comes back unchanged.
sys::Point2d MapStirrupLineVertex(const std::vector<sys::PolyVertex>& v, const sys::Point2d& p,
                                  const SideCovers& covers) {
    sys::Point2d q = p;
    const std::size_t n = v.size();
    bool xSettled = false;
    bool ySettled = false;
    for (std::size_t i = 0; i < n && !(xSettled && ySettled); ++i) {
        const sys::Point2d& a = v[i].point;
        const sys::Point2d& b = v[(i + 1) % n].point;
        // Edges with p on their right are skipped, so for points inside, the outline has to run
        // counter-clockwise.
        if (v[i].bulge != 0 || Cross2d(a, b, p) < 0) continue;
        if (!xSettled && std::fabs(a.x - b.x) < 2) {
            if (OnLineOfSide(p.x - a.x)) {
                // With the side at x = 0, p at x = 40 and a left cover of 25, the new x is 0 + 25
                // + 20 = 45. The first matching edge settles the coordinate.
                q.x = a.x + covers.left + kInside;
                xSettled = true;
            } else if (OnLineOfSide(a.x - p.x)) {
                q.x = a.x - covers.right - kInside;
                xSettled = true;
            }
        }
        if (!ySettled && std::fabs(a.y - b.y) < 2) {
            if (OnLineOfSide(p.y - a.y)) {
                q.y = a.y + covers.bottom + kInside;
                ySettled = true;
            } else if (OnLineOfSide(a.y - p.y)) {
                q.y = a.y - covers.top - kInside;
                ySettled = true;
            }
        }
    }
    if (xSettled && ySettled) return q;

    // Corners with a sloped or curved side: the top cover serves for every side.
    const double d = covers.top + kInside;
    const CornerEdges corner = FindCornerEdges(v, p);
    if (corner.s1 >= 0 && corner.s2 >= 0) {
        const auto lineOf = [&v, n](int i) {
            const sys::Point2d& a = v[static_cast<std::size_t>(i)].point;
            const sys::Point2d& b = v[(static_cast<std::size_t>(i) + 1) % n].point;
            return FangXiangLine(b, b.Subtract(a).Normalized());
        };
        sys::Point2d x[2];
        // Scaling from the corner where the side lines cross changes the distance to both sides
        // alike, at whatever angle they meet: with a top cover of 25, d / 40 = 1.125 moves (40,40)
        // from a corner at (0,0) to (45,45). Parallel lines have no single crossing and leave q as
        // it was.
        if (lineOf(corner.s1).IntersectWith(lineOf(corner.s2), x, 0.001) == 1)
            q = x[0].Add(p.Subtract(x[0]).Multiply(d / kLine));
    }
    if (corner.a1 >= 0 && corner.s1 >= 0) {
        const sys::Point2d& a = v[static_cast<std::size_t>(corner.s1)].point;
        const sys::Point2d& b = v[(static_cast<std::size_t>(corner.s1) + 1) % n].point;
        const sys::Point2d u = b.Subtract(a).Normalized();
        // The stirrup corner is where the side moved by d meets the arc's circle with its radius
        // changed by d, so it keeps that distance from both.
        const FangXiangLine parallel(a.Add(u.Perpendicular().Multiply(d)), u);
        const sys::PolyVertex& arcStart = v[static_cast<std::size_t>(corner.a1)];
        sys::Point2d centre;
        double r = 0;
        ArcCentreFromBulge(arcStart.bulge, arcStart.point,
                           v[(static_cast<std::size_t>(corner.a1) + 1) % n].point, centre, r);
        const Circle_Bj circle(centre.x, centre.y, arcStart.bulge >= 0.001 ? r - d : r + d);
        sys::Point2d x[2];
        const int found = parallel.IntersectWith(circle, x, 0.001);
        if (found == 1) q = x[0];
        // A line usually cuts a circle twice; the cut nearer to the original point belongs to this
        // corner.
        if (found == 2) q = x[1].Subtract(p).LengthSquared() < x[0].Subtract(p).LengthSquared() ? x[1] : x[0];
    }
    if (corner.a1 >= 0 && corner.a2 >= 0) {
        const auto circleOf = [&v, n](int i, sys::Point2d& centre, double& r) {
            const sys::PolyVertex& s = v[static_cast<std::size_t>(i)];
            ArcCentreFromBulge(s.bulge, s.point, v[(static_cast<std::size_t>(i) + 1) % n].point, centre, r);
        };
        sys::Point2d c1, c2;
        double r1 = 0, r2 = 0;
        circleOf(corner.a1, c1, r1);
        circleOf(corner.a2, c2, r2);
        // Two arcs of one circle have no distinct crossing, so the point moves along its radius
        // instead: with a top cover of 25, by 45 - 40 = 5 towards the centre.
        if (std::fabs(c1.x - c2.x) < 1 && std::fabs(c1.y - c2.y) < 1 && std::fabs((r1 - d) - (r2 - d)) < 1) {
            q = q.Add(c1.Subtract(q).Normalized().Multiply(d - kLine));
        } else {
            const sys::Arc2d first(c1, r1 - d, 0, 2 * kStirrupPathsPi);
            const sys::Arc2d second(c2, r2 - d, 0, 2 * kStirrupPathsPi);
            sys::Point2d x[2];
            const int found = sys::Arc2d::IntersectArc(first, second, x);
            // When the arc with the higher index directly follows the other, its start is their
            // common vertex, and the crossing nearer to it is taken.
            const sys::Point2d& later = v[static_cast<std::size_t>(std::max(corner.a1, corner.a2))].point;
            if (found == 1) q = x[0];
            if (found == 2)
                q = x[1].Subtract(later).LengthSquared() < x[0].Subtract(later).LengthSquared() ? x[1] : x[0];
        }
    }
    return q;
}

// The first edge holding p within the slack of 1 decides, and the search stops there. When no edge
// holds it, p stays as it is, so callers measure from the unmoved point.
void MapStirrupLinePoint(const std::vector<sys::PolyVertex>& outline, const EdgeList& edges, sys::Point2d& p,
                         const SideCovers& covers) {
    for (const auto& edge : edges) {
        if (!edge->ContainsPoint(p, 1.0)) continue;
        const sys::Point2d s1 = edge->Start();
        const sys::Point2d s2 = edge->End();
        const sys::Point2d m1 = MapStirrupLineVertex(outline, s1, covers);
        const sys::Point2d m2 = MapStirrupLineVertex(outline, s2, covers);
        if (edge->TypeCode() == Line::kSegment) {
            // Each axis has its own share, and an axis on which the edge hardly extends uses 0 to
            // avoid dividing by almost nothing. With covers of 25, an edge (40,40)-(960,40) maps
            // to (45,45)-(955,45), and p (500,40) has tx = 460 / 920 = 0.5 and becomes (500,45).
            const double tx = std::fabs(s2.x - s1.x) < 1 ? 0 : (p.x - s1.x) / (s2.x - s1.x);
            const double ty = std::fabs(s2.y - s1.y) < 1 ? 0 : (p.y - s1.y) / (s2.y - s1.y);
            p = sys::Point2d(m1.x + (m2.x - m1.x) * tx, m1.y + (m2.y - m1.y) * ty);
        } else if (edge->TypeCode() == Line::kArc) {
            double r = 0;
            sys::Point2d o;
            double a0 = 0, a1 = 0;
            ArcCentreAndAngles(edge->GetBulge(), s1, s2, r, o, a0, a1);
            double phi = p.Subtract(o).Angle();
            // Angles jump at the full turn; adding one keeps phi after the start angle, so the
            // share f grows along the arc. The same is done for b1 below.
            if (phi < a0) phi += 2 * kStirrupPathsPi;
            const double f = a1 == a0 ? 0 : (phi - a0) / (a1 - a0);
            const double b0 = m1.Subtract(o).Angle();
            double b1 = m2.Subtract(o).Angle();
            if (b1 < b0) b1 += 2 * kStirrupPathsPi;
            // The radius is that of the moved start; the share of the old sweep is applied to the
            // new one.
            p = o.Add(m1.Subtract(o).Rotated((b1 - b0) * f));
        }
        return;
    }
}

int TieLength(const std::vector<sys::PolyVertex>& outline, const EdgeList& edges, const sys::PolyVertex& a,
              const sys::PolyVertex& b, const SideCovers& cs, const SideCovers& ct) {
    const double length = MeasuredLength(outline, edges, a, b, cs);
    const sys::Point2d d = b.point.Subtract(a.point);
    const bool across = std::fabs(d.y) < std::fabs(d.x);
    // The measured points lie 20 inside the cover at both ends, hence the 40. Width 1000 with cs
    // 25 measures 910, and ct 20 adds 5 + 5, giving 960. The 0.01 keeps a result such as 959.9999
    // from being cut to 959 by the cast.
    double t =
        kLine + length + 0.01 +
        (across ? (cs.left - ct.left) + (cs.right - ct.right) : (cs.top - ct.top) + (cs.bottom - ct.bottom));
    // With both ends outside, the tie covers are taken off the measured length plus 80: 920 + 80 -
    // 50 gives 950.
    if (StrictlyOutside(outline, a.point) && StrictlyOutside(outline, b.point))
        t = kLine + length + 0.01 + kLine - (across ? ct.left + ct.right : ct.top + ct.bottom);
    return RoundToFive(static_cast<int>(t));
}

int StirrupLegLength(bool outer, const std::vector<sys::PolyVertex>& outline, const EdgeList& edges,
                     const sys::PolyVertex& a, const sys::PolyVertex& b, const SideCovers& covers,
                     bool allowance) {
    const double length = MeasuredLength(outline, edges, a, b, covers);
    const sys::Point2d d = b.point.Subtract(a.point);
    double t = kLine + length + 0.01;
    if (StrictlyOutside(outline, a.point) && StrictlyOutside(outline, b.point)) {
        const bool across = std::fabs(d.y) < std::fabs(d.x);
        t = kLine + length + 0.01 + kLine -
            (across ? covers.left + covers.right : covers.top + covers.bottom);
    }
    int value = static_cast<int>(t);
    const std::size_t n = outline.size();
    if (!outer) {
        const sys::Point2d u = d.Normalized();
        // Lengthening by 42 carries ends that lie 40 inside just past the outline: 40 and 960
        // become -2 and 1002 in a width of 1000.
        const sys::Point2d from = a.point.Subtract(u.Multiply(42));
        const sys::Point2d to = b.point.Add(u.Multiply(42));
        int met = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (SegmentsIntersect(from, to, outline[i].point, outline[(i + 1) % n].point)) ++met;
        }
        // A leg that meets exactly two edges spans the section and is treated as an outer one from
        // here on, so it skips the allowance and is rounded as outer.
        outer = met == 2;
    }
    if (!outer && allowance) {
        for (std::size_t i = 0; i < n; ++i) {
            const sys::Point2d& p = outline[i].point;
            const sys::Point2d& q = outline[(i + 1) % n].point;
            // An inner leg running beside an outline edge, no farther than 40 away, gets the width
            // adjustment from the settings; leaving the loop adds it once, however many edges
            // qualify.
            if (IsParallelNear(a.point, b.point, p, q, kLine) && ProjectionsOverlap(a.point, b.point, p, q)) {
                value += CurrentColumnSettings().innerStirrupWidthAdjust;
                break;
            }
        }
    }
    return RoundInnerStirrupSize(outer, value);
}

double DistancePointToLine(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& p) {
    const double length = b.Subtract(a).Length();
    // A line without length has no direction to measure from; the 0 makes IsParallelNear accept
    // such a leg as near.
    if (length < 0.001) return 0;
    return std::fabs((b.y - a.y) * p.x + (a.x - b.x) * p.y + (b.x * a.y - a.x * b.y)) / length;
}

bool IsParallelNear(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& p,
                    const sys::Point2d& q, double distance) {
    // The cross product is not divided by the lengths, so long edges must be much closer to
    // parallel than short ones. One distance is then enough, as parallel lines keep it throughout.
    if (std::fabs(b.Subtract(a).Cross(q.Subtract(p))) > 0.001) return false;
    return DistancePointToLine(a, b, p) - distance < 0.001;
}

bool ProjectionsOverlap(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& p,
                        const sys::Point2d& q) {
    const sys::Point2d direction = b.Subtract(a);
    const double ta = AxisProjection(a, direction, a);
    const double tb = AxisProjection(a, direction, b);
    const double tp = AxisProjection(a, direction, p);
    const double tq = AxisProjection(a, direction, q);
    // The smaller upper end minus the larger lower end is the overlap. For a (0,0), b (100,0), p
    // (80,40), q (300,40) it is 10000 - 8000 = 2000, scaled by the length of a-b; the small
    // negative limit lets touching ranges count.
    return std::min(std::max(ta, tb), std::max(tp, tq)) - std::max(std::min(ta, tb), std::min(tp, tq)) >
           -0.001;
}

// The direction is not normalised, so results are comparable among themselves but are not lengths
// unless it is a unit vector.
double AxisProjection(const sys::Point2d& origin, const sys::Point2d& direction, const sys::Point2d& x) {
    return x.Subtract(origin).Dot(direction);
}

} // namespace pellimor
