/*
 * Finds members by class name on a floor and wraps them as BeamSupport records. Each query picks a
 * class list, a floor and usually the asking member's plan box, gets the entities from a floor
 * index or by walking the floor, and passes them to MakeSupports, which leaves out the asking
 * member. Records are appended to the caller's list, so earlier results stay in it. Roofs are the
 * exception: they come back as plain entities, filtered by layer. The records hold bare entity
 * pointers and do not keep the members alive.
 */
#include "plugins/korvath/supports/member_class_lists.h"

#include <cstring>
#include <memory>

#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/common/floor_column_index.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/transaction_scope.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

namespace {

// The secondary wall classes are kept apart because CollectBeamSupports adds them only when its
// flags ask for them.
constexpr const char* kBeamSupports[] = {
    "CZhuGouJian",    "CQiangGouJian",  "ZrdBasicModelClass", "ZrdFoucs",         "Gravik",
    "ZrdRaft",        "ZrdFoot",        "ZrdPile",            "ZrdPileBeam",      "ZrdPileCage",
    "CCTSZ_GouJian",  "CCTLBX_GouJian", "CCTYX_GouJian",      "CMenKanGouJian",   "CMenLiangGouJian",
    "ZrdSPJY",
};
constexpr const char* kSecondaryWalls[] = {"CGGQiangGj", "ErCiCGGQiangGj"};
constexpr const char* kColumns[] = {"CZhuGouJian"};
constexpr const char* kRoofs[] = {"ZrdRoof"};
constexpr const char* kBeamsAndStripFootings[] = {"ZrdFoucs", "ZrdShapeBasic"};
constexpr const char* kFootingsAndPileCaps[] = {
    "ZrdFoot", "ZrdPile", "ZrdPileBeam", "ZrdPileCage", "CCTSZ_GouJian", "CCTLBX_GouJian", "CCTYX_GouJian",
};

// Members answer property 2 with the 2D box of their outline.
constexpr int kPlanBoxProperty = 2;
constexpr double kSupportReach = 2500.0;

sys::Bound2d PlanBox(const sys::Entity& member)
{
    sys::Bound2d box;
    // A member that does not answer gets an empty box, which CollectBeamSupports tests for before
    // growing it.
    if (!member.GetProperty(kPlanBoxProperty, &box)) box.SetEmpty();
    return box;
}

// Collects on one floor and wraps what was found; the entity list is emptied first.
void CollectAndWrap(ClassNameList names, sys::Transaction* transaction, const sys::Bound2d* box, std::uint64_t floorId,
                    std::uint64_t excludedId, int height, std::uint8_t flag1, std::uint8_t flag2,
                    BeamSupportList* out)
{
    std::vector<sys::Entity*> entities;
    CollectEntitiesByClass(false, names, transaction, &entities, box, floorId);
    // flag1 ends up as the record's sameFloor, and flag2 decides whether columns are asked if they
    // are frame columns.
    MakeSupports(entities, out, excludedId, height, flag1, flag2);
}

// The queries a strip footing or a footing asks: the member's own floor and plan box.
void CollectOnMemberFloor(ClassNameList names, sys::Entity* member, sys::Transaction* transaction,
                          BeamSupportList* out)
{
    // Checked before the member's box and floor are read from it.
    if (member == nullptr || out == nullptr) return;
    TransactionScope scope(transaction);
    const sys::Bound2d box = PlanBox(*member);
    const std::uint64_t floor = member->BlockId();
    // In a batch the floor's members of these classes come from its index; the walk otherwise.
    std::vector<sys::Entity*> entities;
    if (!FindIndexedMembers(scope.Get(), floor, names, box, &entities))
        CollectEntitiesByClass(false, names, scope.Get(), &entities, &box, floor);
    // With sameFloor set to 1 the floor elevation is stored in the record but not added to the
    // pieces.
    MakeSupports(entities, out, member->Handle(), FloorElevation(floor), 1, 0);
}

} // namespace

