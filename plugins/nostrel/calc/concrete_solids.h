// The concrete solids "ADDTONG" stores: the selected foundation members in their raft groups
// (model mode, no covers), each group's rafts with the overlaps of the other intersection
// mode and the pit cavities cut out, united with its pits, slope edges and piers, and the
// group's plan outline: its rafts and the upward faces of its piers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plugins/nostrel/calc/foundation_shape.h"
#include "plugins/nostrel/raft/raft_bar_area.h"
#include "tolvek/sys/solid/solid2.h"

namespace nostrel {

struct QuantitySolidEntry {
    std::unique_ptr<sys::Solid2> solid;
    PlanPolygons outline;
};

// One entry per group whose result has a plan outline, in the order of the groups. The
// shapes are aligned and snapped first. A group that fails and gives no solid adds its
// member's text to error (a line break before it when error already holds one).
void BuildQuantitySolids(std::vector<FoundationShape>& shapes, std::vector<QuantitySolidEntry>& out,
                         std::wstring* error);

} // namespace nostrel
