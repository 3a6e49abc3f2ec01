/*
 * Settles what each end of a wall segment meets, in three passes over one pair of end records. The
 * segment is lengthened a little and the columns and wall segments it touches are collected.
 * Columns then claim the ends that are still free, and walls take what the columns left. Last, the
 * neighbouring segments of the same path refine the corners found. The order of the passes is the
 * priority of the supports, so ends should come in with the free kind.
 */
#include "plugins/durvane/vertbars/segment_end_conditions.h"

#include <cmath>

#include "plugins/durvane/common/member_queries.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/common/wall_property_keys.h"
#include "plugins/durvane/common/wall_segment_polygon.h"
#include "plugins/durvane/rules/rule_queries.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/vertbars/floor_continuity.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace durvane {

namespace {

constexpr int kColumnType = 23;
constexpr int kColumnVertexCount = 24;
constexpr int kColumnVertices = 25;
constexpr int kColumnIsFrame = 26;
constexpr int kColumnOutlines = 28;
constexpr int kHiddenColumnType = 4;
// Compared with the dot product of two unit vectors, where a larger value means an angle under 40
// degrees.
constexpr double kCos40 = 0.7660;

struct TouchingColumn {
    const sys::HandledObject* column = nullptr;
    // Kept squared because it is only compared with the squared wall thickness.
    double edgeLengthSquared = 0.0;
};

struct TouchingWall {
    const sys::HandledObject* wall = nullptr;
    int segment = 0;
};

// On failure a and b are left untouched.
bool SegmentEnds(const sys::HandledObject& wall, int k, sys::Point2d& a, sys::Point2d& b) {
    sys::Point2d points[2];
    WallSegmentPointsQuery query;
    query.vertex = k;
    query.points = points;
    if (!wall.GetProperty(kWallSegmentPoints, &query)) return false;
    a = points[0];
    b = points[1];
    return true;
}

bool OnOrIn(const std::vector<sys::Point2d>& polygon, const sys::Point2d& p) {
    return LocatePointInPointPolygon(p, polygon) != 0;
}

// The direction along segment `from -> to` (bulge on `from`) at the vertex `at` (its start or
// end): the chord for a straight one, the tangent of its arc otherwise, pointing along travel.
sys::Point2d TangentAt(const WallPathVertex& from, const WallPathVertex& to, const sys::Point2d& at) {
    if (std::fabs(from.bulge) <= 0.001) return to.point.Subtract(from.point).Normalized();
    sys::Arc2d arc;
    // When no arc can be built from the bulge, the chord direction stands in for the tangent.
    if (!sys::Arc2d::FromBulge(from.point, to.point, from.bulge, arc))
        return to.point.Subtract(from.point).Normalized();
    sys::Point2d t = at.Subtract(arc.Center()).Normalized().Perpendicular();
    // A negative bulge runs clockwise, so the perpendicular to the radius is turned round to
    // follow the travel.
    if (from.bulge < 0) t = t.Negated();
    return t;
}

// Only the kind and the outline change; the gap and the support set by an earlier pass stay.
void Clear(WallEndInfo& end, std::int32_t kind) {
    end.kind = kind;
    end.outline.clear();
}

// The corner rules at a vertex shared with the neighbouring segment.
void CornerAt(WallEndInfo& end, const WallPathVertex& before, const WallPathVertex& after, bool atStart,
              const sys::Point2d& vertex, const sys::Point2d& d, const WallPathVertex& own0,
              const WallPathVertex& own1) {
    // The bulge sits on the vertex that starts a segment, so these two cover the neighbour and
    // this segment.
    const bool arcs = std::fabs(before.bulge) > 0.001 || std::fabs(own0.bulge) > 0.001;
    if (arcs) {
        const sys::Point2d other = TangentAt(before, after, vertex);
        const sys::Point2d here = TangentAt(own0, own1, vertex);
        // Tangents within about 8 degrees of parallel count as carrying on. Any other corner
        // beside an arc becomes a free end, and the chord test below is not reached.
        if (std::fabs(other.Dot(here)) > 0.99 && (end.kind == kEndKindOther || end.kind == kEndKindCorner))
            Clear(end, kEndKindStraightOn);
        else if (end.kind == kEndKindCorner)
            Clear(end, kEndKindFree);
        return;
    }
    // Ends taken by a column or another wall keep what they have.
    if (end.kind != kEndKindCorner) return;
    // Both straight: the far vertex of the neighbour seen from the shared one.
    const sys::Point2d far = atStart ? before.point : after.point;
    // Both forms give -1 when the wall carries straight on, 0 at a right angle and 1 when it folds
    // back on itself.
    const double c =
        atStart ? far.Subtract(vertex).Normalized().Dot(d) : vertex.Subtract(far).Normalized().Dot(d);
    // A fold sharper than 40 degrees is treated as free. As large positive values are caught here,
    // the next test is met only near -1; a right angle passes both and stays a corner.
    if (c > kCos40)
        Clear(end, kEndKindFree);
    else if (std::fabs(c) > 0.99)
        Clear(end, kEndKindStraightOn);
}

} // namespace

