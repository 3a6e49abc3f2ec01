// The byte a footing or pile cap keeps for its lock and its own concrete grade: bit 0 locked,
// bits 1-7 the grade (0: the floor's foundation grade).
#pragma once

#include <cstdint>
#include <string_view>

namespace sys {
struct PatternFill;
struct Point2d;
class WorldDraw;
} // namespace sys

namespace korvath {

// The member's own grade, or its floor's foundation grade where it has none.
int LockAndGradeConcreteGrade(std::uint8_t lockAndGrade, std::uint64_t floorId);

// The 砼强度 row's text taken into the byte: one beginning with 默 puts the member back on its
// floor's grade; any other gives the whole part of the number after its first character
// ("C30" 30, "C" or "Cx" 0, the floor's), the lock bit kept. A grade the seven bits cannot
// hold (below 0, above 127) would come back as another grade, or flip the lock: it is refused
// on the prompt line and false is returned, the byte unchanged.
bool TakeGradeText(std::wstring_view text, std::uint8_t* lockAndGrade);

// Sets or clears the lock bit, the grade kept; an unlocked member's lock hatch is dropped.
void SetLockBit(std::uint8_t* lockAndGrade, bool locked, sys::PatternFill* lockHatch);

// A locked member's hatch over its plan outline of `count` corners (pattern 2 at 50 mm),
// built on the first drawing and drawn from then on.
void DrawLockHatch(sys::WorldDraw* draw, sys::PatternFill& lockHatch, const sys::Point2d* corners, int count);

} // namespace korvath
