/*
 * Builds the four plan corners of an opening from its distances along the straight chord of the
 * segment.
 */
#include "plugins/durvane/vertbars/opening_outline.h"

#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {

std::vector<sys::PolyVertex> OpeningOutline(const CQiangGouJian& wall, std::size_t segment, const WallOpening& o) {
    const sys::Point2d start = wall.path[segment].point;
    const sys::Point2d dir = wall.path[segment + 1].point.Subtract(start).Normalized();
    const sys::Point2d e = dir.Perpendicular();
    const double t = wall.thickness;
    // The full thickness is laid off to each side, so a wall 200 thick gives a rectangle 400 wide;
    // zero bulges keep its edges straight.
    return {sys::PolyVertex(start.Add(dir.Multiply(o.from)).Add(e.Multiply(t)), 0.0f),
            sys::PolyVertex(start.Add(dir.Multiply(o.from)).Subtract(e.Multiply(t)), 0.0f),
            sys::PolyVertex(start.Add(dir.Multiply(o.to)).Subtract(e.Multiply(t)), 0.0f),
            sys::PolyVertex(start.Add(dir.Multiply(o.to)).Add(e.Multiply(t)), 0.0f)};
}

} // namespace durvane
