// What the bar layouts of BTb and DTb, the family's flights that start on a lower landing,
// start from: the heights of StepHeights and its rise r, the tread s of single precision, the
// slope θ = atan(r / s) and its direction u; the waist depth dv = t / cos θ and the 15 mm cover
// plumb c; e2 = (t − 30) / sin θ, the run along the slope over which the bars of the lower
// kink cross.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace mirvale {

class MirvaleData_AT;

struct LowerLandingSlope {
    std::vector<double> heights;
    double r = 0;
    float s = 0;
    double theta = 0, sinT = 0, cosT = 0, dv = 0, c = 0, e2 = 0;
    sys::Point2d u;
};

// For a flight with geometry (stepCount > 0); false, with nothing to lay, without two heights
// or without a rise.
bool LowerLandingSlopeOf(const MirvaleData_AT& flight, LowerLandingSlope& out);

} // namespace mirvale
