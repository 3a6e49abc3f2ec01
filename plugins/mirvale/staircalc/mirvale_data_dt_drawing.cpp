// DT in 3D: the lower landing, the steps and the upper landing; the soffit turns at both kinks.
#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/mirvale/staircalc/flight_face.h"
#include "plugins/mirvale/staircalc/landing_edges.h"
#include "plugins/mirvale/staircalc/landing_flight_steps.h"
#include "plugins/mirvale/staircalc/mirvale_data_dt.h"
#include "plugins/mirvale/staircalc/step_solid.h"
#include "tolvek/sys/draw/world_draw.h"

namespace mirvale {

using sys::Point3d;

void MirvaleData_DT::DrawSolid(sys::WorldDraw* draw, int w, bool mirrored) const {
    if (draw == nullptr || !HasGeometry()) return;
    const int n = stepCount;
    const float bs = static_cast<float>(length / n);
    // The height is shared by n + 1 risers, the last of which climbs onto the upper landing: 1650
    // with ten steps gives 150, so the top tread lies at 1500.
    const float hs = static_cast<float>(height) / static_cast<float>(n + 1);
    const double W = w, l1 = lowerLandingLength, H = height, t = thickness;
    const double Y = l1 + length, T = Y + upperLandingLength;
    auto y = [&](int i) { return l1 + static_cast<double>(static_cast<float>(i) * bs); };
    auto z = [&](int i) { return static_cast<double>(static_cast<float>(i) * hs); };
    DrawStepFaces(draw, W, LandingFlightStepsOf(*this, l1), mirrored);
    // That last riser, from H - hs up to H at the landing's edge, is added here on its own.
    DrawFlightFace(draw, 1, {0, -1, 0}, {{0, Y, H}, {0, Y, H - hs}, {W, Y, H - hs}, {W, Y, H}}, mirrored);
    DrawFlightFace(draw, 0, {0, 0, 1}, {{0, T, H}, {0, Y, H}, {W, Y, H}, {W, T, H}}, mirrored);
    DrawFlightFace(draw, 1, {0, 1, 0}, {{0, T, H - t}, {0, T, H}, {W, T, H}, {W, T, H - t}}, mirrored);
    DrawFlightFace(draw, 0, {0, 0, 1}, {{0, l1, 0}, {0, 0, 0}, {W, 0, 0}, {W, l1, 0}}, mirrored);
    DrawFlightFace(draw, 1, {0, -1, 0}, {{0, 0, 0}, {0, 0, -t}, {W, 0, -t}, {W, 0, 0}}, mirrored);
    const auto kinks = SoffitKinks();
    // The steps and the landings' tops and ends are drawn by now; the underside and the sides need
    // both kinks, so without them the solid stays open.
    if (!kinks) return;
    const sys::Point2d K1 = kinks->first, K2 = kinks->second;
    DrawFlightFace(draw, 2, {0, 0, -1}, {{0, K1.x, K1.y}, {W, K1.x, K1.y}, {W, 0, K1.y}, {0, 0, K1.y}}, mirrored);
    // The pitch gives the sloped underside its unit normal, pointing forward and down: risers of
    // 150 on treads of 280 make it about (0, 0.47, -0.88).
    const double alpha = std::atan(double(hs) / double(bs));
    DrawFlightFace(draw, 2, {0, std::sin(alpha), -std::cos(alpha)},
         {{W, K1.x, K1.y}, {0, K1.x, K1.y}, {0, K2.x, K2.y}, {W, K2.x, K2.y}}, mirrored);
    DrawFlightFace(draw, 2, {0, 0, -1}, {{0, T, H - t}, {W, T, H - t}, {W, K2.x, H - t}, {0, K2.x, H - t}}, mirrored);
    // The outline starts at the upper landing and returns by the underside, the opposite way round
    // from BT's, and the call below passes 0, W and -1 where BT passes W, 0 and 1. The order of
    // the points and those arguments have to change together.
    std::vector<sys::Point2d> side{{T, H}, {T, H - t}, {K2.x, H - t}, K1, {0, K1.y}, {0, 0}};
    for (int j = 0; j <= n; ++j) {
        side.push_back({y(j), z(j)});
        side.push_back({y(j), z(j + 1)});
    }
    DrawFlightSides(draw, side, 0, W, -1, mirrored);
}

void MirvaleData_DT::DrawEdges(sys::WorldDraw* draw, int w) const {
    if (draw == nullptr || !HasGeometry()) return;
    const double W = w, l1 = lowerLandingLength, H = height, t = thickness;
    const double Y = l1 + length, T = Y + upperLandingLength;
    const LandingFlightSteps s = LandingFlightStepsOf(*this, l1);
    auto line = [&](const Point3d& a, const Point3d& b) { draw->DrawLine3d(a, b); };
    DrawStepEdges(draw, W, s);
    DrawUpperLandingEdges(draw, W, Y, T, H, H - s.hs, t);
    DrawLowerLandingEdges(draw, W, l1, t);
    if (const auto kinks = SoffitKinks()) {
        // Both sides get the same three stretches: under the lower landing, up the waist, and
        // under the upper landing to its outer end.
        for (const double x : {0.0, W}) {
            const Point3d k1{x, kinks->first.x, kinks->first.y}, k2{x, kinks->second.x, kinks->second.y};
            line({x, 0, -t}, k1);
            line(k1, k2);
            line(k2, {x, T, H - t});
        }
    }
}

} // namespace mirvale
