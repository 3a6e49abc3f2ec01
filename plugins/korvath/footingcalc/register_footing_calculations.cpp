/*
 * Plugs the footing and pile beam bar layouts into their classes by storing a function pointer in
 * each class's calculation hook. The hooks are plain assignments, so registering twice leaves the
 * same state; both adapters pass on the transaction and drop the remaining arguments.
 */
#include "plugins/korvath/footingcalc/register_footing_calculations.h"

#include "plugins/korvath/footing/zrd_foot.h"
#include "plugins/korvath/pilecaps/zrd_pile_beam.h"
#include "tolvek/sys/rebar/rebar_calculation_hook.h"

namespace korvath {

namespace {

void LayOutFootingRebar(ZrdFoot& foot, sys::Transaction* transaction, const std::vector<sys::PartitionEdge>*,
                        sys::PartitionObj*, int) {
    foot.LayOutRebar(transaction);
}

void LayOutPileBeamRebar(ZrdPileBeam& beam, sys::Transaction* transaction,
                         const std::vector<sys::PartitionEdge>*, sys::PartitionObj*, int) {
    beam.LayOutRebar(transaction);
}

} // namespace

void RegisterFootingCalculations() {
    sys::RebarCalculationHook<ZrdFoot>() = &LayOutFootingRebar;
    sys::RebarCalculationHook<ZrdPileBeam>() = &LayOutPileBeamRebar;
}

} // namespace korvath
