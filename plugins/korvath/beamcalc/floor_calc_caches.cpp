// FloorCalcCaches: building and clearing the caches of one floor.
#include "plugins/korvath/beamcalc/floor_calc_caches.h"

#include <array>
#include <climits>
#include <memory>
#include <vector>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/common/member_class_lists.h"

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
    caches.roofBottom = 0;
    caches.roofTop = 0;
}

void PrepareFloorCalcCaches(FloorCalcCaches& caches, ZrdFoucs* beam, sys::Database* database,
                            std::uint64_t floorId, bool allMembers) {
    (void)database;
    const std::uint64_t changes = DatabaseChanges();
    if (floorId != 0 && floorId == caches.floorId && changes == caches.databaseChanges) return;
    ClearFloorCalcCaches(caches);
    caches.databaseChanges = changes;
    caches.roofBottom = INT_MAX;
    caches.roofTop = -INT_MAX;
    caches.floorId = floorId;
    std::vector<sys::Entity*> beams;
    if (floorId == 0 && beam != nullptr) beams.push_back(beam);
    // stub: the roof members of the floor become roof-fold records with the roof members, and
    // beams under them take the roof pass; until then the floor counts no roofs.
    if (floorId != 0) {
        static constexpr std::array<const char*, 1> kBeams = {"ZrdFoucs"};
        CollectEntitiesByClass(!allMembers, kBeams, nullptr, &beams, nullptr, floorId);
    }
    const int mode = allMembers ? 19 : 3;
    CollectBeamSupports(beams.size() <= 1 ? static_cast<sys::Entity*>(beam) : nullptr, nullptr,
                        &caches.supports, mode);
    // The outline edges are otherwise made on a part's first crossing; made here, the beams
    // of a batch only read the shared supports and may be calculated side by side.
    for (const std::unique_ptr<BeamSupport>& support : caches.supports)
        for (SupportPart& part : support->parts)
            part.BuildEdges();
    caches.index.Build(caches.supports);
}

void PrepareFloorCalcCaches(ZrdFoucs* beam, sys::Database* database, std::uint64_t floorId, bool allMembers) {
    PrepareFloorCalcCaches(ModuleFloorCalcCaches(), beam, database, floorId, allMembers);
}

void ClearFloorCalcCaches() {
    ClearFloorCalcCaches(ModuleFloorCalcCaches());
}

} // namespace korvath