void ComputeSegmentRebar(WallEndInfo& start, WallEndInfo& end, std::int32_t t, int i,
                         const CQiangGouJian& wall) {
    // An index without an end vertex leaves both records as they were.
    if (i < 0 || static_cast<std::size_t>(i) + 1 >= wall.path.size()) return;
    const WallPathVertex& w0 = wall.path[static_cast<std::size_t>(i)];
    const WallPathVertex& w1 = wall.path[static_cast<std::size_t>(i) + 1];
    const sys::Point2d V0 = w0.point, V1 = w1.point;
    const sys::Point2d d = V1.Subtract(V0).Normalized();
    // The line reaches 2 past each end, so that a member whose face only meets the end is still
    // found.
    const sys::Point2d A = V0.Subtract(d.Multiply(2.0)), B = V1.Add(d.Multiply(2.0));
    sys::Arc2d arc;
    const bool isArc = std::fabs(w0.bulge) > 0.001 && sys::Arc2d::FromBulge(V0, V1, w0.bulge, arc);
    // The arc is lengthened at both ends for the same reason; if it could not be built, the
    // straight line is used.
    if (isArc) {
        arc.SetStartAngle(arc.StartAngle() - 0.01);
        arc.SetEndAngle(arc.EndAngle() + 0.01);
    }
    // An EndCover of 40 gives a gap of 15, and 25 gives 0.
    const std::int32_t gap = ModuleWallSettings().EndCover - 25;

    // Touching columns, each with the squared length of the first edge that touches.
    EntityList columns;
    CollectColumnOutlines(columns);
    std::vector<TouchingColumn> touchingColumns;
    for (const sys::HandledObject* column : columns) {
        std::int32_t n = 0;
        // The upper limit keeps a wrong count from asking for a huge buffer.
        if (!column->GetProperty(kColumnVertexCount, &n) || n <= 0 || n > 100000) continue;
        // Three numbers per vertex, of which only x and y are read below, so curved column edges
        // are tested as chords.
        std::vector<double> xyb(static_cast<std::size_t>(n) * 3, 0.0);
        if (!column->GetProperty(kColumnVertices, xyb.data())) continue;
        for (std::int32_t k = 0; k < n; ++k) {
            const sys::Point2d p(xyb[3 * static_cast<std::size_t>(k)],
                                 xyb[3 * static_cast<std::size_t>(k) + 1]);
            // Wraps to vertex 0, so the closing edge is tested too.
            const std::size_t m = static_cast<std::size_t>((k + 1) % n);
            const sys::Point2d q(xyb[3 * m], xyb[3 * m + 1]);
            sys::Point2d hits[2];
            const bool touches =
                isArc ? arc.IntersectSegment(sys::Segment2d(p, q), hits) > 0 : SegmentsIntersect(A, B, p, q);
            if (touches) {
                touchingColumns.push_back({column, q.Subtract(p).LengthSquared()});
                // One entry per column: the first edge that touches decides the length compared
                // later.
                break;
            }
        }
    }

    // Touching wall segments, this one left out.
    EntityList walls;
    CollectWallOutlines(walls);
    std::vector<TouchingWall> touchingWalls;
    for (const sys::HandledObject* other : walls) {
        std::int32_t count = 0;
        if (!other->GetProperty(kWallSegmentCount, &count)) count = 0;
        for (std::int32_t k = 0; k < count; ++k) {
            sys::Point2d a, b;
            if (!SegmentEnds(*other, k, a, b)) continue;
            // This segment is recognised by position, both ends less than 1 away in the same
            // order, so another wall's segment lying exactly on it is left out as well.
            if (a.Subtract(V0).LengthSquared() < 1.0 && b.Subtract(V1).LengthSquared() < 1.0) continue;
            if (EdgeTouchesOutline(WallSegmentPolygon(*other, k, kWallSegmentCorners), A, B))
                touchingWalls.push_back({other, k});
        }
    }

    for (const TouchingColumn& touching : touchingColumns) {
        std::vector<std::vector<sys::Point2d>> outlines;
        touching.column->GetProperty(kColumnOutlines, &outlines);
        if (outlines.empty()) continue;
        const std::vector<sys::Point2d>& P = outlines.front();
        // The start is tried first, so a support holding both ends is given to the start only.
        WallEndInfo* at = OnOrIn(P, V0) ? &start : OnOrIn(P, V1) ? &end : nullptr;
        // The first support to claim an end keeps it.
        if (at == nullptr || at->kind != kEndKindFree) continue;
        at->outline = P;
        std::int32_t type = 0;
        touching.column->GetProperty(kColumnType, &type);
        // The touched edge must match the wall's thickness: for t = 200 the squares may differ
        // from 40000 by less than 0.1. A hidden column that fails this goes to the frame flag
        // below.
        if (type == kHiddenColumnType &&
            std::fabs(touching.edgeLengthSquared - static_cast<double>(t) * t) < 0.1) {
            std::vector<const sys::HandledObject*> others(walls.begin(), walls.end());
            // The crossing test comes before the plain count of 8, which would otherwise hide it.
            if (P.size() == 8 && MemberSegmentsCrossPolygon(others, P, V0, V1))
                at->kind = kEndKindWingColumn;
            else if (P.size() == 6)
                at->kind = kEndKindHidden6;
            else if (P.size() == 8)
                at->kind = kEndKindHidden8;
            else
                at->kind = kEndKindOther;
        } else {
            std::int32_t frame = 0;
            touching.column->GetProperty(kColumnIsFrame, &frame);
            // The flag is stored directly as the kind, which relies on 0 being kEndKindOther and 1
            // kEndKindFrameColumn.
            at->kind = frame;
        }
        at->endGap = gap;
        at->support = touching.column;
    }

    for (const TouchingWall& touching : touchingWalls) {
        // A segment of the other wall shorter than this wall's thickness answers its plain band;
        // the length is taken from the other wall's own segment, never from our vertex list.
        sys::Point2d a, b;
        // The same query succeeded when this segment was collected, so its result is not checked
        // again.
        SegmentEnds(*touching.wall, touching.segment, a, b);
        const int key = b.Subtract(a).Length() < t ? kWallSegmentBand : kWallSegmentCorners;
        const std::vector<sys::PolyVertex> polygon =
            WallSegmentPolygon(*touching.wall, touching.segment, key);
        std::vector<sys::Point2d> points;
        for (const sys::PolyVertex& v : polygon)
            points.push_back(v.point);
        WallEndInfo* at = OnOrIn(points, V0) ? &start : OnOrIn(points, V1) ? &end : nullptr;
        if (at == nullptr || at->kind != kEndKindFree) continue;
        at->outline = points;
        // Handle 0 is excluded, or two walls without a handle would pass for the same one.
        const bool same =
            touching.wall == &wall || (wall.Handle() != 0 && touching.wall->Handle() == wall.Handle());
        at->kind = same ? kEndKindCorner : kEndKindOther;
        at->endGap = gap;
        at->support = touching.wall;
        // Another wall running parallel gives no support. Its traces are fully undone, gap
        // included, so a later wall in the list can still claim the end.
        if (at->kind == kEndKindOther && std::fabs(d.Dot(b.Subtract(a).Normalized())) > 0.99) {
            at->kind = kEndKindFree;
            at->support = nullptr;
            at->outline.clear();
            at->endGap = 25;
        }
    }

    // Only an inner vertex has a neighbour: the first segment skips this step and the last one
    // skips the next.
    if (i > 0) {
        const WallPathVertex& wp = wall.path[static_cast<std::size_t>(i) - 1];
        CornerAt(start, wp, w0, true, V0, d, w0, w1);
    }
    if (static_cast<std::size_t>(i) + 2 < wall.path.size()) {
        const WallPathVertex& wn = wall.path[static_cast<std::size_t>(i) + 2];
        CornerAt(end, w1, wn, false, V1, d, w0, w1);
    }
}

} // namespace durvane
