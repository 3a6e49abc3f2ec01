/*
 * Puts entities on the current floor, marks them erased, measures them and gathers them by class
 * or by box. The functions that take a transaction pointer work through a TransactionScope, which
 * yields the caller's transaction or one of its own, and they give up when it yields none. Both
 * collectors share one walk over the floor and differ in the visitor they hand to it, which
 * decides what is kept.
 */
#include "plugins/korvath/common/entity_operations.h"

#include <algorithm>

#include "plugins/korvath/common/transaction_scope.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_editor.h"

namespace korvath {

namespace {

// Gives 0 when no database is open, which both users of it take to mean that there is no floor.
std::uint64_t CurrentFloorId()
{
    sys::Database* database = sys::OpenDatabase();
    return database != nullptr ? database->CurrentFloorId() : 0;
}

// Walks the current floor's entities in their order: for each stored entity, the reading
// object and the transaction to take a writing copy from.
template <typename Visit>
void WalkCurrentFloor(sys::Transaction& transaction, bool forWrite, Visit visit)
{
    const std::uint64_t floorId = CurrentFloorId();
    if (floorId == 0) return;
    auto* floor = static_cast<sys::BlockTable*>(transaction.GetObject(floorId, forWrite));
    if (floor == nullptr) return;
    // The count is read once, so an entity appended to the floor during the walk is not visited by
    // it.
    const std::int32_t count = floor->EntityCount();
    for (std::int32_t i = 0; i < count; ++i) {
        const std::uint64_t id = floor->EntityAt(i);
        // Opened for reading even when forWrite is set, so that entities the visitor turns down
        // are not opened for writing; TakeCopy opens the kept ones a second time.
        auto* entity = static_cast<sys::Entity*>(transaction.GetObject(id, false));
        if (entity != nullptr) visit(id, entity);
    }
}

sys::Entity* TakeCopy(sys::Transaction& transaction, std::uint64_t id, sys::Entity* reading, bool writing)
{
    return writing ? static_cast<sys::Entity*>(transaction.GetObject(id, true)) : reading;
}

} // namespace

std::uint64_t AppendEntityToFloor(sys::Entity* entity, sys::Transaction* transaction)
{
    if (entity == nullptr) return 0;
    TransactionScope scope(transaction);
    if (scope.Get() == nullptr) return 0;
    const std::uint64_t id = scope.Get()->AddObject(entity);
    if (id == 0) return 0;
    const std::uint64_t floorId = CurrentFloorId();
    // The entity joins the database first and the floor second. When the floor cannot be opened
    // the id is still returned, so a nonzero result tells that the database took the entity, not
    // that the floor lists it.
    if (auto* floor = static_cast<sys::BlockTable*>(floorId != 0 ? scope.Get()->GetObject(floorId, true) : nullptr)) {
        floor->AppendEntity(entity);
    }
    return id;
}

void EraseEntities(const std::uint64_t* ids, int count, sys::Transaction* transaction)
{
    if (ids == nullptr || count <= 0) return;
    TransactionScope scope(transaction);
    if (scope.Get() == nullptr) return;
    for (int i = 0; i < count; ++i) EraseEntity(ids[i], *scope.Get());
}

void EraseEntity(std::uint64_t id, sys::Transaction& transaction)
{
    if (sys::HandledObject* object = transaction.GetObject(id, true)) object->SetErased();
}

sys::Bound2d MeasureEntityExtents(sys::Entity* entity)
{
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr || entity == nullptr) return sys::Bound2d();
    sys::Bound3d extents;
    editor->MeasureEntity(extents, entity);
    // An entity that measures as nothing gives the same default box as a missing editor or a null
    // entity.
    return extents.IsEmpty() ? sys::Bound2d() : extents.ToBound2d();
}

void CollectEntitiesInBox(std::span<const sys::ClassDescriptor* const> classes, sys::Transaction* transaction,
                          const sys::Bound2d* box, std::vector<sys::Entity*>* out, bool forWrite)
{
    TransactionScope scope(transaction);
    if (scope.Get() == nullptr || out == nullptr) return;
    // A transaction begun here is committed before the function returns, too early for the caller
    // to change anything under it, so writing copies need a transaction from the caller.
    const bool writing = forWrite && scope.Given();
    WalkCurrentFloor(*scope.Get(), writing, [&](std::uint64_t id, sys::Entity* entity) {
        for (const sys::ClassDescriptor* descriptor : classes) {
            if (descriptor == nullptr || !entity->IsKindOf(descriptor)) continue;
            // Only the first class the entity is a kind of is looked at.
            if (box != nullptr && !MeasureEntityExtents(entity).Intersects(*box)) return;
            sys::Entity* taken = TakeCopy(*scope.Get(), id, entity, writing);
            // The list is not cleared first, so the duplicate test also covers what the caller
            // already had in it, and several calls can gather into one list. The search is linear
            // in the length of the list.
            if (taken != nullptr && std::find(out->begin(), out->end(), taken) == out->end()) out->push_back(taken);
            return;
        }
    });
}

void CollectEntitiesOfKinds(std::span<const sys::ClassDescriptor* const> classes, sys::Transaction* transaction,
                            std::vector<sys::Entity*>* out, bool forWrite)
{
    TransactionScope scope(transaction);
    if (scope.Get() == nullptr || out == nullptr) return;
    const bool writing = forWrite && scope.Given();
    WalkCurrentFloor(*scope.Get(), writing, [&](std::uint64_t id, sys::Entity* entity) {
        for (const sys::ClassDescriptor* descriptor : classes) {
            if (descriptor == nullptr || !entity->IsKindOf(descriptor)) continue;
            // There is no return after a match: with a base class and its derived class both
            // listed, a derived entity is added twice.
            if (sys::Entity* taken = TakeCopy(*scope.Get(), id, entity, writing)) out->push_back(taken);
        }
    });
}

} // namespace korvath
