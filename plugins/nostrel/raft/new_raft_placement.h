// Fitting a newly drawn raft among the rafts of its floor: its corners snap onto corners of
// the others that lie within 2 mm, and the parts of it that other rafts in its elevation
// band already cover are cut away, leaving the free pieces. The command adds the pieces.
#pragma once

#include <vector>

#include "plugins/nostrel/raft/raft_outline_vertex.h"
#include "tolvek/sys/geometry/point2d.h"

namespace nostrel {

using PlanOutline = std::vector<sys::Point2d>;

// Each vertex becomes the first vertex of the others (in their order) within 2 mm in x and y.
void SnapRaftVertices(std::vector<RaftOutlineVertex>& outline, const std::vector<PlanOutline>& others);

// The pieces of outline that the covering outlines leave free, each at least 100 mm² (the
// outlines in whole millimetres). *whole is set when nothing is left at all: the raft is
// then added as drawn. A cut that fails leaves the pieces as they were before it.
std::vector<PlanOutline> FreeRaftPieces(const PlanOutline& outline, const std::vector<PlanOutline>& covering,
                                        bool* whole);

} // namespace nostrel
