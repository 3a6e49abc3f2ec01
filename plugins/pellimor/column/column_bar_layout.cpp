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
    if (!column.IsCircularColumn()) return;
    std::vector<DianJin_Base>& bars = column.sectionBarDots;
    if (bars.empty()) return;
    const BianKuang_Base& outline = column.sectionOutlines.front();
    const sys::Point2d& a = outline.Vertex(0).vertex.point;
    const sys::Point2d& b = outline.Vertex(1).vertex.point;
    const sys::Point2d middle((a.x + b.x) / 2, (a.y + b.y) / 2);
    const sys::Point2d centre = LocalToWorld(column, middle);
    // Only the dots of the ring take part: a dot three radii or more from the centre belongs
    // to something else drawn beside the section and keeps its place and stub.
    const double r = std::fabs(b.y - a.y) / 2 - 40;
    std::vector<std::size_t> ring;
    for (std::size_t i = 0; i < bars.size(); ++i)
        if (bars[i].Position().Subtract(middle).Length() < 3 * r) ring.push_back(i);
    if (ring.empty()) return;

    std::vector<sys::Point2d> at;
    at.reserve(ring.size());
    for (const std::size_t i : ring)
        at.push_back(LocalToWorld(column, bars[i].Position()));
    std::size_t first = 0;
    for (std::size_t i = 1; i < at.size(); ++i) {
        const bool lower = std::fabs(at[i].y - at[first].y) >= 0.001 ? at[i].y < at[first].y
                                                                      : at[first].x - at[i].x > 0.001;
        if (lower) first = i;
    }
    const auto angle = [&](const sys::Point2d& p) { return std::atan2(p.y - centre.y, p.x - centre.x); };
    const double start = angle(at[first]);
    constexpr double kTurn = 2 * std::numbers::pi;
    std::vector<std::pair<double, std::size_t>> walk;
    walk.reserve(ring.size());
    for (std::size_t i = 0; i < at.size(); ++i) {
        double key = i == first ? -1.0 : std::fmod(angle(at[i]) - start + kTurn, kTurn);
        if (!std::isfinite(key)) key = kTurn;  // a bar at no number goes last
        walk.emplace_back(key, ring[i]);
    }
    std::stable_sort(walk.begin(), walk.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<DianJin_Base> ordered;
    ordered.reserve(walk.size());
    for (std::size_t k = 0; k < walk.size(); ++k) {
        ordered.push_back(bars[walk[k].second]);
        ordered.back().SetHighStub((k % 2 == 0) == firstHighStub);
    }
    for (std::size_t k = 0; k < ring.size(); ++k)
        bars[ring[k]] = std::move(ordered[k]);
}

} // namespace pellimor
