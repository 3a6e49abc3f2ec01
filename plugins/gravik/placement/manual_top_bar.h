// Support top bars laid by hand: the user picks a stretch along a support, the bar is laid across
// the support found under the stretch's middle, each side as long as the 盖筋 box says, measured
// from the support centre or its face, or reaching across the support when no length is given.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "plugins/gravik/placement/top_bar_ends.h"
#include "tolvek/sys/geometry/point2d.h"

namespace gravik {

using PlanSegment = std::pair<sys::Point2d, sys::Point2d>;

// The width of the support the probe crosses, −1 when it crosses none; edges receives the crossed
// outline edges in crossing order and, after two or more crossings, the segment from the last
// crossing back to the first.
using SupportAcrossProbe =
    std::function<std::int32_t(const sys::Point2d& from, const sys::Point2d& to, std::vector<PlanSegment>& edges)>;

struct ManualTopBar {
    sys::Point2d start; // bar start a
    sys::Point2d end;   // bar end b
    sys::Point2d p;     // the picked stretch, ordered
    sys::Point2d q;
};

// p and q the picked stretch (either order), left and right the 盖筋 box lengths, the unmarked
// length already put in for a box that gives none.
ManualTopBar PlanManualTopBar(sys::Point2d p, sys::Point2d q, std::int32_t left, std::int32_t right,
                              const TopBarEndSettings& settings, const SupportAcrossProbe& probe);

} // namespace gravik
