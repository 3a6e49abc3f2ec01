/*
 * Places the openings of a segment on one bar row: the row's offset moves the opening's ends
 * sideways from the wall's path, and their distances from the elevation's origin become the x
 * values of six lines.
 */
#include "plugins/durvane/elevation/elevation_openings.h"

#include <cmath>

#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {

double RowOffset(std::int32_t thickness, std::int32_t outerCover, std::int32_t innerCover, int rowCount, int row) {
    const std::int32_t span = thickness - outerCover - innerCover;
    if (rowCount < 2) return innerCover + span / 2 - thickness / 2;
    // Integer division drops the remainder: thickness 200, covers 20 outer and 15 inner and three
    // rows give a span of 165, a spacing of 82 and offsets of -85, -3 and 79.
    const std::int32_t spacing = span / (rowCount - 1);
    return innerCover + row * spacing - thickness / 2;
}

std::vector<ElevationLine> OpeningLines(const sys::Point2d& vertex, const sys::Point2d& u, double offset,
                                        double a1, double a2, double yb, double h, const sys::Point2d& origin) {
    const sys::Point2d w(-u.y * offset, u.x * offset);
    auto along = [&](double a) {
        const double px = vertex.x + u.x * a + w.x - origin.x;
        const double py = vertex.y + u.y * a + w.y - origin.y;
        // A distance has no sign, so this also works from the segment's far end: on a 3000 long
        // segment, 500 and 1400 then become 2500 and 1600.
        return std::hypot(px, py);
    };
    const double xa = along(a1), xb = along(a2), yt = yb + h;
    // Both strokes meet here, a fifth of the width in from a2: xa = 500, xb = 1400, yb = 0 and h =
    // 2000 give (1220, 1600).
    const sys::Point2d inner(xb - (xb - xa) * 0.2, yb + 0.8 * h);
    return {{{xa, yb}, {xa, yt}}, {{xb, yb}, {xb, yt}}, {{xa, yt}, {xb, yt}},
            {{xa, yb}, {xb, yb}}, {{xb, yb}, inner},    {{xa, yt}, inner}};
}

std::vector<ElevationLine> SegmentOpeningLines(const CQiangGouJian& wall, std::size_t segment, int row,
                                               const sys::Point2d& origin) {
    std::vector<ElevationLine> lines;
    const sys::Point2d u = wall.path[segment + 1].point.Subtract(wall.path[segment].point).Normalized();
    const double offset = RowOffset(wall.thickness, wall.OuterCover(), wall.InnerCover(), wall.RowCount(), row);
    for (const WallOpening& opening : wall.segments[segment].openings) {
        const std::vector<ElevationLine> six = OpeningLines(wall.path[segment].point, u, offset, opening.from,
                                                            opening.to, opening.bottom, opening.height, origin);
        lines.insert(lines.end(), six.begin(), six.end());
    }
    return lines;
}

} // namespace durvane
