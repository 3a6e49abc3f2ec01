// CT in 3D: the steps, then the landing at the top of the rise; the soffit turns at the kink
// under the landing. Its two sides are wound the other way round from BT's, their normals
// pointing into the solid, as the formwork collector of this type expects them.
#include <cmath>
#include <vector>

#include "plugins/mirvale/staircalc/flight_face.h"
#include "plugins/mirvale/staircalc/landing_edges.h"
#include "plugins/mirvale/staircalc/landing_flight_steps.h"
#include "plugins/mirvale/staircalc/mirvale_data_ct.h"
#include "plugins/mirvale/staircalc/step_solid.h"
#include "tolvek/sys/draw/world_draw.h"

namespace mirvale {

using sys::Point3d;

void MirvaleData_CT::DrawSolid(sys::WorldDraw* draw, int w, bool mirrored) const {
    if (draw == nullptr || !HasGeometry()) return;
    const LandingFlightSteps s = LandingFlightStepsOf(*this, 0);
    const double W = w, L = length, H = height, t = thickness, E = length + upperLandingLength;
    DrawStepFaces(draw, W, s, mirrored);
    DrawFlightFace(draw, 1, {0, -1, 0}, {{0, L, H}, {0, L, H - s.hs}, {W, L, H - s.hs}, {W, L, H}}, mirrored);
    DrawFlightFace(draw, 0, {0, 0, 1}, {{0, E, H}, {0, L, H}, {W, L, H}, {W, E, H}}, mirrored);
    DrawFlightFace(draw, 1, {0, 1, 0}, {{0, E, H - t}, {0, E, H}, {W, E, H}, {W, E, H - t}}, mirrored);
    DrawFlightFace(draw, 1, {0, -1, 0}, {{0, 0, 0}, {0, 0, -s.waist}, {W, 0, -s.waist}, {W, 0, 0}}, mirrored);
    const auto K = SoffitKink();
    if (!K) return;
    DrawFlightFace(draw, 2, {0, s.sinA, -s.cosA}, {{0, K->x, K->y}, {W, K->x, K->y}, {W, 0, -s.waist}, {0, 0, -s.waist}},
         mirrored);
    DrawFlightFace(draw, 2, {0, 0, -1}, {{W, K->x, K->y}, {0, K->x, K->y}, {0, E, H - t}, {W, E, H - t}}, mirrored);
    std::vector<sys::Point2d> side{{L, H}, {E, H}, {E, H - t}, *K, {0, -s.waist}};
    for (int j = 0; j <= s.n; ++j) {
        side.push_back({s.Y(j), s.Z(j)});
        side.push_back({s.Y(j), s.Z(j + 1)});
    }
    DrawFlightSides(draw, side, W, 0, -1, mirrored);
}

void MirvaleData_CT::DrawEdges(sys::WorldDraw* draw, int w) const {
    if (draw == nullptr || !HasGeometry()) return;
    const LandingFlightSteps s = LandingFlightStepsOf(*this, 0);
    const double W = w, L = length, H = height, t = thickness, E = length + upperLandingLength;
    DrawStepEdges(draw, W, s);
    auto line = [&](const Point3d& a, const Point3d& b) { draw->DrawLine3d(a, b); };
    DrawUpperLandingEdges(draw, W, L, E, H, H - s.hs, t);
    line({0, 0, 0}, {0, 0, -s.waist});
    line({W, 0, 0}, {W, 0, -s.waist});
    line({0, 0, -s.waist}, {W, 0, -s.waist});
    if (const auto K = SoffitKink()) {
        line({0, 0, -s.waist}, {0, K->x, K->y});
        line({0, E, H - t}, {0, K->x, K->y});
        line({W, 0, -s.waist}, {W, K->x, K->y});
        line({W, E, H - t}, {W, K->x, K->y});
    }
}

} // namespace mirvale
