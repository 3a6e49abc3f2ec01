// The questions that members of the module ask of the open document about a floor and the
// project: storey height, elevations, grades and covers. A floor id of 0 means the current
// floor. They expect an open document and an existing floor; without one they answer 0
// rather than fail.
#pragma once

#include <cstdint>
#include <string>

namespace sys {
class HandledObject;
} // namespace sys

namespace korvath {

// Member families, as indexes into the floor's and the project's seven-byte tables.
enum MemberFamily : int {
    kFamilyFoundation = 1,
    kFamilyColumn = 2,
    kFamilyWall = 3,
    kFamilyBeam = 4,
    kFamilySlab = 5,
    kFamilyOther = 6,
};

// The floor object (0: the current floor) of the open document's database, or null.
sys::HandledObject* FindFloor(std::uint64_t floorId);

// The floor's seismic grade, the project's when the floor has none.
int FloorSeismicGrade(std::uint64_t floorId);
// The concrete grade number (30 for C30) of a member family on the floor.
int FloorConcreteGrade(std::uint64_t floorId, int family);
// The storey height in millimetres.
int FloorElevation(std::uint64_t floorId);
// The elevation of the floor's top: its bottom's elevation plus its storey height.
int FloorTopElevation(std::uint64_t floorId);
// The offset plus the elevation of the floor's bottom.
int AbsoluteElevation(int offset, std::uint64_t floorId);

// The project's cover of a member family (document query 9) into *cover when given; with
// a buffer, the text "按工程(%d)" written into it and its length returned, else 0.
int ProjectCoverText(int* cover, int family, std::wstring* buffer);
// The project's concrete grade number of a member family (document query 8); 0 without a
// document or for a family outside 0-6.
int ProjectConcreteGrade(int family);
// The project's bend allowance per bar diameter for a bend through the angle in degrees
// (document query 14; negative for a deduction); 0 without a document and for an answer that
// is no number.
float ProjectBendAllowance(int angle);

} // namespace korvath
