// NeighbourPlanIndex: the plan boxes of the members of one floor that can be a beam's
// neighbours, filed in a grid, so that the search around one beam looks at the members near it
// instead of walking the whole floor. ScopedNeighbourPlanIndex puts one in force for a batch of
// searches on a floor whose members neither move nor come and go meanwhile (cutting every beam
// of a storey at its supports).
#pragma once

#include <cstdint>

#include "tolvek/sys/plugin/floor_plan_index.h"

namespace sys {
class Database;
} // namespace sys

namespace zelmont {

using NeighbourPlanIndex = sys::FloorPlanIndex;

// The index in force for neighbour searches on its floor: null outside a scope.
const NeighbourPlanIndex* ActiveNeighbourPlanIndex();

// Makes an index of the floor and puts it in force for the scope's life; scopes nest.
class ScopedNeighbourPlanIndex {
public:
    // The floor's members of the classes a beam's neighbours are of (beams included).
    ScopedNeighbourPlanIndex(sys::Database& database, std::uint64_t floorId);
    ~ScopedNeighbourPlanIndex();
    ScopedNeighbourPlanIndex(const ScopedNeighbourPlanIndex&) = delete;
    ScopedNeighbourPlanIndex& operator=(const ScopedNeighbourPlanIndex&) = delete;

private:
    NeighbourPlanIndex index_;
    const NeighbourPlanIndex* previous_;
};

} // namespace zelmont
