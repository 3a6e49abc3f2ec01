// The steps of BT, CT and DT as their drawings and soffits take them: the run shared evenly over
// stepCount treads, the rise over stepCount + 1 risers (single precision, the overrides not
// counted), the first riser at y = first; with the waist depth t / cos α across the slope.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace mirvale {

class MirvaleData_AT;

struct LandingFlightSteps {
    int n = 0;
    float bs = 0, hs = 0;
    double first = 0, waist = 0, sinA = 0, cosA = 0;
    double Y(int i) const { return first + static_cast<float>(i) * bs; }
    double Z(int i) const { return static_cast<float>(i) * hs; }
};

// For a flight with geometry (stepCount > 0).
LandingFlightSteps LandingFlightStepsOf(const MirvaleData_AT& flight, double first);

} // namespace mirvale
