#include "plugins/nostrel/calc/register_added_bars_calculation.h"

#include <vector>

#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "tolvek/sys/rebar/rebar_calculation_hook.h"

namespace nostrel {

namespace {

// The groups are laid anew over the floor's rafts; nothing of it goes through the transaction.
void LayOutAddedBarsOfObject(ZrdAddRebar& bars, sys::Transaction*, const std::vector<sys::PartitionEdge>* edges,
                             sys::PartitionObj* partitions, int startTick) {
    bars.LayOutAddedBars(edges, partitions, startTick);
}

} // namespace

void RegisterAddedBarsCalculation() {
    sys::RebarCalculationHook<ZrdAddRebar>() = &LayOutAddedBarsOfObject;
}

} // namespace nostrel
