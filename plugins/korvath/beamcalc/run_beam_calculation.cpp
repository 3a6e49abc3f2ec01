// The calculation driver of one beam.
#include "plugins/korvath/beamcalc/run_beam_calculation.h"

#include "plugins/korvath/bars/zrd_diao_jin.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"

namespace korvath {

void RunBeamCalculation(BeamCalcContext& context, BeamCalcOutputs& outputs, std::uint64_t beamId,
                        int reserved, int flags) {
    (void)reserved;
    BeamCalcContext::CreatedHangers hangers;
    // Four lists are filled directly; hangers come back keyed by partition and are flattened
    // below.
    context.Calculate(&outputs.bars, &outputs.rings, &outputs.ties, &outputs.spacers, &hangers, beamId,
                      flags);
    for (auto& [partition, hanger] : hangers) {
        (void)partition;
        // Null entries are dropped, so the hanger list gains only real entities; ownership moves
        // from the local container to the outputs.
        if (hanger != nullptr) outputs.hangers.push_back(std::move(hanger));
    }
}

} // namespace korvath
