/*
 * Rebuilds the module's roof caches from the current floor and reshapes what lies under the roofs,
 * all in one transaction. A single pass over the floor's entities splits the bottom slabs, adds
 * the roofs to the caches and sets the beams aside. The beams follow in a second pass, because
 * they read the caches, which must hold every roof by then. In between, the cached height range is
 * moved from the floor frame to absolute heights.
 */
#include "plugins/korvath/beamcalc/refresh_roof_elevations.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/floor_calc_caches.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/roof/roof_slab_context.h"
#include "plugins/korvath/roof/zrd_roof.h"
#include "plugins/korvath/roof/zrd_roof_di_jin.h"
#include "plugins/korvath/settings/roof_slab_settings.h"
#include "plugins/korvath/supports/member_class_lists.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/show_host_prompt.h"

namespace korvath {

namespace {

constexpr const wchar_t* kStepPrompt = L"①刷新当前屋面折梁和屋面底板标高数据";

} // namespace

void RefreshRoofElevations() {
    sys::Database* database = sys::OpenDatabase();
    if (database == nullptr) return;
    sys::ShowHostPrompt(kStepPrompt);
    // The roof faces are gathered anew below; until then no beam finds the old ones.
    FloorCalcCaches& caches = ModuleFloorCalcCaches();
    ClearFloorCalcCaches(caches);
    // An inverted range, bottom above top, stands for no roof seen yet.
    caches.roofTop = -2147483647;
    caches.roofBottom = 2147483647;
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) {
        sys::ShowHostPrompt(L"");
        return;
    }
    sys::Document* document = sys::OpenDocument();
    const int layer = document != nullptr ? static_cast<int>(document->CurrentLayer()) : 0;
    // Collected before the entity loop, so a slab can be split under the roofs even when it is
    // found ahead of them.
    const RoofSlabContext roofs = CollectFloorRoofs(transaction, layer);
    const int notch = ColumnNotchLength();
    const std::uint64_t floor = database->CurrentFloorId();

    static constexpr std::array<const char*, 3> kNames = {"ZrdRoofDiJin", "ZrdRoof", "ZrdFoucs"};
    std::vector<sys::Entity*> found;
    CollectEntitiesByClass(true, ClassNameList(kNames.data(), kNames.size()), transaction, &found, nullptr, floor);
    std::vector<ZrdFoucs*> beams;
    for (sys::Entity* entity : found) {
        if (entity == nullptr) continue;
        if (entity->IsKindOf(&ZrdRoofDiJin::ClassDesc)) {
            auto* slab = static_cast<ZrdRoofDiJin*>(entity);
            std::vector<sys::Point2d> outline;
            slab->GetOutline(&outline);
            std::vector<SlopedFace> faces;
            roofs.SplitUnderRoofs(&outline, &faces, notch);
            slab->SetFaces(std::move(faces));
            // The cached body was built from the old faces; kept, the 3D view would show the
            // slab where it no longer is.
            slab->SetSolidDirty(true);
        } else if (entity->IsKindOf(&ZrdRoof::ClassDesc)) {
            AddRoofToFloorCalcCaches(caches, *static_cast<const ZrdRoof*>(entity));
        } else if (entity->IsKindOf(&ZrdFoucs::ClassDesc)) {
            // Only set aside: a roof later in the list could still change the faces and heights
            // this beam has to meet.
            beams.push_back(static_cast<ZrdFoucs*>(entity));
        }
    }
    // Counts faces, not roof entities; one roof may bring several.
    caches.roofCount = static_cast<std::int32_t>(caches.roofFaces.size());
    caches.roofFloorId = floor;
    // Without roofs the limits still hold their starting values, and adding a positive base to
    // 2147483647 would overflow.
    if (!caches.roofFaces.empty() && !beams.empty()) {
        // The roofs' heights are in the floor frame; the beams' bottoms are absolute.
        const std::uint64_t beamFloor = beams.front()->BlockId();
        // With a floor from 3000 to 6000 the base is 3000, so a roof range of 1000 to 2500 becomes
        // 4000 to 5500. The first beam's floor serves for all beams.
        const int base = FloorTopElevation(beamFloor) - FloorElevation(beamFloor);
        caches.roofBottom += base;
        caches.roofTop += base;
        for (ZrdFoucs* beam : beams) {
            std::int32_t levels[2] = {0, 0};
            // A beam at or above the highest roof point is left as it is: with a roof top of 5500,
            // a level of 5500 is skipped and 5400 goes on.
            if (!beam->GetProperty(1, levels) || levels[1] >= caches.roofTop) continue;
            BeamCalcContext scratch;
            // Each beam gets a fresh context, but all share the module's caches, so the roofs
            // gathered above are used rather than collected per beam.
            scratch.floorCaches = &caches;
            scratch.PrepareRoofPass(beam);
            // The formwork edition keeps column notches in the slabs and gives split beams its colours.
            if (InFormworkEdition()) beam->ApplyDisplayDefaults(2);
        }
    }
    transaction->Commit();
    sys::ShowHostPrompt(L"");
}

} // namespace korvath