ClassNameList BeamSupportClassNames() { return kBeamSupports; }
ClassNameList SecondaryWallClassNames() { return kSecondaryWalls; }
ClassNameList ColumnClassNames() { return kColumns; }
ClassNameList RoofClassNames() { return kRoofs; }
ClassNameList BeamAndStripFootingClassNames() { return kBeamsAndStripFootings; }
ClassNameList FootingAndPileCapClassNames() { return kFootingsAndPileCaps; }

void CollectEntitiesByClass(bool forWrite, ClassNameList names, sys::Transaction* transaction,
                            std::vector<sys::Entity*>* out, const sys::Bound2d* box, std::uint64_t floorId)
{
    // Floor id 0 stands for no floor, so a caller may pass on the id of a neighbouring floor that
    // does not exist.
    if (floorId == 0 || out == nullptr) return;
    TransactionScope scope(transaction);
    if (scope.Get() == nullptr) return;
    // A writing copy lives as long as its transaction: the one begun here ends before the
    // caller looks at what was found, and its copies with it.
    const bool writing = forWrite && scope.Given();
    // The cast is unchecked: floorId must be the id of a floor's block table.
    auto* floor = static_cast<sys::BlockTable*>(scope.Get()->GetObject(floorId, writing));
    if (floor == nullptr) return;
    const std::int32_t count = floor->EntityCount();
    for (std::int32_t i = 0; i < count; ++i) {
        const std::uint64_t id = floor->EntityAt(i);
        // Opened for reading first; only members that pass the class and box tests are opened
        // again for writing.
        auto* entity = static_cast<sys::Entity*>(scope.Get()->GetObject(id, false));
        if (entity == nullptr) continue;
        const char* className = entity->ClassName();
        // The loop does not stop at a match, so a class named twice in the list would return its
        // members twice.
        for (const char* name : names) {
            if (className == nullptr || std::strcmp(className, name) != 0) continue;
            // Extents are measured only for members of a wanted class. A null box takes in the
            // whole floor.
            if (box != nullptr && !MeasureEntityExtents(entity).Intersects(*box)) continue;
            sys::Entity* taken = writing ? static_cast<sys::Entity*>(scope.Get()->GetObject(id, true)) : entity;
            if (taken != nullptr) out->push_back(taken);
        }
    }
}

void MakeSupports(const std::vector<sys::Entity*>& entities, BeamSupportList* out, std::uint64_t excludedId,
                  int height, std::uint8_t flag1, std::uint8_t flag2)
{
    if (out == nullptr) return;
    for (sys::Entity* entity : entities) {
        // An excludedId of 0 excludes nothing. Otherwise the asking member is dropped here, so it
        // never becomes its own support.
        if (entity == nullptr || (excludedId != 0 && entity->Handle() == excludedId)) continue;
        auto record = std::make_unique<BeamSupport>();
        GatherBeamSupports(record.get(), entity, height, flag1 != 0, flag2 != 0);
        // Appended even if the member gave no outline, so callers must expect records without
        // pieces.
        out->push_back(std::move(record));
    }
}

