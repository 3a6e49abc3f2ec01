// What the pile caps' bars take from the project: the length of a bar end given as a formula
// ("10d", "1.2*Lae"), the anchorage length Lae such a formula may use, and the project's
// covers of foundation faces. They need an open project.
#pragma once

#include <cstdint>
#include <string>

namespace haldric {

// The formula's length in whole mm (truncated) with "d" the diameter and "Lae" the
// anchorage of the grade and diameter on the floor; 0 when it cannot be evaluated, also when
// it is longer than 29 characters or holds a character outside ASCII (the 8-bit form the
// evaluator reads has room for 29).
int EvaluateBarLength(const std::wstring& formula, int grade, int diameter, std::uint64_t floorId);
// d × the seismic anchorage factor of the floor's foundation concrete grade, the steel grade,
// the floor's seismic grade and whether d is above 25; the project's grades without a floor.
int QueryFloorLae(int grade, int diameter, std::uint64_t floorId);
// d × the project's seismic anchorage factor of those grades and whether d is above 25; 0
// without an open project.
int QueryLae(int seismicGrade, int concreteGrade, int grade, int diameter);
int FoundationBottomCover(); // 基础底面
int FoundationTopCover();    // 基础顶面

} // namespace haldric
