// The foundation model of the quantity calculation as the raft's tie-bar layout asks it: the
// cover that insets the raft outlines, the addend of depths under bottom faces, and the depth
// below a plan point.
//
// The calculation answers it from its group context (ContextCalcModel: the footprints of the
// members on, under and above the raft, and the piers' bottom faces); without an answer the
// layout uses the raft's thickness.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace nostrel {

class FoundationCalcModel {
public:
    virtual ~FoundationCalcModel() = default;

    // 0 when no bar may stand at p (a pit or pier region); 1 with *depth set from the top to
    // the level found below p, plus addend under a bottom face; -1 without an answer, *depth
    // untouched.
    virtual int DepthAt(const sys::Point2d& /*p*/, int /*top*/, int /*bottom*/, int* /*depth*/,
                        int /*addend*/) const {
        return -1;
    }

    int cover = 0;       // insets raft outlines for the tie bars and chairs
    int depthAddend = 0; // added to depths found under bottom faces
};

} // namespace nostrel
