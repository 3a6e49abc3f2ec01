/*
 * Picks the section's facing edge by height, insets both its ends and spreads the stations evenly
 * between them.
 */
#include "plugins/pellimor/renfang/door_diagonal_positions.h"

#include <cmath>

namespace pellimor {

std::vector<sys::Point3d> DiagonalPositions(const std::vector<sys::PolyVertex>& section, double h,
                                            std::int32_t outerCover, std::int32_t innerCover, int count) {
    std::vector<sys::Point2d> edge;
    // The absolute value lets one test serve edges at +h and at -h.
    for (const sys::PolyVertex& v : section)
        if (h - std::fabs(v.point.y) < 0.1) edge.push_back(v.point);
    std::vector<sys::Point3d> positions;
    if (edge.size() != 2) return positions;
    // The sign turns the inset inward whichever way the edge runs.
    const double s = edge[1].x - edge[0].x > 0 ? 1.0 : -1.0;
    const double inset = (static_cast<double>(outerCover) + innerCover) * s / 2;
    const sys::Point3d a{edge[0].x + inset, edge[0].y, 0};
    const sys::Point3d b{edge[1].x - inset, edge[1].y, 0};
    if (count <= 1) {
        positions.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
        return positions;
    }
    // An edge from 0 to 300 with covers 40 and 60 gives 50, 150 and 250 for a count of 3.
    for (int i = 0; i < count; ++i) positions.push_back({a.x + i * (b.x - a.x) / (count - 1), a.y, 0});
    return positions;
}

} // namespace pellimor
