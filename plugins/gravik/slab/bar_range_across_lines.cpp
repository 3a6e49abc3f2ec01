/*
 * Turns a set of drawn lines and two picked points into the four corners of a bar range. The lines
 * are crossed with two parallel cross lines, one through each point, which gives two rows of
 * crossings sorted in the same direction. BarMainRun picks a start and an end index on the wider
 * row, and the same two indices are then read from both rows.
 */
#include "plugins/gravik/slab/bar_range_across_lines.h"

#include <algorithm>

#include "plugins/gravik/bars/plan_geometry.h"
#include "plugins/gravik/slab/slab_geometry.h"

namespace gravik {

// With fewer than two points, start and end stay untouched and the indices still come back as 0
// and 1, so a caller must check them against its own row. Five points give indices 1 and 3; with
// three points of equal pieces the first piece is the run.
BarMainRunResult BarMainRun(const std::vector<sys::Point2d>& points, sys::Point2d& start, sys::Point2d& end) {
    const std::size_t n = points.size();
    int s = 0, e = 1;
    double l1 = 0, l2 = 0;
    if (n > 3) {
        s = 1;
        e = static_cast<int>(n) - 2;
        l1 = (points[1] - points[0]).Length();
        l2 = (points[n - 1] - points[n - 2]).Length();
    } else if (n == 3) {
        if ((points[2] - points[1]).Length() > (points[1] - points[0]).Length()) {
            s = 1;
            e = 2;
            l1 = (points[1] - points[0]).Length();
        } else {
            l2 = (points[2] - points[1]).Length();
        }
    }
    if (n >= 2) {
        start = points[s];
        end = points[e];
        OrderRangeEnds(start, end);
    }
    // Adding 0.501 before truncation rounds to whole units: 249.5 becomes 250, 249.4 becomes 249.
    return {s, e, static_cast<std::int32_t>(l1 + 0.501), static_cast<std::int32_t>(l2 + 0.501)};
}

std::array<sys::Point2d, 4> BarRangeAcrossLines(const std::vector<sys::Line2d>& lines, const sys::Point2d& a,
                                                const sys::Point2d& b, double& firstLength, double& lastLength) {
    const sys::Point2d d = (b - a).Normalized();
    sys::Point2d q = d.Perpendicular();
    CanonicalDirection(q);
    const sys::Line2d throughA(a, q), throughB(b, q);
    std::vector<sys::Point2d> rowA, rowB;
    for (const sys::Line2d& line : lines) {
        sys::Point2d p; // (0, 0) where the line runs parallel
        throughA.Intersect(line, p);
        rowA.push_back(p);
        // Reset, or a line parallel to throughB would hand on its crossing with throughA.
        p = sys::Point2d();
        throughB.Intersect(line, p);
        rowB.push_back(p);
    }
    const auto alongQ = [&](const sys::Point2d& x, const sys::Point2d& y) { return x.Dot(q) < y.Dot(q); };
    std::sort(rowA.begin(), rowA.end(), alongQ);
    std::sort(rowB.begin(), rowB.end(), alongQ);
    std::array<sys::Point2d, 4> corners{};
    firstLength = lastLength = 0;
    if (rowA.empty()) return corners;
    const bool aWider = (rowA.back() - rowA.front()).Length() > (rowB.back() - rowB.front()).Length();
    sys::Point2d from, to;
    const BarMainRunResult run = BarMainRun(aWider ? rowA : rowB, from, to);
    const std::size_t s = static_cast<std::size_t>(run.start);
    // One line gives rows of a single point while the run's end index is 1; the clamp makes both
    // corners of a row that point.
    const std::size_t e = std::min(static_cast<std::size_t>(run.end), rowA.size() - 1);
    corners = {rowA[s], rowA[e], rowB[s], rowB[e]};
    firstLength = run.firstLength;
    lastLength = run.lastLength;
    return corners;
}

bool IsSegmentNearHorizontal(const sys::Point2d& a, const sys::Point2d& b) {
    return IsNearHorizontal((b - a).Normalized());
}

} // namespace gravik
