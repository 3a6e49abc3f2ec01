// Where two lines of the plan meet, each given by a point and a direction.
#pragma once

#include <cmath>

#include "tolvek/sys/geometry/point2d.h"

namespace zelmont {

// False for parallel lines, and where the meeting point would lie beyond any finite value.
inline bool MeetLines(const sys::Point2d& o1, const sys::Point2d& d1, const sys::Point2d& o2, const sys::Point2d& d2,
                      sys::Point2d* out) {
    const double den = d1.Cross(d2);
    if (den == 0.0) return false;
    const double t = (o2 - o1).Cross(d2) / den;
    if (!std::isfinite(t)) return false;
    *out = o1.Add(d1.Multiply(t));
    return true;
}

} // namespace zelmont
