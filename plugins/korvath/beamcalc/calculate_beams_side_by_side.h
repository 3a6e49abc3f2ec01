// The compute phase of a calculation batch: the beams' calculations on worker threads, each
// beam's outputs in a slot of its own, so that the batch stores them afterwards one beam after
// another in its order and comes to the same database as when each beam is computed and stored
// before the next.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <vector>

#include "plugins/korvath/beamcalc/run_beam_calculation.h"

namespace sys {
class PartitionObj;
} // namespace sys

namespace korvath {

class ZrdFoucs;
struct BatchRules;
struct FloorCalcCaches;

// One beam's calculation: its outputs, or what it threw (then the outputs are to be dropped).
struct CalculatedBeam {
    BeamCalcOutputs outputs;
    std::exception_ptr failure;
};

// Run on the thread that calculates beam i, just before its calculation; when it throws, the
// beam is not calculated and its failure is what it threw.
using BeforeEachBeam = std::function<void(std::size_t)>;

// Calculates every beam (ZrdFoucs::CalculateRebar) on up to `threads` threads, 0 meaning as many
// as the machine has cores for this process, and answers the results in the beams' order. `floorCaches` (the
// batch's, null for the module's) are prepared before for the beams' floor, and `rules` (the batch's, null for
// the module's) are read by every calculation; while it runs nothing else may write to the database, the
// beams, the caches or the settings, since the calculations read them unguarded.
std::vector<CalculatedBeam> CalculateBeamsSideBySide(const std::vector<ZrdFoucs*>& beams,
                                                     sys::PartitionObj* partitions, unsigned threads,
                                                     const FloorCalcCaches* floorCaches = nullptr,
                                                     const BatchRules* rules = nullptr,
                                                     const BeforeEachBeam* before = nullptr);

} // namespace korvath
