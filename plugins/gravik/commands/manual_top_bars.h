// 手动布置 of support top bars (盖筋): the user picks a stretch along a support and one ZGJSteel
// group is laid across the support found under its middle, with the 盖筋 box's left and right
// lengths, until a pick is cancelled.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/gravik/placement/manual_top_bar.h"

namespace gravik {

// The command, one transaction per placed group.
void PlaceTopBarManual();

// The end rules of the support top bars from the project settings, for the manual command
// and the batch alike: the unmarked length, the end-support deduction and the edge and middle
// dimension rules.
TopBarEndSettings ProjectTopBarEndSettings();

// The first beam (of the current layer), wall, column or lintel of the current floor whose
// outline the probe from → to crosses: its width, or −1 when it crosses none; edges as
// SupportAcrossProbe describes them.
std::int32_t MeasureSupportAcross(const sys::Point2d& from, const sys::Point2d& to, std::vector<PlanSegment>& edges);

// The 盖筋 box: its spec written with grade letters (empty without one) and the first and second
// numbers after it; the unmarked length for both when nothing follows the spec or there is none.
struct TopBarBox {
    std::wstring notation;
    std::int32_t left = 0;
    std::int32_t right = 0;
};
TopBarBox ReadTopBarBox(const std::wstring& text, std::int32_t unmarkedLength);

} // namespace gravik
