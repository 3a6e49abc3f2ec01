/*
 * Builds the mirror from simple steps, applied in the order they are multiplied: move p1 to the
 * origin, turn the line onto the y axis, negate x, then undo the turn and the move.
 */
#include "plugins/mirvale/common/mirror_across_line.h"

#include <cmath>
#include <numbers>

namespace mirvale {

void MirrorAcrossLine(const sys::Point2d& p1, const sys::Point2d& p2, sys::Matrix44& out) {
    // The line's angle from the y axis: a line along +x gives minus a quarter turn.
    const double a = std::atan2(p2.y - p1.y, p2.x - p1.x) - std::numbers::pi / 2.0;
    sys::Matrix44 m = sys::Matrix44::Translation(-p1.x, -p1.y, 0.0);
    m = sys::Matrix44::Multiply(m, sys::Matrix44::Rotation(0.0, 0.0, 1.0, -a));
    m = sys::Matrix44::Multiply(m, sys::Matrix44::Scaling(-1.0, 1.0, 1.0));
    m = sys::Matrix44::Multiply(m, sys::Matrix44::Rotation(0.0, 0.0, 1.0, a));
    out = sys::Matrix44::Multiply(m, sys::Matrix44::Translation(p1.x, p1.y, 0.0));
}

} // namespace mirvale
