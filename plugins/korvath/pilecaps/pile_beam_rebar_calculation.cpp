/*
 * Forwards the pile beam's bar computation to a function pointer, which is installed by assigning
 * through the returned reference.
 */
#include "plugins/korvath/pilecaps/pile_beam_rebar_calculation.h"

#include "plugins/korvath/pilecaps/zrd_pile_beam.h"

namespace korvath {

PileBeamRebarCalculation& PileBeamRebarCalculationOfModule() {
    // Being local, the static is ready at its first use, even when that comes from another file's
    // static initialiser.
    static PileBeamRebarCalculation calculation = nullptr;
    return calculation;
}

void ZrdPileBeam::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                               sys::PartitionObj* partitions, int startTick) {
    if (PileBeamRebarCalculation calculate = PileBeamRebarCalculationOfModule())
        calculate(*this, transaction, edges, partitions, startTick);
}

} // namespace korvath
