// Offsetting works on primitives, one per outline edge: the offset line of a straight edge
// (a FangXiangLine through its offset midpoint) or the offset circle of an arc edge, which
// is then re-cut into an Arc_Tudu between the corners it makes with its neighbours. A
// straight edge's offset is the piece of its line between the corners it makes with the
// other primitives; a corner is refused when reaching it from either line's midpoint would
// cross the outline, or when it lies nearer than the offset to some side (the offset has
// passed it).
#include "plugins/pellimor/geometry/outline_offsetting.h"

#include <algorithm>
#include <cmath>

#include "plugins/pellimor/geometry/arc_tudu.h"
#include "plugins/pellimor/geometry/circle_bj.h"
#include "plugins/pellimor/geometry/fang_xiang_line.h"
#include "plugins/pellimor/geometry/segment.h"
#include "plugins/pellimor/geometry/segment_measures.h"

namespace pellimor {

namespace {

constexpr double kOutlineOffsettingPi = 3.141592653589793;

bool IsStraight(const sys::PolyVertex& v) {
    return std::fabs(v.bulge) <= 0.001;
}

// Holds the working state of one offset run. v refers to the caller's vertices, which must outlive
// it, while primitives and chords share the vertices' index. Build replaces the circles that
// CutArc relies on, so an Offsetter serves for one Build only.
struct Offsetter {
    const std::vector<sys::PolyVertex>& v;
    double d;
    std::size_t n;
    EdgeList primitives;
    std::vector<Segment> chords;

    Offsetter(const std::vector<sys::PolyVertex>& vertices, double distance)
        : v(vertices), d(distance), n(vertices.size()) {
        for (std::size_t i = 0; i < n; ++i) {
            const sys::Point2d& a = v[i].point;
            const sys::Point2d& b = v[Next(i)].point;
            chords.emplace_back(a, b);
            if (IsStraight(v[i])) {
                const sys::Point2d u = b.Subtract(a).Normalized();
                // The line's start is the offset midpoint, not just some point on the line:
                // CollectCorners starts its crossing tests there. An edge from (0, 0) to (100, 0)
                // with d = 25 gets a start at x = 50, 25 away from the edge.
                const sys::Point2d m =
                    a.Add(u.Perpendicular().Multiply(d)).Add(u.Multiply(b.Subtract(a).Length() / 2));
                primitives.push_back(std::make_unique<FangXiangLine>(m, u));
            } else {
                // The sign of the bulge tells on which side the centre lies. At radius 300 and d =
                // 25, a positive bulge gives 275 and a negative one 325.
                const double grow = v[i].bulge >= 0.001 ? -d : d;
                primitives.push_back(std::make_unique<Circle_Bj>(a, b, v[i].bulge, grow));
            }
        }
    }

    std::size_t Next(std::size_t i) const { return (i + 1) % n; }
    // Adding n first keeps the unsigned index from wrapping below zero: i = 0 with n = 4 gives 3.
    std::size_t Prev(std::size_t i) const { return (i + n - 1) % n; }

    static sys::Point2d Nearer(const sys::Point2d points[2], const sys::Point2d& to) {
        return points[1].Subtract(to).LengthSquared() < points[0].Subtract(to).LengthSquared() ? points[1]
                                                                                               : points[0];
    }

