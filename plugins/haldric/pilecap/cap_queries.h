// The questions other modules ask of every pile cap through GetProperty: 1 top and bottom
// elevation, 2 plan box, 3 box in 3D, 4 outline polylines, 1001 seismic grade, 1002
// foundation concrete grade, 1008 and 1012 the raft-bar cuts, 1009 the top with the outline.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"

namespace haldric {

struct CapShape {
    std::vector<sys::Point2d> outline; // in the plan
    // The outline in the cap's own frame and the placement into the plan, for the boxes.
    std::vector<sys::Point2d> frameOutline;
    sys::Matrix44 placement;
    int top = 0;                        // absolute, mm
    int floorTop = 0;                   // S + topOffset: the top above the floor's bottom
    int height = 0;
    std::uint64_t floorId = 0;
    int raftBottomCut = 0, raftTopCut = 0;
};

// The 1009 answer.
struct CapTopAndOutline {
    std::int32_t top;
    std::vector<sys::Point2d>* outline;
};

// False for another key (and for the boxes of a cap without an outline).
bool AnswerCapQuery(int key, void* out, const CapShape& shape);

} // namespace haldric
