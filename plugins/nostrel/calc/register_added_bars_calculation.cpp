#include "plugins/nostrel/calc/register_added_bars_calculation.h"

#include <vector>

#include "plugins/nostrel/raft/added_bars_calculation.h"
#include "plugins/nostrel/raft/zrd_add_rebar.h"

namespace nostrel {

namespace {

void LayOutAddedBarsOfObject(ZrdAddRebar& bars, const std::vector<sys::PartitionEdge>* edges,
                             sys::PartitionObj* partitions, int startTick) {
    bars.LayOutAddedBars(edges, partitions, startTick);
}

} // namespace

void RegisterAddedBarsCalculation() {
    AddedBarsCalculationOfModule() = &LayOutAddedBarsOfObject;
}

} // namespace nostrel