    // Re-cuts arc edge i between the corners it makes with its neighbours.
    void CutArc(std::size_t i) {
        const std::size_t prev = Prev(i);
        const std::size_t next = Next(i);
        const std::size_t nn = Next(next);
        const sys::Point2d& vi = v[i].point;
        const sys::Point2d& vprev = v[prev].point;
        const sys::Point2d& vnext = v[next].point;
        const sys::Point2d& vnn = v[nn].point;
        const double bulge = v[i].bulge;
        Line& circle = *primitives[i];

        sys::Point2d first[2];
        const int k1 = circle.IntersectWith(*primitives[prev], first, 0.001);
        Line& nextPrimitive = *primitives[next];
        const bool nextIsLine = nextPrimitive.TypeCode() == Line::kFangXiangLine;
        // The next line is reversed for this one call and turned back right after it, since later
        // cuts, CollectCorners and the sort in AddStraightEdge read its direction.
        if (nextIsLine) nextPrimitive.SetEnd(nextPrimitive.End().Negated());
        sys::Point2d second[2];
        const int k2 = circle.IntersectWith(nextPrimitive, second, 0.001);
        if (nextIsLine) nextPrimitive.SetEnd(nextPrimitive.End().Negated());

        sys::Point2d a1;
        if (k1 == -1) {
            // Both arcs lie on one circle and have no single crossing, so the vertex moves along
            // the bisector of its two chords, by d times the cosine of half the angle between
            // them.
            a1 = vi.Add(vprev.Subtract(vi).Normalized().Add(vnext.Subtract(vi).Normalized()).Multiply(d / 2));
        } else if (k1 == 0) {
            // Without a crossing the vertex itself moves by d. Twice atan(bulge) is the angle
            // between the arc's chord and its end tangent. A previous edge along +x and bulge 1
            // give 90 degrees, a shift along +y.
            const double theta = kOutlineOffsettingPi - 2 * std::atan(bulge) + vi.Subtract(vprev).Angle();
            a1 = vi.Add(sys::Point2d(std::cos(theta), std::sin(theta)).Multiply(d));
        } else {
            a1 = k1 == 1 ? first[0] : Nearer(first, vi);
        }
        sys::Point2d a2;
        if (k2 == -1) {
            a2 = vnext.Add(
                vi.Subtract(vnext).Normalized().Add(vnn.Subtract(vnext).Normalized()).Multiply(d / 2));
        } else if (k2 == 0) {
            // The mirror case at the far end: bulge 1 and a next edge along -x give 90 + 180 = 270
            // degrees, a shift along -y.
            const double theta = 2 * std::atan(bulge) + vnn.Subtract(vnext).Angle();
            a2 = vnext.Add(sys::Point2d(std::cos(theta), std::sin(theta)).Multiply(d));
        } else {
            a2 = k2 == 1 ? second[0] : Nearer(second, vnext);
        }

        // The cast holds because each arc edge is cut once and its primitive is still the
        // constructor's circle.
        double b = static_cast<const Circle_Bj&>(circle).BulgeBetween(a1, a2);
        // BulgeBetween measures the counter-clockwise arc, so a clockwise edge takes the rest of
        // the circle with a negative sign. This equals -1 / b: 2.414 (270 degrees) becomes -0.414
        // (90 degrees).
        if (bulge < 0.001) b = -std::tan(kOutlineOffsettingPi / 2 - std::atan(b));
        // This destroys the object behind circle, so it has to stay the last step.
        primitives[i] = std::make_unique<Arc_Tudu>(a1, a2, b);
    }

    bool CrossesAnyChord(const sys::Point2d& from, const sys::Point2d& to) const {
        for (const Segment& chord : chords) {
            if (SegmentsIntersect(from, to, chord.Start(), chord.End())) return true;
        }
        return false;
    }

    // Arc edges are left out, as their chord is not part of the outline.
    bool CrossesStraightChord(const sys::Point2d& from, const sys::Point2d& to) const {
        for (std::size_t i = 0; i < n; ++i) {
            if (IsStraight(v[i]) && SegmentsIntersect(from, to, chords[i].Start(), chords[i].End()))
                return true;
        }
        return false;
    }

    bool TooNearASide(const sys::Point2d& h) const {
        for (const Segment& chord : chords) {
            double distance = 0;
            // A proper corner lies at d from its own sides, so the 0.1 absorbs rounding: with d =
            // 25, 24.95 passes and 24.8 is refused.
            if (PerpendicularDistanceToEdge(h, chord, distance) && distance < d - 0.1) return true;
        }
        return false;
    }

    // The corners of straight edge i with primitive f, appended to the accepted points.
    void CollectCorners(std::size_t i, std::size_t f, std::vector<sys::Point2d>& accepted) const {
        const Line& line = *primitives[i];
        const Line& other = *primitives[f];
        sys::Point2d points[2];
        if (std::fabs(v[f].bulge) < 0.001) {
            // Nearly parallel lines answer 0 and so give no corner.
            if (line.IntersectWith(other, points, 0.001) != 1) return;
            const sys::Point2d& h = points[0];
            if (CrossesAnyChord(line.Start(), h) || CrossesAnyChord(other.Start(), h) || TooNearASide(h))
                return;
            accepted.push_back(h);
            return;
        }
        // An answer of 0 or -1 skips the loop. Arc crossings are checked only against the last
        // accepted point, so the order in which edges are visited matters, and the first point
        // goes in unchecked.
        const int found = other.IntersectWith(line, points, 0.001);
        for (int k = 0; k < found; ++k) {
            if (!accepted.empty() && CrossesStraightChord(accepted.back(), points[k])) continue;
            accepted.push_back(points[k]);
        }
    }

