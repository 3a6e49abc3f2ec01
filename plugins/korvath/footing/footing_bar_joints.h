// The joints every bar of a footing's bar set carries: the first piece is the stock length
// less the joint, every further piece the stock length less two joints, and the rest of the
// bar follows the last joint.
#pragma once

#include <vector>

#include "plugins/korvath/bars/rebar_joint.h"

namespace korvath {

// `joint` gives the type and length of every joint; its gap is set per joint. A staggered
// set's bars count 0.9 of their length. No joints for a bar shorter than the stock, or
// without a stock length.
std::vector<RebarJoint> FootingBarJoints(int barLength, bool staggered, int stockLength,
                                         const RebarJoint& joint);

} // namespace korvath
