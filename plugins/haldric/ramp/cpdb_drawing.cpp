// The ramp's bars in 3D: each bar of a set a tube along its path, arcs cut into short pieces
// with the level carried along them, and its legs bent down from the top layer and up from
// the bottom one. Ties and chairs only set their colour; they have no body to draw.
#include <cmath>
#include <cstddef>
#include <vector>

#include "plugins/haldric/ramp/cpdb_gang_jin.h"
#include "plugins/haldric/ramp/cpdb_la_gou.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/bulge_polyline.h"

namespace haldric {

namespace {

constexpr double kTubeRadius = 4.0;
constexpr double kTubeBend = 8.0;
constexpr int kTubeSegments = 10;

// The bar's path in 3D with its legs: the first vertex lowered by the start leg, every
// vertex with the inner points of its arc edge, the last vertex lowered by the end leg.
std::vector<sys::Point3d> TubePoints(const std::vector<RampVertex>& bar, int startLeg, int endLeg) {
    std::vector<sys::Point3d> points;
    if (bar.empty()) return points;
    auto at = [](const RampVertex& v, double dz) {
        return sys::Point3d(v.vertex.point.x, v.vertex.point.y, static_cast<double>(v.z) - dz);
    };
    points.push_back(at(bar.front(), startLeg));
    for (std::size_t i = 0; i < bar.size(); ++i) {
        const RampVertex& a = bar[i];
        points.push_back(at(a, 0.0));
        if (i + 1 == bar.size() || std::fabs(a.vertex.bulge) <= 0.001) continue;
        const RampVertex& b = bar[i + 1];
        const sys::PolyVertex edge[2] = {a.vertex, sys::PolyVertex(b.vertex.point, 0.0f)};
        std::vector<sys::Point2d> flat;
        sys::TessellateBulgePolyline(edge, 2, false, flat);
        for (std::size_t k = 1; k + 1 < flat.size(); ++k) {
            const double t = static_cast<double>(k) / static_cast<double>(flat.size() - 1);
            points.emplace_back(flat[k].x, flat[k].y, a.z + (static_cast<double>(b.z) - a.z) * t);
        }
    }
    points.push_back(at(bar.back(), endLeg));
    return points;
}

} // namespace

void CPDB_GangJin::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    if (colorMode == 2)
        draw->SetColor(255, 0, 0);
    else
        draw->SetColor(0, 255, 255);
    for (const std::vector<RampVertex>& bar : bars) {
        const std::vector<sys::Point3d> points = TubePoints(bar, startLeg, endLeg);
        if (points.empty()) continue;
        draw->DrawTube(kTubeRadius, kTubeBend, points.data(), static_cast<int>(points.size()), kTubeSegments, false);
    }
}

void CPDB_LaGou::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    if (colorMode == 2)
        draw->SetColor(255, 0, 0);
    else
        draw->SetColor(128, 201, 129);
}

} // namespace haldric
