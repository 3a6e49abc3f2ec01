/*
 * Computes the plane geometry behind the rectangle and offset commands, with no state and no
 * canvas access. An offset first decides on which side of the path the picked point lies (1 left,
 * 0 right), then shifts each segment's line by the distance along its normal. Neighbouring shifted
 * lines are intersected to give the new corners. Left and right refer to the direction of travel,
 * so reversing the vertex order swaps them.
 */
#include "plugins/pellimor/detail_editor/drawing_aid_geometry.h"

#include <cmath>
#include <limits>

#include "plugins/pellimor/geometry/segment_measures.h"
#include "tolvek/sys/geometry/line2d.h"

namespace pellimor {

namespace {

// A quarter turn counterclockwise: (1, 0) becomes (0, 1), the left of the direction.
sys::Point2d Perp(const sys::Point2d& u) {
    return {-u.y, u.x};
}

// Positive when c lies left of a -> b, zero on the line. For a (0, 0), b (10, 0), c (5, 3) it is
// 10 * 3 - 0 * 5 = 30.
double DrawingAidGeometryCross(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The offset lines of the segments of a path d to the side s (1 left).
std::vector<sys::Line2d> OffsetLines(const std::vector<sys::Point2d>& path, int side, double d) {
    std::vector<sys::Line2d> lines;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        // The unit length makes d a true perpendicular distance. Line i belongs to segment i,
        // which the indices given to Corner rely on.
        const sys::Point2d u = (path[i + 1] - path[i]).Normalized();
        const sys::Point2d m = side == 1 ? Perp(u) : -Perp(u);
        lines.emplace_back(path[i] + m * d, u);
    }
    return lines;
}

// Where the offset lines i and j meet; parallel ones leave the shared vertex moved off by
// line i's offset.
sys::Point2d Corner(const std::vector<sys::Line2d>& lines, std::size_t i, std::size_t j,
                    const sys::Point2d& shared, int side, double d) {
    // For the path (0, 0), (10, 0), (10, 10) moved 2 to the left, the lines y = 2 and x = 8 meet
    // at (8, 2).
    sys::Point2d out;
    if (lines[i].Intersect(lines[j], out) == 1) return out;
    const sys::Point2d m = side == 1 ? Perp(lines[i].direction) : -Perp(lines[i].direction);
    return shared + m * d;
}

} // namespace

int PolylineSideOfPoint(const std::vector<sys::Point2d>& v, const sys::Point2d& q) {
    const std::size_t n = v.size();
    if (n < 2) return 0;
    std::size_t k = 0;
    double best = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < n; ++i) {
        const double dist = (q - v[i]).Length();
        if (dist < best) {
            best = dist;
            k = i;
        }
    }
    // An end vertex has one segment to judge by. A point exactly on its line gives 0.
    if (k == 0) return DrawingAidGeometryCross(v[0], v[1], q) > 0 ? 1 : 0;
    if (k == n - 1) return DrawingAidGeometryCross(v[n - 2], v[n - 1], q) > 0 ? 1 : 0;
    const bool leftOfIncoming = DrawingAidGeometryCross(v[k - 1], v[k], q) > 0;
    const bool leftOfOutgoing = DrawingAidGeometryCross(v[k], v[k + 1], q) > 0;
    const bool leftTurn = DrawingAidGeometryCross(v[k - 1], v[k], v[k + 1]) > 0;
    // At a left turn the left side is the wedge inside both segments. On (0, 0), (10, 0), (10, 10)
    // the point (12, 1) is left of the first segment but right of the second, so it counts as
    // right; testing for either would put it inside.
    return (leftTurn ? leftOfIncoming && leftOfOutgoing : leftOfIncoming || leftOfOutgoing) ? 1 : 0;
}

