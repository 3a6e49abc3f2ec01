// FloorCalcCaches: the caches that serve every beam of one floor during a calculation: the
// floor's support records with their plan index and the elevation range of its roofs. Built
// once per floor on the UI thread; while the beams of a batch are calculated on several
// threads they only read them. A calculation batch owns its own caches; the module's caches
// serve the beams calculated outside a batch and the formwork drawing.
#pragma once

#include <cstdint>

#include <vector>

#include "plugins/korvath/roof/plane_face.h"
#include "plugins/korvath/supports/beam_support.h"
#include "plugins/korvath/supports/support_plan_index.h"

namespace sys {
class Database;
} // namespace sys

namespace korvath {

class ZrdFoucs;
class ZrdRoof;

struct FloorCalcCaches {
    // The floor the caches were built for; 0 = none.
    std::uint64_t floorId = 0;
    // The document's count of database changes when they were built: the supports copy the
    // members' shapes and point at them, so an edit since (a member moved, erased or added)
    // makes them stale.
    std::uint64_t databaseChanges = 0;
    std::int32_t roofBottom = 0;
    std::int32_t roofTop = 0;
    std::int32_t roofCount = 0;
    // One face per roof of `roofFloorId`, in the floor frame; roofBottom and roofTop are
    // then the absolute elevation band of those roofs.
    std::vector<PlaneFace> roofFaces;
    std::uint64_t roofFloorId = 0;
    BeamSupportList supports;
    // The plan index of `supports`, built with them.
    SupportPlanIndex index;
};

FloorCalcCaches& ModuleFloorCalcCaches();

// Builds the caches for the floor unless they are already built for it with no database
// change since (a floor id of 0 rebuilds every time). With allMembers the supports of the
// whole floor are collected. A floor's beams' support records and the supports' edges are
// built on up to `threads` threads (0: as many as there are cores), which a batch that
// calculates side by side has at hand.
void PrepareFloorCalcCaches(FloorCalcCaches& caches, ZrdFoucs* beam, sys::Database* database,
                            std::uint64_t floorId, bool allMembers, unsigned threads = 1);
// Empties the support cache and the roof records; the caches then belong to no floor.
void ClearFloorCalcCaches(FloorCalcCaches& caches);

// Adds the roof's face, and widens roofBottom..roofTop to its box (whole millimetres, cut
// towards zero) unless the box is empty.
void AddRoofToFloorCalcCaches(FloorCalcCaches& caches, const ZrdRoof& roof);

// The same on the module's caches.
void PrepareFloorCalcCaches(ZrdFoucs* beam, sys::Database* database, std::uint64_t floorId, bool allMembers);
void ClearFloorCalcCaches();

} // namespace korvath
