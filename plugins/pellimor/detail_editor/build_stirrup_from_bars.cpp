#include "plugins/pellimor/detail_editor/build_stirrup_from_bars.h"

#include <algorithm>
#include <cmath>

#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"

namespace pellimor {

std::unique_ptr<GuJin_TuY> BuildStirrupFromBars(const sys::RebarAltDenseSpacingSpec& notation,
                                                const std::vector<DianJin_TuY*>& dots) {
    if (dots.size() < 2)
        return nullptr;
    std::vector<sys::PolyVertex> path;
    if (dots.size() == 2) {
        path = {sys::PolyVertex(dots[0]->Position()), sys::PolyVertex(dots[1]->Position())};
    } else {
        std::vector<sys::Point2d> points;
        for (const DianJin_TuY* d : dots)
            points.push_back(d->Position());
        // Positions less than 2 apart in x go by y, so the order is not strict across a
        // chain of near columns; std::sort may then run off the list, a stable sort may not.
        std::stable_sort(points.begin(), points.end(), [](const sys::Point2d& a, const sys::Point2d& b) {
            if (std::abs(a.x - b.x) < 2)
                return a.y < b.y;
            return a.x < b.x;
        });
        std::vector<sys::PolyVertex> hull(points.size() + 1);
        const int count = ConvexHullOfPolyline(points.data(), static_cast<int>(points.size()), hull.data());
        if (count < 0)
            path = {sys::PolyVertex(dots.front()->Position()), sys::PolyVertex(dots.back()->Position())};
        else
            path.assign(hull.begin(), hull.begin() + count + 1);
    }
    for (sys::PolyVertex& v : path)
        v.bulge = 0;
    return std::make_unique<GuJin_TuY>(GuJin_Base(path.data(), static_cast<int>(path.size()), notation, 3, 3, nullptr));
}

} // namespace pellimor
