/*
 * Rounds tread and riser to single precision first and takes the slope from them, so steps and
 * waist agree: 2700 by 1500 with 9 steps gives 300 by 150 and a slope of 26.6°.
 */
#include "plugins/mirvale/staircalc/landing_flight_steps.h"

#include <cmath>

#include "plugins/mirvale/staircalc/mirvale_data_at.h"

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

} // namespace mirvale
