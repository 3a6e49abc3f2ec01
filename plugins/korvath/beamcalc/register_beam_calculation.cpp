#include "plugins/korvath/beamcalc/register_beam_calculation.h"

#include <utility>
#include <vector>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beams_calculated_ahead.h"
#include "plugins/korvath/beamcalc/prepare_roof_cache.h"
#include "plugins/korvath/beamcalc/run_beam_calculation.h"
#include "plugins/korvath/rules/batch_rules.h"
#include "tolvek/sys/rebar/rebar_calculation_hook.h"

namespace korvath {

namespace {

// The beam's calculation in the host's batch: the bars worked out ahead on the batch's threads
// when it has them, else calculated here, then stored with the beam.
void ComputeAndStoreBeamRebar(ZrdFoucs& beam, sys::Transaction* transaction,
                              const std::vector<sys::PartitionEdge>* edges, sys::PartitionObj* partitions,
                              int startTick) {
    // The host hands the partitions over only when the floor has them; the shared edges add
    // nothing that the partitions do not answer.
    (void)edges;
    if (beam.IsLocked()) return;
    BeamCalcOutputs outputs;
    BeamsCalculatedAhead* ahead = OpenCalculationBatch();
    if (ahead == nullptr) {
        PrepareRoofCache(&beam, startTick);
        beam.CalculateRebar(partitions, outputs);
    } else if (!ahead->Take(&beam, outputs)) {
        beam.CalculateRebar(partitions, outputs, &ahead->CachesAtTurn(&beam, startTick), &ahead->Rules());
    }
    beam.StoreRebar(transaction, outputs);
    if (ahead != nullptr) ahead->SetAside(std::move(outputs));
}

} // namespace

void RegisterBeamCalculation() {
    sys::RebarCalculationHook<ZrdFoucs>() = &ComputeAndStoreBeamRebar;
}

} // namespace korvath
