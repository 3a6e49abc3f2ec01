// FloorCalcCaches: building and clearing the caches of one floor.
#include "plugins/korvath/beamcalc/floor_calc_caches.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/floor_supports_side_by_side.h"
#include "plugins/korvath/beamcalc/support_edges_side_by_side.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/roof/zrd_roof.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "plugins/korvath/supports/member_class_lists.h"

namespace korvath {

FloorCalcCaches& ModuleFloorCalcCaches() {
    static FloorCalcCaches caches;
    return caches;
}

void ClearFloorCalcCaches(FloorCalcCaches& caches) {
    caches.index.Clear();
    FreeBeamSupports(caches.supports);
    // Emptied caches belong to no floor: the next preparation for the same floor must
    // build them again rather than find them "already built" and empty.
    caches.floorId = 0;
    caches.databaseChanges = 0;
    caches.roofCount = 0;
    caches.roofFaces.clear();
    caches.roofFloorId = 0;
    caches.roofBottom = 0;
    caches.roofTop = 0;
}

void AddRoofToFloorCalcCaches(FloorCalcCaches& caches, const ZrdRoof& roof) {
    caches.roofFaces.push_back(PlaneFace::FromRoof(roof));
    sys::Bound3d box;
    roof.GetProperty(3, &box);
    if (box.IsEmpty()) return;
    caches.roofBottom = std::min(caches.roofBottom, static_cast<std::int32_t>(std::trunc(box.min.z)));
    caches.roofTop = std::max(caches.roofTop, static_cast<std::int32_t>(std::trunc(box.max.z)));
}

void PrepareFloorCalcCaches(FloorCalcCaches& caches, ZrdFoucs* beam, sys::Database* database,
                            std::uint64_t floorId, bool allMembers, unsigned threads) {
    (void)database;
    // A floor's records are kept only while the drawing is unchanged: a member moved, added
    // or erased since would otherwise be missed or stay as a support that is no longer there.
    const std::uint64_t changes = DatabaseChanges();
    if (floorId != 0 && floorId == caches.floorId && changes == caches.databaseChanges) return;
    ClearFloorCalcCaches(caches);
    caches.databaseChanges = changes;
    caches.roofBottom = INT_MAX;
    caches.roofTop = -INT_MAX;
    caches.floorId = floorId;
    std::vector<sys::Entity*> beams;
    std::vector<sys::Entity*> roofs;
    if (floorId == 0 && beam != nullptr) beams.push_back(beam);
    // The roofs are those of the beam's floor, also for a beam calculated on its own.
    const std::uint64_t roofFloor = beam != nullptr ? beam->BlockId() : floorId;
    static constexpr std::array<const char*, 1> kRoofs = {"ZrdRoof"};
    static constexpr std::array<const char*, 1> kBeams = {"ZrdFoucs"};
    if (floorId != 0 && roofFloor == floorId) {
        // A batch's floor holds both: one walk of its members, thousands in a large floor,
        // finds them in the order two walks would.
        static constexpr std::array<const char*, 2> kRoofsAndBeams = {"ZrdRoof", "ZrdFoucs"};
        std::vector<sys::Entity*> members;
        CollectEntitiesByClass(!allMembers, kRoofsAndBeams, nullptr, &members, nullptr, floorId);
        for (sys::Entity* member : members)
            (std::strcmp(member->ClassName(), kRoofs[0]) == 0 ? roofs : beams).push_back(member);
    } else {
        CollectEntitiesByClass(!allMembers, kRoofs, nullptr, &roofs, nullptr, roofFloor);
        if (floorId != 0) CollectEntitiesByClass(!allMembers, kBeams, nullptr, &beams, nullptr, floorId);
    }
    for (sys::Entity* entity : roofs) {
        if (entity == nullptr || !entity->IsKindOf(&ZrdRoof::ClassDesc)) continue;
        AddRoofToFloorCalcCaches(caches, *static_cast<const ZrdRoof*>(entity));
    }
    caches.roofCount = static_cast<std::int32_t>(caches.roofFaces.size());
    caches.roofFloorId = roofFloor;
    if (caches.roofCount > 0) {
        // The band becomes absolute: the floor's base elevation added.
        const std::uint64_t floor = beam != nullptr ? beam->BlockId() : floorId;
        const int base = FloorTopElevation(floor) - FloorElevation(floor);
        caches.roofBottom += base;
        caches.roofTop += base;
        // Beams that reach below the highest roof follow the roofs: their shape state and
        // levels are set before any of them is calculated.
        for (sys::Entity* entity : beams) {
            if (entity == nullptr || !entity->IsKindOf(&ZrdFoucs::ClassDesc)) continue;
            auto* under = static_cast<ZrdFoucs*>(entity);
            std::int32_t levels[2] = {0, 0};
            if (!under->GetProperty(1, levels) || levels[1] >= caches.roofTop) continue;
            BeamCalcContext scratch;
            scratch.floorCaches = &caches;
            scratch.PrepareRoofPass(under);
        }
    }
    const int mode = allMembers ? 19 : 3;
    if (beams.size() > 1 && threads != 1)
        CollectFloorSupportsSideBySide(&caches.supports, mode, threads);
    else
        CollectBeamSupports(beams.size() <= 1 ? static_cast<sys::Entity*>(beam) : nullptr, nullptr,
                            &caches.supports, mode);
    // The outline edges are otherwise made on a part's first crossing; made here, the beams
    // of a batch only read the shared supports and may be calculated side by side.
    BuildSupportEdgesAndIndex(caches.supports, caches.index, threads);
}

void PrepareFloorCalcCaches(ZrdFoucs* beam, sys::Database* database, std::uint64_t floorId, bool allMembers) {
    PrepareFloorCalcCaches(ModuleFloorCalcCaches(), beam, database, floorId, allMembers);
}

void ClearFloorCalcCaches() {
    ClearFloorCalcCaches(ModuleFloorCalcCaches());
}

} // namespace korvath
