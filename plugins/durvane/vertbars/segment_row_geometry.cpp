/*
 * Maps a plan point to a row band, a side or a segment of a wall, and maps a row number back to a
 * line along a segment. The functions share no state; they read the wall's path, thickness, covers
 * and segment outlines. Rows are counted from the right-hand face in both directions, so the
 * numbers agree. An index outside the path yields 0 or leaves the outputs untouched.
 */
#include "plugins/durvane/vertbars/segment_row_geometry.h"

#include <cmath>

#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/common/wall_geometry.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace durvane {

namespace {

// A negative index turns into a huge unsigned one and fails the size test. True also means the
// first outline exists, so the arc branch of RowLinePoints can read it unchecked.
bool IsArcSegment(const CQiangGouJian& wall, int a) {
    if (static_cast<std::size_t>(a) >= wall.segments.size() || wall.segments[a].loops.empty()) return false;
    for (const sys::PolyVertex& v : wall.segments[static_cast<std::size_t>(a)].loops.front())
        if (std::fabs(v.bulge) > 0.001) return true;
    return false;
}

} // namespace

std::int32_t QiangRowAtPoint(const sys::Point2d& p, const CQiangGouJian& wall, int i) {
    const int n = wall.RowCount() > 0 ? wall.RowCount() : 1;
    const double h = wall.thickness;
    if (h <= 0.0 || i < 0 || static_cast<std::size_t>(i) + 1 >= wall.path.size()) return 0;
    const WallPathVertex& A = wall.path[static_cast<std::size_t>(i)];
    const WallPathVertex& B = wall.path[static_cast<std::size_t>(i) + 1];
    double t = 0.0;
    sys::Arc2d arc;
    if (std::fabs(A.bulge) > 0.001 && sys::Arc2d::FromBulge(A.point, B.point, A.bulge, arc)) {
        // Measured from the inner face outwards. With a positive bulge the centre lies on the left
        // and the right-hand face is the outer one, so the count is turned round: radius 1000,
        // thickness 200, a point 1065 from the centre gives 165, then 35, which is row 0 of two.
        t = p.Subtract(arc.Center()).Length() - (arc.Radius() - h / 2);
        if (A.bulge > 0) t = h - t;
    } else {
        const sys::Point2d d = B.point.Subtract(A.point).Normalized();
        const sys::Point2d s = d.Perpendicular();
        const sys::Point2d base = A.point.Subtract(s.Multiply(h / 2));
        t = p.Subtract(base).Dot(s);
    }
    const double band = t / (h / n);
    // Converting a double outside the range of int32 is undefined, so far points saturate. The
    // negated test also catches NaN, which ends at the minimum.
    if (!(band > -2147483648.0 && band < 2147483647.0)) return band > 0 ? 2147483647 : -2147483647 - 1;
    return static_cast<std::int32_t>(std::trunc(band));
}

std::int32_t QiangSideOrRowAtPoint(const sys::Point2d& p, const CQiangGouJian& wall, int i) {
    if (wall.RowCount() == 2 && i >= 0 && static_cast<std::size_t>(i) + 1 < wall.path.size()) {
        const WallPathVertex& A = wall.path[static_cast<std::size_t>(i)];
        const WallPathVertex& B = wall.path[static_cast<std::size_t>(i) + 1];
        return SideOfBulgeEdge(A.ToPolyVertex(), B.point, p) < 0 ? 0 : 1;
    }
    return QiangRowAtPoint(p, wall, i);
}

int QiangSegmentAtPoint(const sys::Point2d& p, const CQiangGouJian& wall) {
    const sys::Point2d probes[5] = {p, p.Add(sys::Point2d(1, 1)), p.Add(sys::Point2d(-1, -1)),
                                    p.Add(sys::Point2d(1, -1)), p.Add(sys::Point2d(-1, 1))};
    // The segment loop is the outermost, so a lower segment touched by a diagonal probe wins over
    // a higher one that holds the point itself.
    for (std::size_t i = 0; i < wall.segments.size(); ++i)
        for (const WallLoopVertices& loop : wall.segments[i].loops)
            for (const sys::Point2d& probe : probes)
                if (PointInOutline(loop, probe) > 0) return static_cast<int>(i);
    return -1;
}

void RowLinePoints(const CQiangGouJian& wall, int a, int b, sys::Point2d& start, sys::Point2d& end,
                   sys::Point2d& startOnRow, sys::Point2d& endOnRow) {
    const int n = wall.RowCount();
    if (n < 2 || a < 0 || static_cast<std::size_t>(a) + 1 >= wall.path.size() ||
        static_cast<std::size_t>(a) >= wall.segments.size())
        return;
    const double h = wall.thickness;
    // Row b lies spacing * b - s0 left of the axis. Thickness 200 with covers of 35 gives s0 = 65
    // and spacing 130, so two rows at -65 and +65.
    const double s0 = h / 2 - wall.InnerCover();
    const double spacing = (h - wall.OuterCover() - wall.InnerCover()) / (n - 1);
    const sys::Point2d A = wall.path[static_cast<std::size_t>(a)].point;
    const sys::Point2d B = wall.path[static_cast<std::size_t>(a) + 1].point;
    const WallSegment& segment = wall.segments[static_cast<std::size_t>(a)];
    if (IsArcSegment(wall, a)) {
        const WallLoopVertices& P = segment.loops.front();
        if (P.size() < 4) return;
        const sys::Point2d g = P[1].point.Subtract(P[0].point).Normalized();
        const sys::Point2d u = P[2].point.Subtract(P[3].point).Normalized();
        start = A.Add(g.Multiply(s0)).Subtract(g.Multiply(spacing * b));
        end = B.Add(u.Multiply(s0)).Subtract(u.Multiply(spacing * b));
        startOnRow = start;
        endOnRow = end;
        return;
    }
    if (segment.loops.empty()) return;
    const sys::Point2d d = B.Subtract(A).Normalized();
    const sys::Point2d s = d.Perpendicular();
    const sys::Point2d r = A.Subtract(s.Multiply(s0)).Add(s.Multiply(spacing * b));
    // Rows of the right half shift left and the others right; with three rows the middle one
    // shifts right. The shift is taken off again for the OnRow points.
    const sys::Point2d k = b + 1 <= n * 0.5 ? s.Multiply(10.0) : s.Multiply(-10.0);
    const sys::Point2d from = r.Add(k), to = from.Add(B.Subtract(A));
    // First and last go by the outline's vertex order, not by distance along the line. A crossing
    // on an edge's extension is skipped.
    const auto crossing = [&](const WallLoopVertices& loop, bool first, sys::Point2d& out) {
        bool found = false;
        for (std::size_t j = 0; j < loop.size(); ++j) {
            sys::Point2d at;
            std::uint8_t onEdge = 1;
            if (!IntersectLines(loop[j].point, loop[(j + 1) % loop.size()].point, from, to, at, &onEdge,
                                nullptr) ||
                onEdge == 0)
                continue;
            out = at;
            found = true;
            if (first) return true;
        }
        return found;
    };
    sys::Point2d entered, left;
    const bool hasStart = crossing(segment.loops.front(), true, entered);
    const bool hasEnd = crossing(segment.loops.back(), false, left);
    if (hasStart) {
        start = entered;
        startOnRow = entered.Subtract(k);
    }
    if (hasEnd) {
        end = left;
        endOnRow = left.Subtract(k);
    }
}

} // namespace durvane
