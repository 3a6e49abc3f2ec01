#include "plugins/haldric/pilecap/cap_placement.h"

#include <cmath>

#include "tolvek/sys/geometry/matrix44.h"

namespace haldric {

void TransformFirstEdgePlacement(const sys::Matrix44& m, double half, sys::Point2d& position, double& angle) {
    const sys::Point2d d(std::cos(angle), std::sin(angle));
    const sys::Point2d middle = position + d * half;
    const sys::Point2d m0 = m.TransformPoint2d(middle);
    const sys::Point2d m1 = m.TransformPoint2d(middle + d);
    const sys::Point2d m2 = m.TransformPoint2d(middle + sys::Point2d(-d.y, d.x));
    sys::Point2d e = m1 - m0;
    const sys::Point2d f = m2 - m0;
    // A mirror turns the inside of the first edge to its right: the edge is walked the other
    // way so that the outline itself is never mirrored.
    if (e.x * f.y - e.y * f.x < 0) e = -e;
    angle = std::atan2(e.y, e.x);
    position = m0 - e * half;
}

sys::Point2d CapFrameToPlan(const sys::Point2d& position, double angle, const sys::Point2d& p) {
    const double c = std::cos(angle), s = std::sin(angle);
    return sys::Point2d{p.x * c - p.y * s, p.x * s + p.y * c} + position;
}

sys::Matrix44 CapFramePlacement(const sys::Point2d& position, double angle) {
    return sys::Matrix44::Multiply(sys::Matrix44::Rotation(0, 0, 1, angle),
                                   sys::Matrix44::Translation(position.x, position.y, 0));
}

} // namespace haldric
