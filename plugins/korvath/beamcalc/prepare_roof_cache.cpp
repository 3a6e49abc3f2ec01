// The floor caches prepared once per calculation batch.
#include "plugins/korvath/beamcalc/prepare_roof_cache.h"

#include <utility>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/floor_calc_caches.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

namespace {

// The batch the module's caches were built for; used on the UI thread only.
int& PreparedBatch() {
    static int batch = 0;
    return batch;
}

} // namespace

void PrepareRoofCache(FloorCalcCaches& caches, int& prepared, ZrdFoucs* beam, int batchId) {
    if (beam == nullptr) return;
    // Caches emptied since (a settings reload drops them) are built again in the same batch.
    if (batchId != 0 && batchId == prepared && caches.floorId == beam->BlockId() && beam->BlockId() != 0) return;
    prepared = batchId;
    // The floor caches keep a floor's records until another floor asks; between two batches
    // the members may have moved, so a new batch always builds them again.
    ClearFloorCalcCaches(caches);
    PrepareFloorCalcCaches(caches, beam, sys::OpenDatabase(), batchId != 0 ? beam->BlockId() : 0, batchId != 0);
}

void PrepareRoofCache(ZrdFoucs* beam, int batchId) {
    PrepareRoofCache(ModuleFloorCalcCaches(), PreparedBatch(), beam, batchId);
}

void LeaveCachesToModule(FloorCalcCaches&& caches, int batchId) {
    FloorCalcCaches& module = ModuleFloorCalcCaches();
    ClearFloorCalcCaches(module);
    module.floorId = caches.floorId;
    module.databaseChanges = caches.databaseChanges;
    module.roofBottom = caches.roofBottom;
    module.roofTop = caches.roofTop;
    module.roofCount = caches.roofCount;
    module.roofFaces = std::move(caches.roofFaces);
    module.roofFloorId = caches.roofFloorId;
    // The index knows its list by address: it follows the records to the module's list.
    const bool indexed = caches.index.Serves(caches.supports);
    module.supports = std::move(caches.supports);
    if (indexed) {
        module.index = std::move(caches.index);
        module.index.MoveTo(module.supports);
    } else {
        module.index.Build(module.supports);
    }
    ClearFloorCalcCaches(caches);
    if (batchId != 0) PreparedBatch() = batchId;
}

} // namespace korvath
