// The compute phase of a calculation batch on worker threads.
#include "plugins/korvath/beamcalc/calculate_beams_side_by_side.h"

#include <cstddef>
#include <exception>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/claims_side_by_side.h"

namespace korvath {

std::vector<CalculatedBeam> CalculateBeamsSideBySide(const std::vector<ZrdFoucs*>& beams,
                                                     sys::PartitionObj* partitions, unsigned threads,
                                                     const FloorCalcCaches* floorCaches, const BatchRules* rules,
                                                     const BeforeEachBeam* before) {
    std::vector<CalculatedBeam> results(beams.size());
    // A beam at a time: beams cost milliseconds each and differ widely, so every beam may
    // have a thread of its own. A beam's failure is its result's, and the others go on.
    ClaimSideBySide(
        beams.size(), threads, 1, 1,
        [&](std::size_t i) {
            try {
                if (before != nullptr && *before) (*before)(i);
            } catch (...) {
                results[i].failure = std::current_exception();
                return;
            }
            try {
                beams[i]->CalculateRebar(partitions, results[i].outputs, floorCaches, rules);
            } catch (...) {
                results[i].failure = std::current_exception();
            }
        },
        [] {});
    return results;
}

} // namespace korvath
