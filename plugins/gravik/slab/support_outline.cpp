/*
 * Answers geometric questions about one member's plan outline and prepares such outlines from raw
 * vertices. MakeSupportOutline copies the vertices and, for a skewed four-cornered wall, moves one
 * corner before the outline is handed on. The direction queries serve beams and walls only and
 * take the axis from the first three vertices. Squaring works along the x and y axes, so it
 * recognises no right corner in a wall turned to another angle.
 */
#include "plugins/gravik/slab/support_outline.h"

#include <cmath>
#include <numbers>

#include "tolvek/sys/plugin/bulge_polygon.h"

namespace gravik {

namespace {

constexpr double kCornerTolerance = 10.0;

bool IsRightCorner(const sys::Point2d& v, const sys::Point2d& n1, const sys::Point2d& n2) {
    // A corner counts as right when one neighbour shares its x and the other its y, both within
    // the tolerance.
    return (std::fabs(v.x - n1.x) < kCornerTolerance && std::fabs(v.y - n2.y) < kCornerTolerance) ||
           (std::fabs(v.y - n1.y) < kCornerTolerance && std::fabs(v.x - n2.x) < kCornerTolerance);
}

void Square(sys::Point2d& v, const sys::Point2d& n1, const sys::Point2d& n2) {
    // The coordinate already shared with one neighbour stays, and the other is taken from the
    // opposite neighbour. A corner aligned with neither is left alone.
    if (std::fabs(v.x - n1.x) < kCornerTolerance) v.y = n2.y;
    else if (std::fabs(v.y - n1.y) < kCornerTolerance) v.x = n2.x;
    else if (std::fabs(v.x - n2.x) < kCornerTolerance) v.y = n1.y;
    else if (std::fabs(v.y - n2.y) < kCornerTolerance) v.x = n1.x;
}

bool IsMember(SupportKind kind) {
    return kind == SupportKind::kBeam || kind == SupportKind::kWall;
}

} // namespace

sys::Bound2d SupportOutline::Bounds() const {
    sys::Bound2d box;
    for (const sys::PolyVertex& v : vertices) box.Extend(v.point);
    return box;
}

bool SupportOutline::Contains(const sys::Point2d& p) const {
    return sys::PointInBulgePolygon(vertices.data(), static_cast<int>(vertices.size()), p) != 0;
}

sys::Point2d SupportOutline::AxisDirection() const {
    // A zero vector stands for "no axis". In RunsAlong its dot product is 0, the angle 90 degrees,
    // and the answer false.
    if (!IsMember(kind) || vertices.size() < 3) return {};
    const sys::Point2d first = vertices[1].point.Subtract(vertices[0].point);
    const sys::Point2d second = vertices[2].point.Subtract(vertices[1].point);
    return (first.Length() > second.Length() ? first : second).Normalized();
}

bool SupportOutline::RunsAlong(const sys::Point2d& direction) const {
    if (!IsMember(kind)) return false;
    // Rounding can push the dot of two unit vectors just past 1, where acos gives NaN and both
    // comparisons below fail. The direction must have unit length for the dot to be a cosine.
    const double c = std::fmax(-1.0, std::fmin(1.0, AxisDirection().Dot(direction)));
    const double angle = std::acos(c);
    return angle <= std::numbers::pi / 4 || angle >= 3 * std::numbers::pi / 4;
}

SupportOutline MakeSupportOutline(const std::vector<sys::PolyVertex>& outline, SupportKind kind) {
    SupportOutline s{outline, kind, 0};
    if (kind != SupportKind::kWall || outline.size() != 4) return s;
    sys::Point2d p[4] = {s.vertices[0].point, s.vertices[1].point, s.vertices[2].point, s.vertices[3].point};
    const double d02 = p[0].Subtract(p[2]).Length(), d13 = p[1].Subtract(p[3]).Length();
    // Equal diagonals are what a rectangle has, so such a wall passes unchanged.
    if (std::fabs(d02 - d13) <= kCornerTolerance) return s;
    // The ends of the shorter diagonal, the lower-numbered first, with their neighbours.
    const int first = d02 > d13 ? 1 : 0, second = first + 2;
    // Corners 0 and 2 have the neighbours 1 and 3; corners 1 and 3 have 0 and 2.
    const auto n1 = [](int v) { return v == 1 || v == 3 ? 0 : 1; };
    const auto n2 = [](int v) { return v == 0 ? 3 : v == 1 ? 2 : v == 2 ? 3 : 2; };
    // At most one corner moves. For (0,0), (1000,0), (1000,200), (100,200) the diagonals are about
    // 1020 and 922, so corners 1 and 3 are examined; 1 is right, 3 isn't, and 3 moves to (0,200).
    if (!IsRightCorner(p[first], p[n1(first)], p[n2(first)])) {
        Square(p[first], p[n1(first)], p[n2(first)]);
    } else if (!IsRightCorner(p[second], p[n1(second)], p[n2(second)])) {
        Square(p[second], p[n1(second)], p[n2(second)]);
    }
    // Only the points are written back; the bulges stay as they came.
    for (int i = 0; i < 4; ++i) s.vertices[static_cast<std::size_t>(i)].point = p[i];
    return s;
}

} // namespace gravik
