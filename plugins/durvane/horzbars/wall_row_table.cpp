#include "plugins/durvane/horzbars/wall_row_table.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/durvane/common/wall_geometry.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace durvane {

namespace {

struct EdgeHit {
    sys::Point2d point;
    int edge = 0;
};

sys::Point2d LeftOf(const sys::Point2d& d) {
    return sys::Point2d(-d.y, d.x);
}

// Where the row's line through `entry` along `direction` crosses the outline's edges, each
// crossing lying on its edge.
std::vector<EdgeHit> OutlineHits(const std::vector<sys::Point2d>& outline, const sys::Point2d& entry,
                                 const sys::Point2d& direction) {
    std::vector<EdgeHit> hits;
    const std::size_t m = outline.size();
    for (std::size_t j = 0; j < m; ++j) {
        const sys::Point2d& a = outline[j];
        const sys::Point2d& b = outline[(j + 1) % m];
        sys::Point2d crossing;
        std::uint8_t onEdge = 1;
        if (IntersectLines(a, b, entry, entry + direction, crossing, &onEdge, nullptr) && onEdge != 0)
            hits.push_back({crossing, static_cast<int>(j)});
    }
    return hits;
}

// Carries row i through the support of one end: its entry on the near face, its cut a gap
// short of the far face measured square to that face. `inward` points into the segment.
void CutAtSupport(WallEndInfo& end, int row, const sys::Point2d& direction, const sys::Point2d& inward,
                  int mode, sys::PolyVertex& cut) {
    if (end.outline.empty()) return;
    std::vector<EdgeHit> hits =
        OutlineHits(end.outline, end.rowEntry[static_cast<std::size_t>(row)], direction);
    if (hits.size() < 2) return;
    // The hit furthest into the segment first.
    std::stable_sort(hits.begin(), hits.end(), [&](const EdgeHit& p, const EdgeHit& q) {
        return (p.point - q.point).Dot(inward) > 0.0;
    });
    const double gap = (mode > 1 && mode != 7) ? 25.0 : end.endGap + 25.0;
    const std::size_t m = end.outline.size();
    const sys::Point2d edge = end.outline[(static_cast<std::size_t>(hits[1].edge) + 1) % m] -
                              end.outline[static_cast<std::size_t>(hits[1].edge)];
    const sys::Point2d normal = LeftOf(edge).Normalized();
    const double square = std::fabs(inward.Dot(normal));
    if (square <= 1e-9) return;
    end.rowEntry[static_cast<std::size_t>(row)] = hits[0].point;
    end.rowEdge[static_cast<std::size_t>(row)] = hits[1].edge;
    cut = sys::PolyVertex(hits[1].point + inward * (gap / square), 0.0f);
}

// The rows of an arc segment: arcs concentric with it, row 0 on the right of the direction of
// travel, each pulled back along its own arc by the end cover at free ends, and carried through
// a support along the tangent at that end.
void BuildArcRows(WallRowTable& rows, WallEndPair& ends, int rowCount, int mode, const sys::PolyVertex& v0,
                  const sys::Point2d& v1, double h0, double s, double endCover) {
    sys::Arc2d segmentArc;
    if (!sys::Arc2d::FromBulge(v0.point, v1, v0.bulge, segmentArc)) return;
    const sys::Point2d o = segmentArc.Center();
    const double b = v0.bulge;
    const bool ccw = b > 0.0;
    const double sigma = ccw ? -1.0 : 1.0;
    const sys::Point2d e0 = (o - v0.point).Normalized();
    const sys::Point2d e1 = (o - v1).Normalized();
    // The tangents in the direction of travel.
    const sys::Point2d startDir = LeftOf(e0) * sigma;
    const sys::Point2d endDir = LeftOf(e1) * sigma;
    const bool startOn = ends.start.kind == kEndKindStraightOn;
    const bool endOn = ends.end.kind == kEndKindStraightOn;
    for (int i = 0; i < rowCount; ++i) {
        const auto r = static_cast<std::size_t>(i);
        const sys::Point2d h = v0.point + e0 * (sigma * (h0 - i * s));
        const sys::Point2d k = v1 + e1 * (sigma * (h0 - i * s));
        ends.start.rowEntry[r] = h;
        ends.end.rowEntry[r] = k;
        WallRowLine& line = rows.rows[r];
        sys::Arc2d rowArc;
        if (!sys::Arc2d::FromBulge(h, k, v0.bulge, rowArc) || rowArc.Radius() <= endCover) continue;
        const double radius = rowArc.Radius();
        const double a0 = rowArc.StartAngle();
        const double a1 = a0 + rowArc.Sweep();
        const double alpha = std::asin(endCover / radius);
        const sys::Point2d p = rowArc.PointAt(a0 + alpha);
        const sys::Point2d q = rowArc.PointAt(a1 - alpha);
        // The bulge of the pulled-back arc from p through its middle to q.
        const double beta = std::tan((a1 - a0 - 2.0 * alpha) / 4.0);
        if (ccw) {
            line.lineStart = sys::PolyVertex(p, static_cast<float>(beta));
            line.lineEnd = sys::PolyVertex(q, 0.0f);
        } else {
            line.lineStart = sys::PolyVertex(q, static_cast<float>(-beta));
            line.lineEnd = sys::PolyVertex(p, 0.0f);
        }
        line.cutStart = line.lineStart;
        line.cutEnd = line.lineEnd;
        // An end that continues straight on keeps the row to the end line; the arc's bulge then
        // lies between the pulled-back arc's and the segment's own.
        const double half = (ccw ? beta : -beta) + (b - (ccw ? beta : -beta)) * 0.5;
        if (startOn) {
            line.cutStart = sys::PolyVertex(h, static_cast<float>(endOn ? b : half));
            line.lineStart = line.cutStart;
        }
        if (endOn) {
            line.cutEnd = sys::PolyVertex(k, 0.0f);
            line.cutStart.bulge = static_cast<float>(startOn ? b : half);
            line.lineEnd = line.cutEnd;
            line.lineStart.bulge = line.cutStart.bulge;
        }
        CutAtSupport(ends.start, i, startDir, startDir, mode, line.cutStart);
        CutAtSupport(ends.end, i, endDir, -endDir, mode, line.cutEnd);
    }
}

} // namespace

