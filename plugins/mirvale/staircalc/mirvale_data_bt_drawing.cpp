// BT in 3D: the landing slab, then the steps; the soffit turns at the kink where the landing's
// underside meets the waist's.
#include <cmath>
#include <vector>

#include "plugins/mirvale/staircalc/flight_face.h"
#include "plugins/mirvale/staircalc/landing_edges.h"
#include "plugins/mirvale/staircalc/landing_flight_steps.h"
#include "plugins/mirvale/staircalc/mirvale_data_bt.h"
#include "plugins/mirvale/staircalc/step_solid.h"
#include "tolvek/sys/draw/world_draw.h"

namespace mirvale {

using sys::Point3d;

void MirvaleData_BT::DrawSolid(sys::WorldDraw* draw, int w, bool mirrored) const {
    if (draw == nullptr || !HasGeometry()) return;
    const LandingFlightSteps s = LandingFlightStepsOf(*this, lowerLandingLength);
    const double W = w, l = s.first, t = thickness;
    // z0 is taken from the height and zs from the steps. The end face and the soffit share an edge
    // as long as height is n + 1 risers of hs: 1650 with ten steps and risers of 150 puts both at
    // 1500 less the waist.
    const double y0 = s.Y(s.n), z0 = height - double(s.hs), zs = s.Z(s.n) - s.waist;
    DrawStepFaces(draw, W, s, mirrored);
    // In the faces below the corners run counter-clockwise as seen from the side the normal points
    // to, and the number before the normal is 0 for a top, 1 for an upright end and 2 for the
    // underside.
    DrawFlightFace(draw, 0, {0, 0, 1}, {{0, l, 0}, {0, 0, 0}, {W, 0, 0}, {W, l, 0}}, mirrored);
    DrawFlightFace(draw, 1, {0, -1, 0}, {{0, 0, 0}, {0, 0, -t}, {W, 0, -t}, {W, 0, 0}}, mirrored);
    DrawFlightFace(draw, 1, {0, 1, 0}, {{0, y0, z0}, {W, y0, z0}, {W, y0, z0 - s.waist}, {0, y0, z0 - s.waist}}, mirrored);
    const auto K = SoffitKink();
    // Without a kink the flight keeps its steps, landing top and ends but gets no underside and no
    // sides, since both are built on K.
    if (!K) return;
    DrawFlightFace(draw, 2, {0, 0, -1}, {{0, K->x, K->y}, {W, K->x, K->y}, {W, 0, K->y}, {0, 0, K->y}}, mirrored);
    DrawFlightFace(draw, 2, {0, s.sinA, -s.cosA}, {{W, K->x, K->y}, {0, K->x, K->y}, {0, y0, zs}, {W, y0, zs}}, mirrored);
    std::vector<sys::Point2d> side{{l, 0}, {0, 0}, {0, -t}, *K, {y0, zs}};
    for (int j = 0; j < s.n; ++j) {
        side.push_back({s.Y(s.n - j), s.Z(s.n - j)});
        side.push_back({s.Y(s.n - j - 1), s.Z(s.n - j)});
    }
    DrawFlightSides(draw, side, W, 0, 1, mirrored);
}

void MirvaleData_BT::DrawEdges(sys::WorldDraw* draw, int w) const {
    if (draw == nullptr || !HasGeometry()) return;
    const LandingFlightSteps s = LandingFlightStepsOf(*this, lowerLandingLength);
    const double W = w, l = s.first, t = thickness;
    DrawStepEdges(draw, W, s);
    auto line = [&](const Point3d& a, const Point3d& b) { draw->DrawLine3d(a, b); };
    DrawLowerLandingEdges(draw, W, l, t);
    const double y0 = s.Y(s.n), top = s.Z(s.n), low = top - s.waist;
    line({0, y0, top}, {0, y0, low});
    line({W, y0, top}, {W, y0, low});
    line({0, y0, low}, {W, y0, low});
    // On each side the underside runs in two straight stretches that meet at the kink; without one
    // they are left out and the other edges stay.
    if (const auto K = SoffitKink()) {
        line({0, 0, -t}, {0, K->x, K->y});
        line({0, y0, low}, {0, K->x, K->y});
        line({W, 0, -t}, {W, K->x, K->y});
        line({W, y0, low}, {W, K->x, K->y});
    }
}

} // namespace mirvale
