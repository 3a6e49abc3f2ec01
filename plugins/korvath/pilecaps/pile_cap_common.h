// What the three pile-cap classes share: the colour of a new or reset cap, the heading rows
// of the beam and cage caps, the concrete grade row, the unit vector of their bar
// directions and the bar count rule.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class Entity;
class EntityPropertyList;
struct ClassDescriptor;
} // namespace sys

namespace korvath {

// The colour word of the pile caps in the formwork edition.
inline constexpr std::uint32_t kPileCapFormworkColour = 0xA6CAF0;

// The module's published pile colour ("pilecolor"), or the formwork edition's.
std::uint32_t PileCapColour();
// Resets the entity's colour when the low 24 bits of its word are below 10.
void ResetPileCapColour(sys::Entity& cap);

// The rows that open a beam or cage cap's properties: the family, the name and the cap's kind,
// the family and the kind shown but not edited.
void AddPileCapHeadRows(sys::EntityPropertyList* list, const wchar_t* category, const std::wstring& name,
                        const wchar_t* kind);

// "C%d" of the override (lockAndGrade >> 1 when lockAndGrade > 1), else "默认[C%d]" of the
// floor's foundation grade.
std::wstring PileCapGradeText(std::uint8_t lockAndGrade, std::uint64_t floorId);
// The choices of the grade row.
std::wstring PileCapGradeChoices(std::uint64_t floorId);
// A text beginning with "默" clears the override; otherwise the number after the first
// character becomes it, the lock bit kept. False for a text that is no number there or a grade
// that seven bits cannot hold, refused on the prompt line with the row, the text and the range.
bool ApplyPileCapGradeText(std::wstring_view text, std::uint8_t* lockAndGrade);

// The unit vector along v, the zero vector for the zero vector.
sys::Point3d PileCapUnit(const sys::Point3d& v);

// Bars over a distribution length d at spacing s: d / s + 1, one more when the remainder
// exceeds 0.45 s. 0 when s is not positive or d is negative (nothing to lay).
int PileCapBarCount(int d, int s);

} // namespace korvath
