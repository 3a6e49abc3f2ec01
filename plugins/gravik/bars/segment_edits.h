// The edits of a bar's piece list that typed piece and joint texts make.
#pragma once

#include <string>
#include <vector>

#include "plugins/gravik/bars/zsteel_segment.h"
#include "tolvek/sys/entity/grade_diameter.h"

namespace gravik {

// 1 "套", 2 "反", 3 "对", 4 "单", 5 "双", 6 "机" (the first contained, in that order), else 0.
int ParseJointKind(const std::wstring& text);
// A piece of `cut` before piece index; a cut not below the piece's length is refused with a
// prompt.
void InsertJoint(int joint, int lap, bool marked, std::vector<ZSteelSegment>& list, int index, int cut);
// Sets piece index (value 0 removes it; not exact: the next piece takes the difference), then
// lets the last piece cover the total, cut at the stock length.
void RebalanceSegments(std::vector<ZSteelSegment>& list, sys::GradeDiameter bar, int total, int index, bool exact,
                       int value);

} // namespace gravik
