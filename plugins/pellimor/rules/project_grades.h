// The grades of a floor or, for a floor id that names none, of the project: seismic grade
// (floor property 7, document query 7) and concrete grade by member family (floor property 8,
// seven bytes; document query 8).
#pragma once

#include <cstdint>

#include "tolvek/sys/plugin/floor_grades.h"

namespace sys {
class HandledObject;
}

namespace pellimor {

constexpr int kConcreteFamilyColumn = 2;
constexpr int kConcreteFamilyWall = 3;
constexpr int kConcreteFamilySlab = 5;

// The floor object of the id; null when the id names no object.
const sys::HandledObject* FindFloor(std::uint64_t floorId);

using sys::ProjectConcreteGrade;
using sys::ProjectSeismicGrade;
// The floor's grades; the project's when the floor is not found.
int FloorSeismicGrade(std::uint64_t floorId);
int FloorConcreteGrade(std::uint64_t floorId, int family);

} // namespace pellimor
