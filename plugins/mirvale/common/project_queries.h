// What the stair parts ask of the open project: the anchorage length of a bar and the cover
// of a member family.
#pragma once

#include <cstdint>

namespace mirvale {

// la in millimetres: the project's whole-number factor for the concrete grade (30 for C30),
// the steel grade number (1 to 10) and whether the diameter is above 25, times the diameter;
// 0 without an open project or when the project answers no factor.
int QueryLa(int concreteGrade, int steelGrade, int diameter);
// lae in millimetres, the seismic counterpart: the project's factor for the seismic grade,
// the concrete grade, the steel grade and whether the diameter is above 25, times the
// diameter. The seismic grade comes first here (the beam module asks in another order).
int QueryLae(int seismicGrade, int concreteGrade, int steelGrade, int diameter);
// The cover in millimetres of member family 1 (foundation) to 6 (other); 0 without an open
// project, for a family outside that range or when the project holds none.
std::uint8_t QueryCover(int family);

// The concrete grade of the beam family on that floor (the floor's per-family grades), the
// project's when no floor has that id; 0 without a document.
std::uint8_t FloorBeamConcreteGrade(std::uint64_t floorId);
// The floor's seismic grade (which itself falls back to the project's), the project's when no
// floor has that id; 0 without a document.
std::uint8_t FloorSeismicGrade(std::uint64_t floorId);

} // namespace mirvale
