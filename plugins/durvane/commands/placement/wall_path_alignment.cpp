#include "plugins/durvane/commands/placement/wall_path_alignment.h"

#include "plugins/durvane/common/wall_geometry.h"

namespace durvane {

void ShiftPathByAlignment(std::vector<sys::Point2d>& path, int alignment, std::int32_t thickness) {
    if ((alignment != 0 && alignment != 2) || path.size() < 2) return;
    const double t = thickness;
    const double sign = alignment == 2 ? -1.0 : 1.0;
    const std::size_t segments = path.size() - 1;
    // Every shift is worked out from the path as picked; the results are written afterwards.
    std::vector<sys::Point2d> moves(segments);
    for (std::size_t i = 0; i < segments; ++i)
        moves[i] = path[i + 1].Subtract(path[i]).Normalized().Perpendicular() * (sign * t / 2.0);
    std::vector<sys::Point2d> shifted = path;
    shifted.front() = path.front() + moves.front();
    shifted.back() = path.back() + moves.back();
    for (std::size_t k = 1; k < segments; ++k) {
        const sys::Point2d u = path[k].Subtract(path[k - 1]).Normalized() * (2.0 * t);
        const sys::Point2d v = path[k + 1].Subtract(path[k]).Normalized() * (2.0 * t);
        const sys::Point2d a1 = path[k - 1] + moves[k - 1] - u;
        const sys::Point2d a2 = path[k] + moves[k - 1] + u;
        const sys::Point2d b1 = path[k] + moves[k] - v;
        const sys::Point2d b2 = path[k + 1] + moves[k] + v;
        // Given facing ends first and last, parallel segments meet halfway between them.
        sys::Point2d corner;
        if (IntersectSegmentsBySlope(a2, a1, b2, b1, corner) == 1) shifted[k] = corner;
    }
    path = std::move(shifted);
}

} // namespace durvane
