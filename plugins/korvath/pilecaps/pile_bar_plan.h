// The plan sketch geometry of a pile-cap bar group: the first bar laid into the plan about
// its first segment at the group's across label position, the point and direction of its
// label along that path, and the label positions a dragged grip gives.
#pragma once

#include <vector>

#include "plugins/korvath/pilecaps/pile_bar_group.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

// The plan vertices, with the legs' tips at both ends when withLegs is set.
std::vector<sys::Point2d> PlanOutline(const PileBarGroup& group, bool withLegs);
// False for a group without segments.
bool LabelPoint(const PileBarGroup& group, sys::Point2d* point, sys::Point2d* direction);
// The label positions that put the label where the plan point q is, held to 0..100.
void MoveLabelTo(PileBarGroup& group, const sys::Point2d& q);
// Turned to read from left to right.
sys::Point2d ReadableDirection(sys::Point2d d);

} // namespace korvath