double StretchWidth(const sys::Point2d& p0, const sys::Point2d& p1, const sys::Point2d& q) {
    const double length = (p0 - p1).Length();
    // Coinciding base points have no line to measure from; this also avoids dividing by zero.
    if (length <= 0) return 0;
    const sys::Point2d a = p0 - p1, b = q - p1;
    // Parallelogram area over base: edge (0, 0)-(100, 0) with q at (30, 40) gives 4000 / 100 = 40.
    return std::fabs(a.x * b.y - a.y * b.x) / length;
}

std::array<sys::PolyVertex, 4> StretchedRectangle(const sys::Point2d& p0, const sys::Point2d& p1, double w,
                                                  const sys::Point2d& cursor) {
    // u runs from p1 back to p0, so Perp(u) is the right of p0 -> p1 and the signs below look
    // reversed. A cursor on the line takes the right side.
    const sys::Point2d u = (p0 - p1).Normalized();
    const sys::Point2d n = Cross2d(p0, p1, cursor) > 0 ? -Perp(u) : Perp(u);
    return {sys::PolyVertex(p0, 0), sys::PolyVertex(p1, 0), sys::PolyVertex(p1 + n * w, 0),
            sys::PolyVertex(p0 + n * w, 0)};
}

std::vector<sys::PolyVertex> OffsetPolyline(const std::vector<sys::Point2d>& v, const sys::Point2d& q,
                                            double d) {
    std::vector<sys::PolyVertex> out;
    const std::size_t n = v.size();
    if (n < 2) return out;
    const int side = PolylineSideOfPoint(v, q);
    const std::vector<sys::Line2d> lines = OffsetLines(v, side, d);
    // The first line's origin is already the moved first vertex. Lines run from segment starts, so
    // the last vertex has to be moved separately below.
    out.emplace_back(lines.front().origin, 0);
    for (std::size_t i = 0; i + 2 < n; ++i)
        out.emplace_back(Corner(lines, i, i + 1, v[i + 1], side, d), 0);
    const sys::Line2d& last = lines.back();
    const sys::Point2d m = side == 1 ? Perp(last.direction) : -Perp(last.direction);
    out.emplace_back(v[n - 1] + m * d, 0);
    return out;
}

void OffsetReferenceLine(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& q, double d,
                         sys::Point2d& outA, sys::Point2d& outB) {
    const sys::Point2d ab = b - a, bq = q - b;
    // Unlike PolylineSideOfPoint, a point exactly on the line counts as left here.
    const int side = ab.x * bq.y - ab.y * bq.x < 0 ? 0 : 1;
    const sys::Point2d u = ab.Normalized();
    const sys::Point2d m = side == 1 ? Perp(u) : -Perp(u);
    outA = a + m * d;
    outB = b + m * d;
}

std::array<sys::PolyVertex, 4> OffsetRectangle(const std::array<sys::PolyVertex, 4>& corners,
                                               const sys::Point2d& q, double d) {
    // Repeating the first corner makes the closing side a segment too, giving four lines.
    const std::vector<sys::Point2d> ring{corners[0].point, corners[1].point, corners[2].point,
                                         corners[3].point, corners[0].point};
    // Judged at the nearest corner with both of its sides: the ring's first corner would
    // otherwise have only its leaving side, and a point beside the other one would be
    // taken for the wrong side.
    std::size_t k = 0;
    for (std::size_t i = 1; i < 4; ++i)
        if ((q - ring[i]).Length() < (q - ring[k]).Length()) k = i;
    const int side = PolylineSideOfPoint({ring[(k + 3) % 4], ring[k], ring[(k + 1) % 4]}, q);
    const std::vector<sys::Line2d> lines = OffsetLines(ring, side, d);
    std::array<sys::PolyVertex, 4> out;
    // Sides i and i + 1 meet at corner i + 1, hence the rotated output order. For the square (0,
    // 0), (10, 0), (10, 10), (0, 10) moved 2 outwards, the first result is (12, -2), from corner
    // 1.
    for (std::size_t i = 0; i < 4; ++i)
        out[i] = sys::PolyVertex(Corner(lines, i, (i + 1) % 4, ring[i + 1], side, d), 0);
    return out;
}

} // namespace pellimor
