// The slab's length formulas ("42*d", "S/2", "Max(w/2,5*d)", "H-30" ...) turned into whole
// millimetres for the bar or support at hand, with the variables each one offers. A formula
// that does not evaluate (an unknown name, a syntax error, a variable the function does not
// set) gives 0, never an error.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/entity/grade_diameter.h"

namespace gravik {

// The current floor's anchorage factor for the slab's concrete and the bar's steel, times
// the diameter; 0 without a grade.
std::int32_t SlabAnchorageLength(sys::GradeDiameter bar);

// d = the diameter (with its half millimetre), la = labe = the anchorage length, h when above
// 0; rounded half away from zero.
std::int32_t EvalSlabLength(const std::wstring& formula, sys::GradeDiameter bar, std::int32_t h);
// The text cut at blanks, each piece evaluated, the zeros dropped; a text shorter than two
// characters gives none.
std::vector<std::int32_t> EvalSlabLengthList(const std::wstring& text, sys::GradeDiameter bar, std::int32_t h);

// The project's 起步距 with s = j = spacing, truncated.
std::int32_t EvalStartDistance(std::int32_t spacing);
// The project's 锚固 with w = zzk = the support width and D = the diameter, + 0.501 and
// truncated.
std::int32_t EvalSupportAnchorage(std::int32_t supportWidth, std::int32_t diameter);
// The project's 加强筋锚固 likewise; a setting that is just "La", "Lab" or "Lae" also has
// that variable as the bar's anchorage length.
std::int32_t EvalStrengtheningAnchorage(sys::GradeDiameter bar, std::int32_t supportWidth, std::int32_t diameter);

// The project's lap and partition lengths for the bar.
std::int32_t EvalBottomBarLap(sys::GradeDiameter bar);
std::int32_t EvalDistributionBarLap(sys::GradeDiameter bar);
std::int32_t EvalTemperatureBarLap(sys::GradeDiameter bar);
std::int32_t EvalPartitionStubLength1(sys::GradeDiameter bar);
std::int32_t EvalPartitionStubLength2(sys::GradeDiameter bar);

} // namespace gravik
