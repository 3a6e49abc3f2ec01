// The levels and the seismic grade of a floor of the open project: its storey height, at which the floor's top lies
// in floor coordinates, and its top as an absolute elevation. A floor id of 0 is the current
// floor; without an open project or such a floor both are 0.
#pragma once

#include <cstdint>

namespace nostrel {

int FloorElevation(std::uint64_t floorId);    // the storey height (floor query 2)
int FloorTopElevation(std::uint64_t floorId); // the floor's base elevation plus its storey height
int FloorSeismicGrade(std::uint64_t floorId); // the project's where the floor has none

} // namespace nostrel
