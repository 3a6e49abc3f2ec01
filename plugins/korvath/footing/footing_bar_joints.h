// The joints every bar of a footing's bar set carries: the first piece is the stock length
// less the joint, every further piece the stock length less two joints, and the rest of the
// bar follows the last joint.
#pragma once

#include <vector>

#include "plugins/korvath/bars/rebar_joint.h"

namespace korvath {

// `joint` gives the type and length of every joint; its gap is set per joint. No joints for a
// bar shorter than the stock, or without a stock length. The bars of a staggered set are
// already 0.9 of the footing long, and that is the length they are cut from: shortening them
// once more would leave bars longer than the stock without a joint.
std::vector<RebarJoint> FootingBarJoints(int barLength, int stockLength, const RebarJoint& joint);

} // namespace korvath
