// The levels of a cap's horizontal hoops: the drop panel's across its depth by a count, and
// a sloped part's from a count or a spacing measured along the slope.
#pragma once

#include <cstdint>
#include <vector>

namespace pellimor {

// Count levels from bottomCover above the panel's bottom to 50 under the cap top: one count
// gives the middle, more share the span in integer steps. No levels for a count below 1.
std::vector<std::int32_t> PanelHoopLevels(std::int32_t capTop, std::int32_t panelHeight,
                                          std::int32_t bottomCover, int count);

// The hoops of a slope of the given run and rise under the top level: value 1 gives one at
// mid-span, 2 to 49 a count, 50 and above a spacing along the slope. The last level is
// dropped when it reaches the top. A step that is not positive (a value of 0, a spacing too
// small for the slope, a count above the span, a slope without run or rise) lays out no
// levels: the walk would never end.
std::vector<std::int32_t> LayOutSlopeHoopLevels(std::int32_t run, std::int32_t rise,
                                                std::int32_t top, int value,
                                                std::int32_t edgeCover, std::int32_t bottomCover);

} // namespace pellimor
