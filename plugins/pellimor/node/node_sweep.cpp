/*
 * Sweeps the x range of a section along a plan path and gives one four-cornered outline per path
 * piece. Each piece is first held as two offset sides, both in the direction of travel: vertices 0
 * and 1 at the smaller x, 2 and 3 at the larger. Neighbouring pieces that may be joined then have
 * their facing ends moved to a common mitre, and only after that are the sides reordered into
 * closed outlines.
 */
#include "plugins/pellimor/node/node_sweep.h"

#include <climits>
#include <cmath>

#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/line2d.h"

namespace pellimor {
namespace {

bool NodeSweepIsArc(const sys::PolyVertex& v) { return std::fabs(v.bulge) > kNodeArcBulge; }

// The direction to the left of travel at one end of a piece. An arc's lies on the radius:
// towards the centre for a counter-clockwise arc, away from it for a clockwise one.
sys::Point2d LeftAt(const sys::PolyVertex& start, const sys::PolyVertex& end, const sys::Point2d& at) {
    sys::Arc2d arc;
    if (NodeSweepIsArc(start) && sys::Arc2d::FromBulge(start.point, end.point, start.bulge, arc)) {
        const sys::Point2d inward = arc.center.Subtract(at).Normalized();
        return start.bulge > kNodeArcBulge ? inward : inward.Negated();
    }
    return end.point.Subtract(start.point).Normalized().Perpendicular();
}

// Turns the radius by a quarter, so the result runs counter-clockwise about the centre whatever
// the sign of the bulge. Compare it without regard to sign, as PiecesJoinable does.
sys::Point2d ArcTangentAt(const sys::PolyVertex& start, const sys::PolyVertex& end, const sys::Point2d& at) {
    sys::Arc2d arc;
    if (!sys::Arc2d::FromBulge(start.point, end.point, start.bulge, arc))
        return end.point.Subtract(start.point).Normalized();
    return at.Subtract(arc.center).Normalized().Perpendicular();
}

} // namespace

// Casting drops the fraction towards zero: -120.7 counts as -120. With no usable vertex the result
// is {INT_MAX, INT_MIN}, an inverted range that PlanPieces answers with an empty list.
std::pair<int, int> SectionXRange(const std::vector<sys::PolyVertex>& section) {
    int lo = INT_MAX;
    int hi = INT_MIN;
    for (const sys::PolyVertex& v : section) {
        if (!std::isfinite(v.point.x) || std::fabs(v.point.x) >= 2.0e9) continue;
        const int x = static_cast<int>(v.point.x);
        if (x < lo) lo = x;
        if (x > hi) hi = x;
    }
    return {lo, hi};
}

int SectionMinX(const std::vector<sys::PolyVertex>& section) { return SectionXRange(section).first; }

sys::Point2d PieceStartTangent(const sys::PolyVertex& start, const sys::PolyVertex& end) {
    if (!NodeSweepIsArc(start)) return end.point.Subtract(start.point).Normalized();
    return ArcTangentAt(start, end, start.point);
}

sys::Point2d PieceEndTangent(const sys::PolyVertex& start, const sys::PolyVertex& end) {
    if (!NodeSweepIsArc(start)) return end.point.Subtract(start.point).Normalized();
    return ArcTangentAt(start, end, end.point);
}

bool PiecesJoinable(const sys::PolyVertex& p0, const sys::PolyVertex& p1, const sys::PolyVertex& q0,
                    const sys::PolyVertex& q1) {
    // A joint with an arc must be nearly tangent, within about 8 degrees.
    if (NodeSweepIsArc(p0) || NodeSweepIsArc(q0))
        return std::fabs(PieceEndTangent(p0, p1).Dot(PieceStartTangent(q0, q1))) >= 0.99;
    const sys::Point2d a = p1.point.Subtract(p0.point).Normalized();
    const sys::Point2d b = q1.point.Subtract(q0.point).Normalized();
    // Straight pieces may turn by up to about 135 degrees: a right angle gives 0 and passes, a
    // turn of 150 degrees gives -0.87 and fails. Sharper turns would throw the mitre point far
    // out.
    return a.Dot(b) >= -0.707;
}

void MiterPieces(std::vector<sys::PolyVertex>& p, std::vector<sys::PolyVertex>& q, bool mitreParallel) {
    for (std::size_t k = 0; k + 1 < p.size() && k + 1 < q.size(); k += 2) {
        if (std::fabs(p[k].bulge) >= kNodeArcBulge || std::fabs(q[k].bulge) >= kNodeArcBulge) continue;
        const sys::Line2d a = sys::Line2d::Through(p[k].point, p[k + 1].point);
        const sys::Line2d b = sys::Line2d::Through(q[k].point, q[k + 1].point);
        // Nearly parallel sides can meet very far away, so their ends stay put unless the caller
        // asks for the mitre.
        if (!mitreParallel && std::fabs(a.direction.Dot(b.direction)) >= 0.99) continue;
        sys::Point2d meet;
        if (a.Intersect(b, meet) != 1) continue;
        // Both sides get the same point. For a path from (0,0) to (1000,0) to (1000,1000) offset
        // by 100, the sides y = 100 and x = 900 meet at (900,100).
        p[k + 1].point = meet;
        q[k].point = meet;
    }
}

// Offsets are signed along the left direction, so a negative x lies to the right of travel.
// Concentric arcs span the same angle, which lets both sides keep the piece's bulge.
std::vector<sys::PolyVertex> PlanSideList(const sys::PolyVertex& start, const sys::PolyVertex& end, int minX,
                                          int maxX) {
    const sys::Point2d leftStart = LeftAt(start, end, start.point);
    const sys::Point2d leftEnd = LeftAt(start, end, end.point);
    const float b = NodeSweepIsArc(start) ? start.bulge : 0.0f;
    return {
        sys::PolyVertex(start.point.Add(leftStart.Multiply(minX)), b),
        sys::PolyVertex(end.point.Add(leftEnd.Multiply(minX)), 0.0f),
        sys::PolyVertex(start.point.Add(leftStart.Multiply(maxX)), b),
        sys::PolyVertex(end.point.Add(leftEnd.Multiply(maxX)), 0.0f),
    };
}

std::vector<std::vector<sys::PolyVertex>> PlanPieces(const std::vector<sys::PolyVertex>& path, int minX, int maxX,
                                                      bool mitreParallel) {
    std::vector<std::vector<sys::PolyVertex>> sides;
    if (path.size() < 2 || minX > maxX) return {};
    for (std::size_t i = 0; i + 1 < path.size(); ++i) sides.push_back(PlanSideList(path[i], path[i + 1], minX, maxX));
    // Only inner joints are mitred; the path's first and last ends stay square, even when they
    // coincide.
    for (std::size_t i = 0; i + 1 < sides.size(); ++i) {
        std::vector<sys::PolyVertex>& p = sides[i];
        std::vector<sys::PolyVertex>& q = sides[i + 1];
        if (PiecesJoinable(p[0], p[1], q[0], q[1])) MiterPieces(p, q, mitreParallel);
    }
    std::vector<std::vector<sys::PolyVertex>> polygons;
    polygons.reserve(sides.size());
    for (const std::vector<sys::PolyVertex>& s : sides) {
        const float b = s[0].bulge;
        // The second side is walked backwards to close the ring, hence the order 0, 1, 3, 2 and
        // the negated bulge.
        polygons.push_back({sys::PolyVertex(s[0].point, b), sys::PolyVertex(s[1].point, 0.0f),
                            sys::PolyVertex(s[3].point, -b), sys::PolyVertex(s[2].point, 0.0f)});
    }
    return polygons;
}

// A part is given only when its upper index exists: 5 vertices give none, 6 to 11 give the first,
// 12 or more give both.
std::vector<std::pair<int, int>> CountModeParts(int vertexCount) {
    std::vector<std::pair<int, int>> parts;
    const std::pair<int, int> first(2, 5);
    const std::pair<int, int> second(8, 11);
    if (vertexCount > first.second) parts.push_back(first);
    if (vertexCount != 8 && vertexCount > second.second) parts.push_back(second);
    return parts;
}

} // namespace pellimor
