/*
 * Works out plain point lists for a flight's section drawing: evenly spread bar dots, and figures
 * put into one fixed point order.
 */
#include "plugins/mirvale/staircalc/section_sketch.h"

#include <algorithm>

namespace mirvale {

std::vector<sys::Point2d> SectionBarDots(int width, int thickness, int spacing) {
    std::vector<sys::Point2d> dots;
    if (spacing <= 0 || width <= 100) return dots;
    // The extra bay keeps the step below the spacing asked for: width 1000 at spacing 200 gives k
    // = 900 / 200 + 1 = 5, so a step of 180 and six dots per row.
    const int k = (width - 100) / spacing + 1;
    const double step = static_cast<double>(width - 100) / k;
    for (int i = 0; i <= k; ++i) {
        dots.push_back({50 + i * step, thickness - 15.0});
        dots.push_back({50 + i * step, 15.0});
    }
    return dots;
}

std::vector<sys::Point2d> StoredFigure(std::vector<sys::Point2d> points, bool leftOfSegment) {
    if (points.size() == 2) {
        if (leftOfSegment) std::swap(points[0], points[1]);
        return points;
    }
    if (points.size() > 2) {
        double area = 0.0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const sys::Point2d& a = points[i];
            const sys::Point2d& b = points[(i + 1) % points.size()];
            area += a.x * b.y - b.x * a.y;
        }
        if (!(area > 0.0)) std::reverse(points.begin(), points.end());
    }
    return points;
}

} // namespace mirvale
