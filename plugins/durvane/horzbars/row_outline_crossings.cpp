/*
 * Intersects one row segment with each edge of the closed outlines, drops near-duplicate points
 * and appends the rest to the caller's list.
 */
#include "plugins/durvane/horzbars/row_outline_crossings.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace durvane {

void RowOutlineCrossings(const std::vector<std::vector<sys::PolyVertex>>& outlines, const sys::Point2d& start,
                         const sys::Point2d& end, std::vector<sys::Point2d>& out) {
    const sys::Point2d d = end - start;
    if (d.LengthSquared() == 0.0) return;
    std::vector<sys::Point2d> found;
    for (const std::vector<sys::PolyVertex>& outline : outlines) {
        const std::size_t n = outline.size();
        if (n < 2) continue;
        for (std::size_t i = 0; i < n; ++i) {
            const sys::Point2d& p = outline[i].point;
            const sys::Point2d& q = outline[(i + 1) % n].point;
            const sys::Point2d e = q - p;
            const double denom = d.Cross(e);
            if (std::fabs(denom) < 1e-12) continue; // parallel: no crossing
            const sys::Point2d w = p - start;
            // s runs along the outline edge and t along the row; both may overshoot 0 to 1 by
            // 1e-9, so that rounding does not lose a hit on a vertex.
            const double s = w.Cross(d) / denom;
            const double t = w.Cross(e) / denom;
            if (s < -1e-9 || s > 1.0 + 1e-9 || t < -1e-9 || t > 1.0 + 1e-9) continue;
            const sys::Point2d x = p + e * std::clamp(s, 0.0, 1.0);
            // Points closer than 0.001 are one, also when they come from different outlines that
            // touch.
            const bool seen = std::any_of(found.begin(), found.end(), [&](const sys::Point2d& y) {
                return (x - y).LengthSquared() < 1e-6;
            });
            if (!seen) found.push_back(x);
        }
    }
    // The level pieces read the first and last crossings as the row's ends.
    std::stable_sort(found.begin(), found.end(), [&](const sys::Point2d& a, const sys::Point2d& b) {
        // The projection on d gives the order; points already in out are neither sorted nor
        // compared.
        return (a - start).Dot(d) < (b - start).Dot(d);
    });
    out.insert(out.end(), found.begin(), found.end());
}

} // namespace durvane
