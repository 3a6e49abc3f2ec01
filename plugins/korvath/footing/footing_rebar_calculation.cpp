/*
 * Holds one function pointer behind a reference, so whatever was last assigned through it is what
 * ComputeRebar calls.
 */
#include "plugins/korvath/footing/footing_rebar_calculation.h"

#include "plugins/korvath/footing/zrd_foot.h"

namespace korvath {

FootingRebarCalculation& FootingRebarCalculationOfModule() {
    // Null before any caller can reach it, even during static initialization.
    static FootingRebarCalculation calculation = nullptr;
    return calculation;
}

void ZrdFoot::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                           sys::PartitionObj* partitions, int startTick) {
    if (FootingRebarCalculation calculate = FootingRebarCalculationOfModule())
        calculate(*this, transaction, edges, partitions, startTick);
}

} // namespace korvath
