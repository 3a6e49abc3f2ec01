// What the bar layouts of BTb and DTb, the family's flights that start on a lower landing,
// start from: the stepped part's heights and slope θ over the tread s of single precision, with
// its direction u; the waist depth dv = t / cos θ and the 15 mm cover plumb c;
// e2 = (t − 30) / sin θ, the run along the slope over which the bars of the lower kink cross.
#pragma once

#include "plugins/mirvale/staircalc/step_slope.h"
#include "tolvek/sys/geometry/point2d.h"

namespace mirvale {

class MirvaleData_AT;

struct LowerLandingSlope : StepSlope {
    float s = 0;
    double dv = 0, c = 0, e2 = 0;
    sys::Point2d u;
};

// For a flight with geometry; false, with nothing to lay, without two heights or without a
// rise.
bool LowerLandingSlopeOf(const MirvaleData_AT& flight, LowerLandingSlope& out);

} // namespace mirvale
