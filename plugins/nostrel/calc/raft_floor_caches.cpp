/*
 * Scans one floor for its raft members and keeps the result in a store shared by the whole module
 * until another stamp arrives. ScanRaftFloor fills shapes and footprints, adjusts the shapes and
 * groups them; CachedContext then builds a group's solids when first asked. Contexts point to the
 * footprints and are keyed by group, and groups point into shapes, so all of it is built and
 * dropped together.
 */
#include "plugins/nostrel/calc/raft_floor_caches.h"

#include <cstring>

#include "plugins/nostrel/calc/calculation_solids.h"
#include "plugins/nostrel/calc/compute_raft_quantities.h"
#include "plugins/nostrel/calc/shape_alignment.h"
#include "plugins/nostrel/common/floor_levels.h"
#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/raft/zrd_base.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/plugin/host_document.h"

namespace nostrel {

namespace {

bool IsRaftMember(const char* name) {
    for (const char* n : {"ZrdRaft", "ZrdCatch", "ZrdZD", "ZrdDJ"})
        if (std::strcmp(name, n) == 0) return true;
    return false;
}

} // namespace

RaftFloorCaches& ModuleRaftFloorCaches() {
    static RaftFloorCaches caches;
    return caches;
}

void ClearRaftCaches() {
    RaftFloorCaches& c = ModuleRaftFloorCaches();
    // Whatever refers to other entries goes first: contexts, then groups, then the shapes and
    // footprints they point at.
    c.contexts.clear();
    c.groups.clear();
    c.shapes.clear();
    c.footprints.clear();
    c.nextFloorFootprints.clear();
}

void ScanRaftFloor(std::uint64_t floorId, int stamp) {
    RaftFloorCaches& c = ModuleRaftFloorCaches();
    if (c.stamp != 0 && c.stamp == stamp) return;
    ClearRaftCaches();
    // The stamp is set before the database is opened, so a floor that cannot be read counts as
    // done for this stamp and leaves the caches empty.
    c.stamp = stamp;
    ++c.scans;
    sys::Database* database = sys::OpenDatabase();
    if (database == nullptr || floorId == 0) return;
    if (auto* floor = dynamic_cast<sys::BlockTable*>(database->GetObject(floorId))) {
        const std::int32_t count = floor->EntityCount();
        for (std::int32_t i = 0; i < count; ++i) {
            sys::HandledObject* object = database->GetObject(floor->EntityAt(i));
            if (object == nullptr || object->IsErased() || !IsRaftMember(object->ClassName())) continue;
            auto* member = dynamic_cast<ZrdBase*>(object);
            if (member == nullptr) continue;
            FoundationShape shape(member);
            if (shape.outline.empty()) {
                // A member without an outline has no box. The scan stops with the geometry
                // library's "err", which the host's batch reports for the member being
                // computed; the next batch scans again.
                ClearRaftCaches();
                // With the stamp kept, a second call with the same one would return early and find
                // empty caches.
                c.stamp = 0;
                throw "err";
            }
            c.shapes.push_back(std::move(shape));
        }
    }
    FloorMemberCollector collector{database, &c.shapes, &c.footprints, &c.nextFloorFootprints};
    CollectFloorMembers(collector, floorId, nullptr, 0);
    const std::uint64_t next = database->NextFloorId(floorId);
    if (next != 0) CollectFloorMembers(collector, next, nullptr, FloorElevation(floorId));
    AlignShapeEdges(c.shapes);
    SnapShapeVertices(c.shapes);
    TakeBackSlopeEdgeLines(c.shapes);
    // Grouping comes last because it stores pointers into shapes and reads the boxes and outlines
    // as they are now; nothing may be added to the vector afterwards.
    BuildRaftGroups(true, c.shapes, c.groups);
}

RaftCalcContext& CachedContext(const RaftGroup& group) {
    RaftFloorCaches& c = ModuleRaftFloorCaches();
    // The key is the group's address, so the argument has to be the element of groups itself, not
    // a copy.
    auto& slot = c.contexts[&group];
    if (!slot) {
        slot = std::make_unique<RaftCalcContext>();
        slot->SetFootprints(&c.footprints, &c.nextFloorFootprints);
        BuildCalculationSolids(const_cast<RaftGroup&>(group), *slot);
    }
    return *slot;
}

} // namespace nostrel
