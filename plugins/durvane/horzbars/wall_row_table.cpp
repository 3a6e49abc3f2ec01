#include "plugins/durvane/horzbars/wall_row_table.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/durvane/common/wall_geometry.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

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
    // STUB: rows of arc segments (concentric row arcs with their pulled-back ends) come with the
    // arc walls' horizontal bars; an arc segment's rows run along its chord until then.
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
