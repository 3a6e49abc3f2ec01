/*
 * Finds where a segment meets an outline by solving for the position along both lines and keeping
 * positions from 0 to 1. Results follow the outline's edges, not the distance from the segment's
 * start.
 */
#include "plugins/pellimor/geometry/segment_outline_crossings.h"

#include <cmath>

namespace pellimor {

namespace {

bool SegmentOutlineCrossingOf(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c,
                              const sys::Point2d& d, sys::Point2d& out) {
    const sys::Point2d r = b - a, s = d - c;
    const double denom = r.x * s.y - r.y * s.x;
    // A zero-length edge from a repeated vertex also ends here, before the divisions.
    if (std::abs(denom) < 1e-12) return false;
    const sys::Point2d ac = c - a;
    // For (0,0)-(10,0) and (4,-2)-(4,2), denom is 40, t = 16 / 40 = 0.4 and u = 20 / 40 = 0.5, so
    // the crossing is (4,0).
    const double t = (ac.x * s.y - ac.y * s.x) / denom;
    const double u = (ac.x * r.y - ac.y * r.x) / denom;
    if (t < 0 || t > 1 || u < 0 || u > 1) return false;
    out = a + r * t;
    return true;
}

} // namespace

std::vector<SegmentOutlineCrossing> CrossSegmentWithOutline(const sys::Point2d& from, const sys::Point2d& to,
                                                            const std::vector<sys::PolyVertex>& outline) {
    std::vector<SegmentOutlineCrossing> crossings;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        sys::Point2d x;
        if (SegmentOutlineCrossingOf(from, to, outline[i].point, outline[(i + 1) % n].point, x))
            crossings.push_back({x, i});
    }
    return crossings;
}

} // namespace pellimor
