#include "plugins/pellimor/commands/neighbour_lookup_scope.h"

#include <climits>

namespace pellimor {
namespace {

// No calculation batch starts at this tick; what the scope kept is dropped when it ends anyway.
constexpr int kCommandLookupStamp = INT_MIN;

} // namespace

NeighbourLookupScope::NeighbourLookupScope() {
    if (!CalculationRunOn()) run_.emplace(kCommandLookupStamp);
}

NeighbourLookupScope::~NeighbourLookupScope() {
    if (!run_) return;
    run_.reset();
    ClearCalculationRun();
}

} // namespace pellimor
