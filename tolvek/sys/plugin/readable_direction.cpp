/*
 * Both functions share one in-place flip; v.y is compared unscaled, so the limits suit unit
 * vectors.
 */
#include "tolvek/sys/plugin/readable_direction.h"

namespace sys {

namespace {

bool FlipWithin(Point2d& v, double limit) {
    // (-1, 0) flips, (0, 1) stays.
    const bool flip = v.x > 0 ? v.y < -limit : !(v.y > limit);
    if (flip) v = v.Negated();
    return flip;
}

} // namespace

bool FlipToReadable(Point2d& v) { return FlipWithin(v, 0.999); }
bool MakeReadable(Point2d& v) { return FlipWithin(v, 0.9986); }

} // namespace sys
