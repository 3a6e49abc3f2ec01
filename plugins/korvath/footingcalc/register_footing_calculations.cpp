#include "plugins/korvath/footingcalc/register_footing_calculations.h"

#include "plugins/korvath/footing/footing_rebar_calculation.h"
#include "plugins/korvath/footing/zrd_foot.h"
#include "plugins/korvath/pilecaps/pile_beam_rebar_calculation.h"
#include "plugins/korvath/pilecaps/zrd_pile_beam.h"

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
    FootingRebarCalculationOfModule() = &LayOutFootingRebar;
    PileBeamRebarCalculationOfModule() = &LayOutPileBeamRebar;
}

} // namespace korvath
