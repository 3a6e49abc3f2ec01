#include "plugins/pellimor/column/column_bar_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "plugins/pellimor/column/bar_stagger.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"

namespace pellimor {

void LayoutPolygonBars(CZhuGouJian& column, bool firstHighStub) {
    AssignBarStubsAlongOutline(column, firstHighStub ? 1 : 0);
}

void LayoutRoundBars(CZhuGouJian& column, bool firstHighStub) {
    ArrangeCircularBarDots(column, firstHighStub ? 1 : 0);
}

void ArrangeCircularBarDots(CZhuGouJian& column, int start) {
    if (!column.IsCircularColumn()) return;
    std::vector<DianJin_Base>& bars = column.sectionBarDots;
    const BianKuang_Base& outline = column.sectionOutlines.front();
    const sys::Point2d& a = outline.Vertex(0).vertex.point;
    const sys::Point2d& b = outline.Vertex(1).vertex.point;
    const sys::Point2d centre((a.x + b.x) / 2, (a.y + b.y) / 2);
    // Only the dots of the ring take part: a dot three radii or more from the centre belongs
    // to something else drawn beside the section and keeps its place and stub.
    const double r = std::fabs(b.y - a.y) / 2 - 40;
    std::vector<std::size_t> ring;
    for (std::size_t i = 0; i < bars.size(); ++i)
        if (bars[i].Position().Subtract(centre).Length() < 3 * r) ring.push_back(i);
    if (ring.size() < 2) return;

    // The walk starts just short of the bottom of the section and goes counter-clockwise, in
    // the section's own axes, so a turned or mirrored column keeps the stubs of its detail.
    constexpr double kBelowBottom = -(std::numbers::pi / 2 + 0.01);
    std::vector<std::pair<double, sys::Point2d>> walk;
    walk.reserve(ring.size());
    for (const std::size_t i : ring) {
        const sys::Point2d p = bars[i].Position();
        double angle = std::atan2(p.y - centre.y, p.x - centre.x);
        if (angle < kBelowBottom) angle += 2 * std::numbers::pi;
        walk.emplace_back(angle, p);
    }
    std::stable_sort(walk.begin(), walk.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    // The dots keep their places in the list and their bar types; only the positions move.
    for (std::size_t k = 0; k < ring.size(); ++k) {
        DianJin_Base& dot = bars[ring[k]];
        dot.SetPosition(walk[k].second);
        dot.SetHighStub((start + static_cast<int>(k)) % 2 != 0);
    }
}

} // namespace pellimor