    void AddStraightEdge(std::size_t i, std::vector<sys::Point2d>& accepted, EdgeList& edges) const {
        if (accepted.empty()) return;
        // The line's direction as the stored float precision sees it; the points lie on one
        // line, so their order along it is the order of their projections.
        const sys::Point2d d0 = primitives[i]->End();
        const sys::Point2d dir(static_cast<float>(d0.x), static_cast<float>(d0.y));
        // A copy, because the sort moves the front element while the comparison still needs it.
        const sys::Point2d origin = accepted.front();
        std::stable_sort(accepted.begin(), accepted.end(), [&](const sys::Point2d& a, const sys::Point2d& b) {
            return dir.Dot(a.Subtract(origin)) < dir.Dot(b.Subtract(origin));
        });
        // Each pair of successive points becomes a segment: three points give two, and a single
        // point gives none.
        for (std::size_t k = 0; k + 1 < accepted.size(); ++k)
            edges.push_back(std::make_unique<Segment>(accepted[k], accepted[k + 1]));
    }

    void Build(EdgeList& edges, bool neighboursOnly) {
        // Arcs come first, so that the straight edges below meet the finished arcs instead of full
        // circles.
        for (std::size_t i = 0; i < n; ++i) {
            if (!IsStraight(v[i])) CutArc(i);
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (!IsStraight(v[i])) {
                edges.push_back(CopyArcEdge(*primitives[i]));
                continue;
            }
            std::vector<sys::Point2d> accepted;
            // Neighbours alone give the ordinary corners; trying all the other edges also finds
            // where the offset line meets distant parts of the outline.
            if (neighboursOnly) {
                CollectCorners(i, Prev(i), accepted);
                CollectCorners(i, Next(i), accepted);
            } else {
                for (std::size_t f = 0; f < n; ++f) {
                    if (f != i) CollectCorners(i, f, accepted);
                }
            }
            AddStraightEdge(i, accepted, edges);
        }
    }
};

// A circle is two half-circle arcs of bulge 1. It is handled apart because both halves lie on one
// circle and have no crossings to be cut at.
bool IsCircle(const std::vector<sys::PolyVertex>& vertices) {
    return vertices.size() == 2 && std::fabs(vertices[0].bulge - 1) < 0.01 &&
           std::fabs(vertices[1].bulge - 1) < 0.01;
}

} // namespace

std::unique_ptr<Line> CopyArcEdge(const Line& source) {
    return std::make_unique<Arc_Tudu>(source.Start(), source.End(), source.GetBulge());
}

void BuildOffsetCircleEdges(const std::vector<sys::PolyVertex>& vertices, EdgeList& edges, double d) {
    if (vertices.size() < 2) return;
    // Moves the ends towards each other along y, which needs the first vertex straight below the
    // second. From (0, -300) and (0, 300), d = 25 gives (0, -275) and (0, 275), a circle of radius
    // 275.
    const sys::Point2d p(vertices[0].point.x, vertices[0].point.y + d);
    const sys::Point2d q(vertices[1].point.x, vertices[1].point.y - d);
    edges.push_back(std::make_unique<Arc_Tudu>(p, q, 1.0));
    edges.push_back(std::make_unique<Arc_Tudu>(q, p, 1.0));
}

void BuildOffsetEdges(const std::vector<sys::PolyVertex>& vertices, EdgeList& edges, double d) {
    edges.clear();
    if (IsCircle(vertices)) {
        BuildOffsetCircleEdges(vertices, edges, d);
        return;
    }
    // A single vertex encloses nothing to offset.
    if (vertices.size() < 2) return;
    Offsetter(vertices, d).Build(edges, false);
}

// Appends to edges without clearing them, and does not single out a circle, unlike
// BuildOffsetEdges.
void BuildOffsetEdgesNeighbours(const std::vector<sys::PolyVertex>& vertices, EdgeList& edges, double d) {
    if (vertices.size() < 2) return;
    Offsetter(vertices, d).Build(edges, true);
}

} // namespace pellimor
