#include "plugins/pellimor/caps/cap_grid_rows.h"

#include <cmath>
#include <cstddef>

#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/polygon.h"

namespace pellimor {

CapRowLayout LayOutRowPositions(const std::vector<sys::PolyVertex>& outline,
                                const sys::Point2d& centre, const sys::Point2d& d, int spacing,
                                int edgeCover, int roundingDigit) {
    CapRowLayout layout;
    for (const sys::PolyVertex& v : outline) {
        const double t = v.point.Subtract(centre).Dot(d);
        if (t > layout.tmax) layout.tmax = t;
        if (t < layout.tmin) layout.tmin = t;
    }
    if (outline.empty() || spacing <= 0) return layout;
    const double farEnd = layout.tmax - edgeCover;
    double last = 0;
    for (int e = 0;; ++e) {
        const double t = edgeCover + layout.tmin + static_cast<double>(spacing) * e;
        if (!(t < farEnd)) break;
        layout.rows.push_back(centre.Add(d.Multiply(t)));
        last = std::trunc(t);
    }
    const double share = std::trunc(static_cast<double>(spacing) * roundingDigit * 0.1);
    if (farEnd - last > share) layout.rows.push_back(centre.Add(d.Multiply(farEnd)));
    return layout;
}

std::vector<bool> AttachedOuterEdges(const std::vector<sys::PolyVertex>& outer,
                                     const std::vector<sys::PolyVertex>& columnOutline) {
    std::vector<sys::Point2d> polygon;
    polygon.reserve(outer.size());
    for (const sys::PolyVertex& v : outer) polygon.push_back(v.point);
    const auto inside = [&](const sys::Point2d& p) { return sys::PointInPolygon2d(polygon, p) != 0; };
    static constexpr sys::Point2d kProbes[] = {{0, 0}, {-2, -2}, {2, -2}, {2, 2}, {-2, 2}};

    const std::size_t n = outer.size(), m = columnOutline.size();
    std::vector<bool> attached(n, false);
    for (std::size_t j = 0; j < n; ++j) {
        const sys::Line2d edge = sys::Line2d::Through(outer[j].point, outer[(j + 1) % n].point);
        for (std::size_t k = 0; k < m && !attached[j]; ++k) {
            const sys::Line2d side =
                sys::Line2d::Through(columnOutline[k].point, columnOutline[(k + 1) % m].point);
            sys::Point2d x;
            if (edge.Intersect(side, x) == 0) continue;
            for (const sys::Point2d& probe : kProbes)
                if (inside(x.Add(probe))) {
                    attached[j] = true;
                    break;
                }
        }
    }
    return attached;
}

} // namespace pellimor
