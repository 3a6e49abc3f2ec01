// What the module asks of a floor of the open project: its name, storey height and bottom
// elevation, its seismic grade and its concrete grades by member family, and the project's
// values that stand in when the floor is gone.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/sys/plugin/floor_grades.h"

namespace sys {
class HandledObject;
}

namespace durvane {

// Member families: indexes of the seven-byte concrete-grade tables.
enum MemberFamily : int {
    kFamilyFoundation = 1,
    kFamilyColumn = 2,
    kFamilyWall = 3,
    kFamilyBeam = 4,
    kFamilySlab = 5,
    kFamilyOther = 6,
};

// The floor object of the open database, or null when the id names no floor.
sys::HandledObject* FindFloor(std::uint64_t floorId);

// Writes the floor's name, storey height and bottom elevation (mm) into the outputs given
// (each may be null); false, writing nothing, when the id names no floor.
bool GetFloorInfo(std::uint64_t floorId, std::wstring* name, int* storeyHeight, int* bottomElevation);

// The floor's seismic grade (its own, else the project's); the project's (document query 7)
// when the floor is gone.
int FloorSeismicGrade(std::uint64_t floorId);
// The floor's concrete grade of a member family; the project's (document query 8) when the
// floor is gone.
int FloorConcreteGrade(std::uint64_t floorId, int family);
// The project's seismic grade (query 7) and concrete grade of a family (query 8).
using sys::ProjectConcreteGrade;
using sys::ProjectSeismicGrade;

} // namespace durvane
