/*
 * Takes a flight's step heights and riser from StepHeights and turns riser over tread into the
 * slope's angle, sine and cosine.
 */
#include "plugins/mirvale/staircalc/step_slope.h"

#include <cmath>

#include "plugins/mirvale/staircalc/mirvale_data_at.h"

namespace mirvale {

bool StepSlopeOf(const MirvaleData_AT& f, bool singleRiser, double tread, StepSlope& out) {
    if (f.stepCount <= 0 || !(f.length > 0.0)) return false;
    out.riser = f.StepHeights(&out.z);
    // out.z and out.riser are already overwritten when this refuses.
    if (out.z.size() < 2 || !std::isfinite(out.riser)) return false;
    const double rise = singleRiser ? static_cast<float>(out.riser) : out.riser;
    out.alpha = std::atan(rise / tread);
    out.sinA = std::sin(out.alpha);
    out.cosA = std::cos(out.alpha);
    return true;
}

} // namespace mirvale
