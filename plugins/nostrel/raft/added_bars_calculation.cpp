/*
 * Routes ComputeRebar to the calculation held in one shared function pointer, so the member class
 * need not know the code that lays out the bars.
 */
#include "plugins/nostrel/raft/added_bars_calculation.h"

#include "plugins/nostrel/raft/zrd_add_rebar.h"

namespace nostrel {

AddedBarsCalculation& AddedBarsCalculationOfModule() {
    // Being local, it is initialized on first use, even by a registration during static
    // initialization.
    static AddedBarsCalculation calculation = nullptr;
    return calculation;
}

void ZrdAddRebar::ComputeRebar(sys::Transaction*, const std::vector<sys::PartitionEdge>* edges,
                               sys::PartitionObj* partitions, int startTick) {
    if (AddedBarsCalculation calculate = AddedBarsCalculationOfModule())
        calculate(*this, edges, partitions, startTick);
}

} // namespace nostrel
