#include "plugins/korvath/beamcalc/support_edges_side_by_side.h"

#include <algorithm>
#include <atomic>
#include <cstddef>

#include "plugins/korvath/beamcalc/available_cores.h"
#include "plugins/korvath/beamcalc/claims_side_by_side.h"

namespace korvath {

namespace {

// Records handed to a thread at a time: a part's edges cost well under a microsecond, so a
// claim per record would make the shared counter the hot spot.
constexpr std::size_t kSupportEdgesClaim = 64;
// Records per thread at the least: starting a thread costs as much as the edges of some
// hundreds of records, so a small floor's edges are built on fewer threads than it may use.
constexpr std::size_t kSupportEdgesPerThread = 512;

} // namespace

void BuildSupportEdgesAndIndex(BeamSupportList& supports, SupportPlanIndex& index, unsigned threads) {
    if (threads == 0) threads = AvailableCores();
    threads = static_cast<unsigned>(
        std::min<std::size_t>(threads, std::max<std::size_t>(supports.size() / kSupportEdgesPerThread, 1)));
    std::atomic<std::size_t> next{0};
    auto edges = [&] {
        for (std::size_t first = next.fetch_add(kSupportEdgesClaim); first < supports.size();
             first = next.fetch_add(kSupportEdgesClaim)) {
            const std::size_t last = std::min(first + kSupportEdgesClaim, supports.size());
            for (std::size_t i = first; i < last; ++i)
                for (SupportPart& part : supports[i]->parts)
                    part.BuildEdges();
        }
    };
    // The calling thread files the plan index while the others build edges.
    ClaimSideBySide(threads, next, supports.size(), edges, [&] { index.Build(supports); });
}

} // namespace korvath
