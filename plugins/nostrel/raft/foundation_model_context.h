// What the foundation solid model hands a raft when it asks for the raft's slab solid: the
// member's record (its level and plan polygon) and the model's context (whether, and by how
// much, the slab is cut back at its top and bottom).
//
// STUB: the records and the context are filled by the foundation model builder of the later
// model work (Nostrel II/III); here is the shape the raft's solid reads.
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
