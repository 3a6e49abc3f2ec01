// What the caps ask of the floor that holds them: its storey height S and its bottom
// elevation B (mm), its seismic grade and its foundation concrete grade, each falling back to
// the project's when the floor is not found (0 for the levels).
#pragma once

#include <cstdint>

namespace haldric {

int FloorStoreyHeight(std::uint64_t floorId);
int FloorBottomElevation(std::uint64_t floorId);
// Floor property 7; the project's (document query 7) without the floor.
int FloorSeismicGrade(std::uint64_t floorId);
// Byte 1 (基础) of floor property 8; the project's (document query 8, index 1) without it.
int FloorFoundationGrade(std::uint64_t floorId);

} // namespace haldric
