/*
 * Lays parallel rows across an outline and cuts them into the pieces that lie inside it.
 * LayOutRowPositions gives one point per row, and CutRowsByOutline runs a line through each point
 * and pairs up its crossings with the outline. AttachedOuterEdges supplies the flag per edge that
 * CutRowsByOutline stores in the z of each crossing, so both must be given the same outer outline
 * with the same vertex order.
 */
#include "plugins/pellimor/caps/cap_grid_rows.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "plugins/pellimor/common/member_properties.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/segment2d.h"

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
    // The extremes are already measured here, so the caller gets them even when no rows are laid.
    if (outline.empty() || spacing <= 0) return layout;
    const double farEnd = layout.tmax - edgeCover;
    double last = 0;
    // With tmin -500, tmax 500, cover 50 and spacing 200 the rows fall at -450, -250, -50, 150 and
    // 350; the next, 550, is past the far end at 450.
    for (int e = 0;; ++e) {
        const double t = edgeCover + layout.tmin + static_cast<double>(spacing) * e;
        if (!(t < farEnd)) break;
        layout.rows.push_back(centre.Add(d.Multiply(t)));
        last = std::trunc(t);
    }
    // In that example 100 is left over. A digit of 5 makes the share 100 and adds nothing, while a
    // digit of 4 makes it 80 and adds a row at 450.
    const double share = std::trunc(static_cast<double>(spacing) * roundingDigit * 0.1);
    if (farEnd - last > share) layout.rows.push_back(centre.Add(d.Multiply(farEnd)));
    return layout;
}

std::vector<bool> AttachedOuterEdges(const std::vector<sys::PolyVertex>& outer,
                                     const std::vector<sys::PolyVertex>& columnOutline) {
    const auto inside = [&](const sys::Point2d& p) { return OutlineHolds(outer, p); };
    // The crossing itself and four points 2 mm off it in x and y, so that a crossing on the
    // boundary still counts when rounding puts it just outside.
    static constexpr sys::Point2d kProbes[] = {{0, 0}, {-2, -2}, {2, -2}, {2, 2}, {-2, 2}};

    const std::size_t n = outer.size(), m = columnOutline.size();
    std::vector<bool> attached(n, false);
    for (std::size_t j = 0; j < n; ++j) {
        const sys::Line2d edge = sys::Line2d::Through(outer[j].point, outer[(j + 1) % n].point);
        for (std::size_t k = 0; k < m && !attached[j]; ++k) {
            const sys::Line2d side =
                sys::Line2d::Through(columnOutline[k].point, columnOutline[(k + 1) % m].point);
            sys::Point2d x;
            // Parallel lines have no crossing and say nothing about this edge.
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

std::vector<sys::Point3d> CutRowsByOutline(double a, double b, const sys::Point2d& d,
                                           const std::vector<sys::Point2d>& rows,
                                           const std::vector<sys::PolyVertex>& outer,
                                           const std::vector<bool>& attached) {
    std::vector<sys::Point3d> pieces;
    // The line must stick out of the outline on both sides or crossings would be lost; a = -500
    // and b = 700 give 1200 each way from the row's point.
    const double reach = std::fabs(a) + std::fabs(b);
    const std::size_t n = outer.size();
    for (const sys::Point2d& r : rows) {
        const sys::Segment2d line(r.Subtract(d.Multiply(reach)), r.Add(d.Multiply(reach)));
        std::vector<sys::Point3d> hits;
        for (std::size_t j = 0; j < n; ++j) {
            sys::Point2d x;
            if (line.Intersect(sys::Segment2d(outer[j].point, outer[(j + 1) % n].point), x) == 0) continue;
            // An edge for which attached has no entry counts as free.
            hits.emplace_back(x.x, x.y, j < attached.size() && attached[j] ? 0.0 : 1.0);
        }
        std::stable_sort(hits.begin(), hits.end(), [&](const sys::Point3d& p, const sys::Point3d& q) {
            return p.x * d.x + p.y * d.y < q.x * d.x + q.y * d.y;
        });
        // Sorted along d, the crossings alternate between entering and leaving, so a row over a
        // notch with four crossings gives two pieces. An odd count would shift the pairs and turn
        // gaps into bars.
        if (hits.size() % 2 == 0) pieces.insert(pieces.end(), hits.begin(), hits.end());
    }
    return pieces;
}

} // namespace pellimor
