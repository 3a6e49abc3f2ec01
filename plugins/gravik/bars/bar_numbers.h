// The numbers of slab bars: bar counts across a region, length rounding, safe conversion of
// coordinates to whole millimetres, and the project's design values the bars ask the open
// document for (stock length, joint kind, weld factor, bend allowance, count rounding).
#pragma once

#include <cstdint>

#include "tolvek/sys/entity/grade_diameter.h"

namespace gravik {

// Truncated toward zero and held to the int range; NaN gives 0 (stored coordinates are
// outside input).
std::int32_t WholeMm(double x);
// x + 0.501 truncated (half away from zero for negative x).
std::int32_t RoundHalfAway(double x);

// step × (int)((x + step/6)/step + 0.501), step/6 in integers; x rounded half away from zero
// for a step of 0 or less.
std::int32_t RoundToStep(double x, std::int32_t step);

// The project's count rounding (document query 11), low four bits, 1 read as 9 and 10 as 1.
std::int32_t CountRoundingDigit();
// 0 unless spacing > 10 and width − 2·start > 50; else (int)((W − 2s)/S + 2.001 − 0.1·r).
std::int32_t BarCountInLength(double width, std::int32_t spacing, std::int32_t startDistance);

// Document query 15 (9000 without an answer).
std::int32_t StockBarLength(sys::GradeDiameter bar);
// Document query 16 for the slab family's column; −1 without a document.
std::int32_t JointKindOf(sys::GradeDiameter bar);
// Document query 12: the weld length factor of a single (0) or double (1) sided weld.
std::int32_t WeldFactor(int which);
// The project's bend factor for the angle (query 14) times the diameter.
float BendDeduction(int angle, double diameter);

} // namespace gravik
