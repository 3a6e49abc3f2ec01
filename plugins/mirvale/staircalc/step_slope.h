// The stepped part of an a/b family flight as its solids, its section outline and its bar layout
// take it: the heights of StepHeights (z[i] the top of tread i), the riser StepHeights answers,
// and the slope α = atan(riser / tread), the riser taken in single precision where a drawing asks
// for it.
#pragma once

#include <vector>

namespace mirvale {

class MirvaleData_AT;

struct StepSlope {
    std::vector<double> z;
    double riser = 0, alpha = 0, sinA = 0, cosA = 0;
};

// False without treads (no step, no run or fewer than two heights) or with a riser that is not
// finite.
bool StepSlopeOf(const MirvaleData_AT& flight, bool singleRiser, double tread, StepSlope& out);

} // namespace mirvale
