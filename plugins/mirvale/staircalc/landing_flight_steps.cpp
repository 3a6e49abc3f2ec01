#include "plugins/mirvale/staircalc/landing_flight_steps.h"

#include <cmath>

#include "plugins/mirvale/staircalc/mirvale_data_at.h"
#include "plugins/mirvale/staircalc/step_solid.h"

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
    DrawStepFaces(draw, W, s.n, [&s](int i) { return s.Y(i); }, [&s](int i) { return s.Z(i); }, mirrored);
}

void DrawLandingFlightStepEdges(sys::WorldDraw* draw, const LandingFlightSteps& s, double W) {
    DrawStepEdges(draw, W, s.n, [&s](int i) { return s.Y(i); }, [&s](int i) { return s.Z(i); });
}

} // namespace mirvale
