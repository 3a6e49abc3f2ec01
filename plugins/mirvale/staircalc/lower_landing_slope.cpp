/*
 * Checks before it divides: stepCount must be positive for the tread, and a positive riser keeps
 * sinA from zero for e2, which is 180 at t = 120 and 30°.
 */
#include "plugins/mirvale/staircalc/lower_landing_slope.h"

#include "plugins/mirvale/staircalc/mirvale_data_at.h"

namespace mirvale {

bool LowerLandingSlopeOf(const MirvaleData_AT& f, LowerLandingSlope& g) {
    if (f.stepCount <= 0) return false;
    g.s = static_cast<float>(f.length) / static_cast<float>(f.stepCount);
    if (!StepSlopeOf(f, false, g.s, g) || !(g.riser > 0.0)) return false;
    const double t = f.thickness;
    g.dv = t / g.cosA;
    g.c = 15.0 / g.cosA;
    g.e2 = (t - 30.0) / g.sinA;
    g.u = {g.cosA, g.sinA};
    return true;
}

} // namespace mirvale