void CollectBeamSupports(sys::Entity* member, sys::Transaction* transaction, BeamSupportList* out, int flags)
{
    // Without a member there is no box and no exclusion: the chosen floors are read whole.
    sys::Database* database = sys::OpenDatabase();
    if (database == nullptr || out == nullptr) return;
    sys::Bound2d box;
    if (member != nullptr) {
        const sys::Bound2d plan = PlanBox(*member);
        // The library's box cannot grow an empty box: such a member has nothing to rest on.
        if (plan.IsEmpty()) return;
        // A beam's supports may stand clear of its outline, so the search box is the plan box
        // grown by 2500 in x and y.
        box = plan.Inflate(kSupportReach, kSupportReach);
    }
    const sys::Bound2d* bounds = member != nullptr ? &box : nullptr;
    // The member's own floor gives the height unless the flag rules it out; otherwise
    // FloorElevation is asked with 0.
    const bool ownFloor = member != nullptr && (flags & kSupportsCurrentFloorHeight) == 0;
    const int height = FloorElevation(ownFloor ? member->BlockId() : 0);
    const std::uint64_t excluded = member != nullptr ? member->Handle() : 0;

    // Copied into a vector because the fixed list cannot take the secondary walls.
    std::vector<const char*> names(kBeamSupports, kBeamSupports + std::size(kBeamSupports));
    if ((flags & kSupportsSecondaryWalls) != 0) names.insert(names.end(), std::begin(kSecondaryWalls), std::end(kSecondaryWalls));

    TransactionScope scope(transaction);
    // The floors above and below are counted from the current floor, not from the one the member
    // stands on.
    const std::uint64_t current = database->CurrentFloorId();
    if ((flags & kSupportsCurrentFloor) != 0) CollectAndWrap(names, scope.Get(), bounds, current, excluded, height, 1, 1, out);
    if ((flags & kSupportsFloorAbove) != 0) {
        // Remembers where the upper floor's records begin, so that those already in the list are
        // not marked as upper members.
        const std::size_t first = out->size();
        CollectAndWrap(names, scope.Get(), bounds, database->NextFloorId(current), excluded, height, 0, 1, out);
        for (std::size_t i = first; i < out->size(); ++i)
            (*out)[i]->upperMember = true;
    }
    if ((flags & kSupportsFloorBelow) != 0) {
        // Like the floor above, read with sameFloor 0, so the height is added to the pieces'
        // elevations; these records get no mark of their own.
        CollectAndWrap(names, scope.Get(), bounds, database->PreviousFloorId(current), excluded, height, 0, 1, out);
    }
}

// Here the floors are counted from the member's own floor: its columns come first, then those of
// the floor above.
void CollectColumnsOnMember(sys::Entity* member, sys::Transaction* transaction, BeamSupportList* out)
{
    sys::Database* database = sys::OpenDatabase();
    if (member == nullptr || database == nullptr || out == nullptr) return;
    TransactionScope scope(transaction);
    const sys::Bound2d box = PlanBox(*member);
    const std::uint64_t floor = member->BlockId();
    const int height = FloorElevation(floor);
    // In a batch the floor's columns come from its index; the walk otherwise.
    const auto collect = [&](std::uint64_t floorId, std::uint8_t sameFloor) {
        std::vector<sys::Entity*> columns;
        if (!FindIndexedColumns(scope.Get(), floorId, box, &columns))
            CollectEntitiesByClass(false, kColumns, scope.Get(), &columns, &box, floorId);
        // The last 0 means the columns are not asked about being frame columns, so isFrameColumn
        // keeps its default of true.
        MakeSupports(columns, out, member->Handle(), height, sameFloor, 0);
    };
    collect(floor, 1);
    // Tested here because the index lookup in collect would otherwise be asked for floor 0.
    if (const std::uint64_t above = database->NextFloorId(floor); above != 0) collect(above, 0);
}

void CollectCurrentFloorRoofs(sys::Transaction* transaction, std::vector<sys::Entity*>* out)
{
    sys::Document* document = sys::OpenDocument();
    sys::Database* database = sys::OpenDatabase();
    if (database == nullptr || out == nullptr) return;
    std::vector<sys::Entity*> roofs;
    // No box is given: the current floor's roofs are all gathered and then narrowed by layer.
    CollectEntitiesByClass(false, kRoofs, transaction, &roofs, nullptr, database->CurrentFloorId());
    const std::int64_t layer = document->CurrentLayer();
    for (sys::Entity* roof : roofs) {
        // A current layer of 0 lets roofs of any layer through; otherwise only those on that layer
        // are kept.
        if (layer == 0 || roof->Layer() == layer) out->push_back(roof);
    }
}

void CollectBeamsAndStripFootings(sys::Entity* member, sys::Transaction* transaction, BeamSupportList* out)
{
    // Searches the member's own floor only, within its plan box as it is, without the wider reach
    // used for beams.
    CollectOnMemberFloor(kBeamsAndStripFootings, member, transaction, out);
}

void CollectFootingsAndPileCaps(sys::Entity* member, sys::Transaction* transaction, BeamSupportList* out)
{
    CollectOnMemberFloor(kFootingsAndPileCaps, member, transaction, out);
}

} // namespace korvath
