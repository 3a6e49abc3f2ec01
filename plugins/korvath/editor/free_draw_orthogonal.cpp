/*
 * Keeps the coordinate that moved further and takes the other from the last point.
 */
#include "plugins/korvath/editor/free_draw_orthogonal.h"

#include <cmath>

namespace korvath {

sys::Point2d OrthogonalPoint(const sys::Point2d& last, const sys::Point2d& p, bool shift) {
    if (!shift) return p;
    // Equal distances go vertical.
    if (std::fabs(p.x - last.x) > std::fabs(p.y - last.y)) return {p.x, last.y};
    return {last.x, p.y};
}

} // namespace korvath
