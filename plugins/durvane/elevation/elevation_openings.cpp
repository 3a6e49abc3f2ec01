#include "plugins/durvane/elevation/elevation_openings.h"

#include <cmath>

namespace durvane {

double RowOffset(std::int32_t thickness, std::int32_t outerCover, std::int32_t innerCover, int rowCount, int row) {
    const std::int32_t span = thickness - outerCover - innerCover;
    if (rowCount < 2) return innerCover + span / 2 - thickness / 2;
    const std::int32_t spacing = span / (rowCount - 1);
    return innerCover + row * spacing - thickness / 2;
}

std::vector<ElevationLine> OpeningLines(const sys::Point2d& vertex, const sys::Point2d& u, double offset,
                                        double a1, double a2, double yb, double h, const sys::Point2d& origin) {
    const sys::Point2d w(-u.y * offset, u.x * offset);
    auto along = [&](double a) {
        const double px = vertex.x + u.x * a + w.x - origin.x;
        const double py = vertex.y + u.y * a + w.y - origin.y;
        return std::hypot(px, py);
    };
    const double xa = along(a1), xb = along(a2), yt = yb + h;
    const sys::Point2d inner(xb - (xb - xa) * 0.2, yb + 0.8 * h);
    return {{{xa, yb}, {xa, yt}}, {{xb, yb}, {xb, yt}}, {{xa, yt}, {xb, yt}},
            {{xa, yb}, {xb, yb}}, {{xb, yb}, inner},    {{xa, yt}, inner}};
}

} // namespace durvane
