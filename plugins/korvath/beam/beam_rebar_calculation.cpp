/*
 * Keeps one calculation pointer in a function-local static whose reference serves both to register
 * and to look up. ComputeRebar forwards its arguments unchanged, with this beam put first.
 */
#include "plugins/korvath/beam/beam_rebar_calculation.h"

#include "plugins/korvath/beam/zrd_foucs.h"

namespace korvath {

BeamRebarCalculation& BeamRebarCalculationOfModule() {
    static BeamRebarCalculation calculation = nullptr;
    return calculation;
}

void ZrdFoucs::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                            sys::PartitionObj* partitions, int startTick) {
    if (BeamRebarCalculation calculate = BeamRebarCalculationOfModule())
        calculate(*this, transaction, edges, partitions, startTick);
}

} // namespace korvath
