// The grade bytes (RebarSpec) of the letters "A" and "C", the grades the foundation records'
// default bars are given.
#pragma once

namespace korvath {

inline constexpr int kGradeA = 1;
inline constexpr int kGradeC = 3;

} // namespace korvath
