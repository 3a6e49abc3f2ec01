// The grip mode of the slab rebar groups ("缩尺转换"): off, a group shows its bar, layout, text
// and joint grips; on, its four corners, which stretch the region along the bars.
#pragma once

#include <vector>

#include "plugins/gravik/bars/zsteel_segment.h"

namespace gravik {

bool& CornerGripMode();
// The command function of "SuoChiZhuanHuan": flips the mode.
void ToggleCornerGrips();
// Shifts the joint after piece a by g, or removes it when a piece would end shorter than the
// lap.
void MoveJoint(std::vector<ZSteelSegment>& list, int a, int g);

} // namespace gravik
