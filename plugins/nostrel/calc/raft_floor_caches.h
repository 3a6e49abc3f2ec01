// The raft members, groups, footprints and calculation contexts of one floor, built once per
// calculation batch for the raft bar objects the user placed: the batch's start tick count is
// the stamp, and a new stamp (or a project opened, or the module detached) drops them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "plugins/nostrel/calc/foundation_shape.h"
#include "plugins/nostrel/calc/member_footprint.h"
#include "plugins/nostrel/calc/raft_calc_context.h"
#include "plugins/nostrel/calc/raft_group.h"

namespace nostrel {

struct RaftFloorCaches {
    int stamp = 0;
    std::vector<FoundationShape> shapes;
    std::vector<RaftGroup> groups;
    std::vector<MemberFootprint> footprints;
    std::vector<MemberFootprint> nextFloorFootprints;
    // Built on first use by the objects whose area lies over the group.
    std::map<const RaftGroup*, std::unique_ptr<RaftCalcContext>> contexts;
    int scans = 0; // how many floors were scanned since load
};

RaftFloorCaches& ModuleRaftFloorCaches();

// Scans the floor unless the caches were built for this stamp (0 never matches). Throws
// "err" when a raft member of the floor has no outline.
void ScanRaftFloor(std::uint64_t floorId, int stamp);
// Empties every cache; the stamp stays, so a later batch rebuilds them by its own.
void ClearRaftCaches();
// The context of a cached group, built with its solids the first time it is asked for.
RaftCalcContext& CachedContext(const RaftGroup& group);

} // namespace nostrel
