// The compute phase of a calculation batch on worker threads.
#include "plugins/korvath/beamcalc/calculate_beams_side_by_side.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <system_error>
#include <thread>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/available_cores.h"

namespace korvath {

std::vector<CalculatedBeam> CalculateBeamsSideBySide(const std::vector<ZrdFoucs*>& beams,
                                                     sys::PartitionObj* partitions, unsigned threads,
                                                     const FloorCalcCaches* floorCaches, const BatchRules* rules,
                                                     const BeforeEachBeam* before) {
    std::vector<CalculatedBeam> results(beams.size());
    if (threads == 0) threads = AvailableCores();
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, beams.size()));
    // Each worker takes the next beam not yet taken: beams differ widely in their cost, so a
    // fixed share per thread would leave threads idle at the end.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < beams.size(); i = next++) {
            try {
                if (before != nullptr && *before) (*before)(i);
            } catch (...) {
                results[i].failure = std::current_exception();
                continue;
            }
            try {
                beams[i]->CalculateRebar(partitions, results[i].outputs, floorCaches, rules);
            } catch (...) {
                results[i].failure = std::current_exception();
            }
        }
    };
    if (threads <= 1) {
        work();
        return results;
    }
    std::vector<std::thread> workers;
    workers.reserve(threads - 1);
    for (unsigned t = 1; t < threads; ++t) {
        // A machine that refuses more threads computes with the ones it gave.
        try {
            workers.emplace_back(work);
        } catch (const std::system_error&) {
            break;
        }
    }
    work();
    for (std::thread& worker : workers)
        worker.join();
    return results;
}

} // namespace korvath
