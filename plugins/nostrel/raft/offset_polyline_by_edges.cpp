/*
 * Offsets a closed outline in two passes: the first turns each edge into a shifted line, the
 * second intersects each line with the one before it to get the new vertices. The result has one
 * point per input vertex, in the same order.
 */
#include "plugins/nostrel/raft/offset_polyline_by_edges.h"

#include <cmath>
#include <cstddef>

namespace nostrel {

namespace {

struct ShiftedLine {
    sys::Point2d origin;
    sys::Point2d direction; // unit, or zero for an edge of no length
};

ShiftedLine Shift(const sys::Point2d& a, const sys::Point2d& b, double d) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    // The zero direction makes the cross product 0 at both corners of such an edge, so neither
    // corner divides by it.
    if (length <= 0.0) return {a, {0.0, 0.0}};
    const sys::Point2d unit{dx / length, dy / length};
    // Right of the direction is (dy, -dx).
    return {{a.x + unit.y * d, a.y - unit.x * d}, unit};
}

} // namespace

std::vector<sys::Point2d> OffsetPolylineByEdges(const std::vector<sys::Point2d>& outline,
                                                const std::vector<double>& distances) {
    const std::size_t n = outline.size();
    std::vector<sys::Point2d> out;
    if (n < 2) return outline;
    std::vector<ShiftedLine> lines(n);
    for (std::size_t i = 0; i < n; ++i) {
        // An edge without an entry stays in place.
        const double d = i < distances.size() ? distances[i] : 0.0;
        lines[i] = Shift(outline[i], outline[(i + 1) % n], d);
    }
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const ShiftedLine& in = lines[(i + n - 1) % n];
        const ShiftedLine& next = lines[i];
        const double cross = in.direction.x * next.direction.y - in.direction.y * next.direction.x;
        if (std::fabs(cross) < 1e-12) {
            out.push_back(next.origin);
            continue;
        }
        const double qx = next.origin.x - in.origin.x;
        const double qy = next.origin.y - in.origin.y;
        // For the square (0,0), (10,0), (10,10), (0,10) with distances of 1, vertex 0 has cross 1
        // and t 11, giving (-1,-1): a positive distance grows a counter-clockwise outline.
        const double t = (qx * next.direction.y - qy * next.direction.x) / cross;
        out.push_back({in.origin.x + in.direction.x * t, in.origin.y + in.direction.y * t});
    }
    return out;
}

} // namespace nostrel