double WallRowOffset(int thickness, int rowCount, int row, const CQiangGouJian& wall) {
    if (rowCount < 2) return 0.0;
    const double inner = wall.InnerCover();
    const double outer = wall.OuterCover();
    return row * (thickness - outer - inner) / (rowCount - 1) - (thickness / 2.0 - inner);
}

void BuildSegmentRows(WallRowTable& rows, WallEndPair& ends, int thickness, int rowCount, int mode,
                      const sys::PolyVertex& v0, const sys::Point2d& v1, const CQiangGouJian& wall) {
    if (rowCount < 2 || rowCount > kMaxBarRows) return;
    const double inner = wall.InnerCover();
    const double outer = wall.OuterCover();
    const double h0 = thickness / 2.0 - inner;
    const double s = (thickness - outer - inner) / (rowCount - 1);
    const double endCover = ModuleWallSettings().EndCover;
    if (std::fabs(v0.bulge) > 0.01f) {
        BuildArcRows(rows, ends, rowCount, mode, v0, v1, h0, s, endCover);
        return;
    }
    const sys::Point2d c = v1 - v0.point;
    if (c.LengthSquared() <= 0.0) return;
    const sys::Point2d d = c.Normalized();
    const sys::Point2d n = LeftOf(d);
    const sys::Point2d mid = (v0.point + v1) * 0.5;
    for (int i = 0; i < rowCount; ++i) {
        const auto r = static_cast<std::size_t>(i);
        const sys::Point2d f = mid - n * h0 + n * (s * i);
        ends.start.rowEntry[r] = f - c * 0.5;
        ends.end.rowEntry[r] = f + c * 0.5;
        WallRowLine& line = rows.rows[r];
        line.cutStart = sys::PolyVertex(
            ends.start.kind == kEndKindStraightOn ? f - c * 0.5 : f - c * 0.5 + d * endCover, 0.0f);
        line.cutEnd = sys::PolyVertex(
            ends.end.kind == kEndKindStraightOn ? f + c * 0.5 : f + c * 0.5 - d * endCover, 0.0f);
        CutAtSupport(ends.start, i, d, d, mode, line.cutStart);
        CutAtSupport(ends.end, i, d, -d, mode, line.cutEnd);
    }
}

} // namespace durvane
