// The scope that puts a floor's neighbour index in force.
#include "plugins/zelmont/beam/neighbour_plan_index.h"

#include "plugins/zelmont/beam/beam_form_neighbour_list.h"

namespace zelmont {

namespace {

const NeighbourPlanIndex*& Active() {
    static const NeighbourPlanIndex* active = nullptr;
    return active;
}

} // namespace

const NeighbourPlanIndex* ActiveNeighbourPlanIndex() {
    return Active();
}

ScopedNeighbourPlanIndex::ScopedNeighbourPlanIndex(sys::Database& database, std::uint64_t floorId)
    : index_(database, floorId, &IsBeamFormNeighbourClass), previous_(Active()) {
    Active() = &index_;
}

ScopedNeighbourPlanIndex::~ScopedNeighbourPlanIndex() {
    Active() = previous_;
}

} // namespace zelmont
