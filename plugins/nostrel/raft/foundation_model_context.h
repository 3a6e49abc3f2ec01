// What a raft's slab solid (ZrdRaft::BuildSlabSolid) is built from: the member's record (its
// level and plan polygon) and a context that says whether, and by how much, the slab is cut
// back at its top and bottom.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace nostrel {

struct FoundationSolidRecord {
    int level = 0; // the bottom of the member's solid
    std::vector<sys::Point2d> polygon;
};

struct FoundationModelContext {
    bool deduct = false;
    int deductions[3] = {}; // the first taken off the height, the third off the bottom and the height
};

} // namespace nostrel
