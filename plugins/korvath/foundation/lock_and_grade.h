// The byte a footing or pile cap keeps for its lock and its own concrete grade: bit 0 locked,
// bits 1-7 the grade (0: the floor's foundation grade).
#pragma once

#include <cstdint>

namespace sys {
struct PatternFill;
struct Point2d;
class WorldDraw;
} // namespace sys

namespace korvath {

// The member's own grade, or its floor's foundation grade where it has none.
int LockAndGradeConcreteGrade(std::uint8_t lockAndGrade, std::uint64_t floorId);

// Sets or clears the lock bit, the grade kept; an unlocked member's lock hatch is dropped.
void SetLockBit(std::uint8_t* lockAndGrade, bool locked, sys::PatternFill* lockHatch);

// A locked member's hatch over its plan outline of `count` corners (pattern 2 at 50 mm),
// built on the first drawing and drawn from then on.
void DrawLockHatch(sys::WorldDraw* draw, sys::PatternFill& lockHatch, const sys::Point2d* corners, int count);

} // namespace korvath
