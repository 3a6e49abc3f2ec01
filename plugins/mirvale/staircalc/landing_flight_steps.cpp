#include "plugins/mirvale/staircalc/landing_flight_steps.h"

#include <cmath>

#include "plugins/mirvale/staircalc/flight_face.h"
#include "plugins/mirvale/staircalc/mirvale_data_at.h"
#include "tolvek/sys/draw/world_draw.h"

namespace mirvale {

LandingFlightSteps LandingFlightStepsOf(const MirvaleData_AT& f, double first) {
    LandingFlightSteps s;
    s.n = f.stepCount;
    s.bs = static_cast<float>(f.length / f.stepCount);
    s.hs = static_cast<float>(f.height) / static_cast<float>(f.stepCount + 1);
    const double alpha = std::atan(double(s.hs) / double(s.bs));
    s.sinA = std::sin(alpha);
    s.cosA = std::cos(alpha);
    s.first = first;
    s.waist = f.thickness / s.cosA;
    return s;
}

void DrawLandingFlightSteps(sys::WorldDraw* draw, const LandingFlightSteps& s, double W, bool mirrored) {
    for (int i = 0; i < s.n; ++i) {
        DrawFlightFace(draw, 1, {0, -1, 0},
                       {{0, s.Y(i), s.Z(i)}, {W, s.Y(i), s.Z(i)}, {W, s.Y(i), s.Z(i + 1)}, {0, s.Y(i), s.Z(i + 1)}},
                       mirrored);
        DrawFlightFace(
            draw, 0, {0, 0, 1},
            {{0, s.Y(i), s.Z(i + 1)}, {W, s.Y(i), s.Z(i + 1)}, {W, s.Y(i + 1), s.Z(i + 1)}, {0, s.Y(i + 1), s.Z(i + 1)}},
            mirrored);
    }
}

void DrawLandingFlightStepEdges(sys::WorldDraw* draw, const LandingFlightSteps& s, double W) {
    auto line = [&](const sys::Point3d& a, const sys::Point3d& b) { draw->DrawLine3d(a, b); };
    for (int i = 0; i < s.n; ++i) {
        const double y = s.Y(i), y1 = s.Y(i + 1), z = s.Z(i), z1 = s.Z(i + 1);
        line({0, y, z}, {W, y, z});
        line({0, y, z1}, {W, y, z1});
        line({0, y1, z1}, {W, y1, z1});
        line({0, y, z}, {0, y, z1});
        line({0, y, z1}, {0, y1, z1});
        line({W, y, z}, {W, y, z1});
        line({W, y, z1}, {W, y1, z1});
    }
}

} // namespace mirvale
