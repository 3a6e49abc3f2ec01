// The floor boundaries of the current building that elevation lists offer.
#pragma once

#include <vector>

namespace pellimor {

// Bottom first, in mm: each floor's bottom elevation, then the top of the last floor (its
// bottom plus its storey height). The floors are walked down and then up from the current
// floor; a handle that names no floor stops the walk and leaves the entries from there 0.
// Empty without a current floor.
std::vector<int> GetFloorElevations();

} // namespace pellimor
