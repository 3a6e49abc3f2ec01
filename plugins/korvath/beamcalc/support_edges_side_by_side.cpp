#include "plugins/korvath/beamcalc/support_edges_side_by_side.h"

#include <cstddef>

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
    // The calling thread files the plan index while the others build edges.
    ClaimSideBySide(
        supports.size(), threads, kSupportEdgesClaim, kSupportEdgesPerThread,
        [&](std::size_t i) {
            for (SupportPart& part : supports[i]->parts)
                part.BuildEdges();
        },
        [&] { index.Build(supports); });
}

} // namespace korvath
