// The concrete solids "ADDTONG" stores: the selected foundation members grouped by where they
// meet in plan, each group's rafts, pit slabs, piers and slope edges merged into one solid
// with the pits' voids taken out, and the group's plan polygons. This is the quantity model:
// nothing is moved in by covers and no contact faces are kept.
#pragma once

#include <string>
#include <vector>

#include "plugins/nostrel/calc/pier_solid.h"
#include "plugins/nostrel/raft/raft_bar_area.h"
#include "tolvek/sys/solid/solid2.h"

namespace nostrel {

struct ConcreteSolidResult {
    sys::Solid2 solid;
    PlanPolygons polygons;
};

// The model's record of a member: elevations in floor coordinates (rafts and slope edges
// their own; pits and piers take theirs from their host), plan outline (a pit's opening) and
// the box of everything the member covers in plan.
FoundationModelMember MakeFoundationModelMember(ZrdBase& member);

// Members that overlap or touch in plan (by their boxes) form one group and one result, in
// the order of each group's first member. A group whose solid cannot be built or merged adds
// its member's error text (stage 0 building, 1 merging) to errors, one line each, and gives no
// result; the other groups still do.
std::vector<ConcreteSolidResult> BuildConcreteSolids(std::vector<FoundationModelMember>& members,
                                                     int floorElevation, std::wstring* errors);

} // namespace nostrel
