#include "tolvek/sys/plugin/floor_class_indexes.h"

#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/plugin/host_document.h"

namespace sys {

namespace {

// A wall of 6 m or a roof over a bay lies in two or three cells of 4 m instead of four or five of
// 2 m: each search looks up fewer cells, in a table of cells half as large, which on a floor of
// 10 000 walls lies far out of the cache.
constexpr double kCellSide = 4000.0;

struct ClassIndex {
    std::uint64_t floorId = 0;
    std::string className;
    int boxKind = 0;
    std::int32_t entityCount = 0;
    std::uint64_t lastEntity = 0;
    std::unique_ptr<FloorPlanIndex> index;
};

// The indexes of one state of the model; the drawing (the view's thread) and the commands (the
// command thread) may ask at the same time.
struct ClassIndexes {
    std::mutex lock;
    const Database* database = nullptr;
    std::uint64_t changes = 0;
    std::vector<ClassIndex> indexes;
    int builds = 0;
};

ClassIndexes& Indexes() {
    static ClassIndexes indexes;
    return indexes;
}

// What tells whether an index of the floor still holds for the model: the document's count of
// changes, the floor's count of entities and its last one.
struct ModelState {
    std::uint64_t changes = 0;
    std::int32_t entityCount = 0;
    std::uint64_t lastEntity = 0;
};

// False for no floor. Read before the indexes' lock is taken: the document answers the count of
// changes.
bool StateOf(Database& database, std::uint64_t floorId, ModelState& state) {
    auto* floor = dynamic_cast<BlockTable*>(floorId != 0 ? database.GetObject(floorId) : nullptr);
    if (floor == nullptr) return false;
    state.changes = DatabaseChanges();
    state.entityCount = floor->EntityCount();
    // A transaction taken back frees the members it appended without a change counted, and one
    // begun after it may append as many again: their handles are new, so the last one differs.
    state.lastEntity = state.entityCount > 0 ? floor->EntityAt(state.entityCount - 1) : 0;
    return true;
}

// The index of the floor, class and kind of box for the model in `state`, made anew where there
// is none, it is out of date, or it keeps no loops and `loopsOf` asks for them; made by `loopsOf`
// when given, else by `boxOf`. Called with the indexes' lock held.
FloorPlanIndex* IndexFor(ClassIndexes& all, Database& database, std::uint64_t floorId, const ModelState& state,
                         const char* className, int boxKind, const FloorPlanIndex::BoxOf* boxOf,
                         const FloorPlanIndex::LoopsOf* loopsOf) {
    if (all.database != &database || all.changes != state.changes) {
        all.indexes.clear();
        all.database = &database;
        all.changes = state.changes;
    }
    ClassIndex* entry = nullptr;
    for (ClassIndex& index : all.indexes)
        if (index.floorId == floorId && index.className == className && index.boxKind == boxKind) entry = &index;
    if (entry == nullptr) entry = &all.indexes.emplace_back(ClassIndex{floorId, className, boxKind, -1, 0, nullptr});
    if (entry->index == nullptr || entry->entityCount != state.entityCount || entry->lastEntity != state.lastEntity ||
        (loopsOf != nullptr && !entry->index->KeepsLoops())) {
        const std::string name = className;
        FloorPlanIndex::Keep keep = [name](const Entity& entity) {
            const char* own = entity.ClassName();
            return own != nullptr && name == own;
        };
        entry->index = loopsOf != nullptr
                           ? std::make_unique<FloorPlanIndex>(database, floorId, std::move(keep), *loopsOf, kCellSide)
                           : std::make_unique<FloorPlanIndex>(database, floorId, std::move(keep), *boxOf,
                                                              FloorPlanIndex::Holds::kObjects, kCellSide);
        entry->entityCount = state.entityCount;
        entry->lastEntity = state.lastEntity;
        ++all.builds;
    }
    return entry->index.get();
}

} // namespace

void CollectFloorClassMeeting(Database& database, std::uint64_t floorId, const char* className, const Bound2d& box,
                              std::vector<Entity*>& out, int boxKind, const FloorPlanIndex::BoxOf& boxOf) {
    ModelState state;
    if (className == nullptr || box.IsEmpty() || !StateOf(database, floorId, state)) return;
    ClassIndexes& all = Indexes();
    std::vector<Entity*> found;
    {
        const std::lock_guard<std::mutex> hold(all.lock);
        IndexFor(all, database, floorId, state, className, boxKind, &boxOf, nullptr)->Find(box, found);
    }
    out.insert(out.end(), found.begin(), found.end());
}

void CollectFloorClassLoopsMeeting(Database& database, std::uint64_t floorId, const char* className,
                                   const Bound2d& box, FoundLoops& out, int boxKind,
                                   const FloorPlanIndex::LoopsOf& loopsOf) {
    out.Clear();
    ModelState state;
    if (className == nullptr || box.IsEmpty() || !StateOf(database, floorId, state)) return;
    ClassIndexes& all = Indexes();
    // The loops are copied out while the lock is held: a refiling on another thread may move
    // the store.
    const std::lock_guard<std::mutex> hold(all.lock);
    IndexFor(all, database, floorId, state, className, boxKind, nullptr, &loopsOf)->FindLoops(box, out);
}

void RefileFloorClassMember(Database& database, const Entity& member, int boxKind, const Bound2d& box,
                            const FloorPlanIndex::Loops* loops) {
    const char* name = member.ClassName();
    if (name == nullptr) return;
    ClassIndexes& all = Indexes();
    const std::lock_guard<std::mutex> hold(all.lock);
    if (all.database != &database) return;
    for (ClassIndex& index : all.indexes) {
        if (index.index == nullptr || index.boxKind != boxKind || index.floorId != member.BlockId() ||
            index.className != name)
            continue;
        // A transaction's copy changes nothing the searches see until it is committed (a change):
        // the index holds the stored object, which the model does not replace while it serves.
        if (index.index->HeldObject(member.Handle()) != &member) continue;
        if (loops != nullptr) index.index->Refile(member.Handle(), box, *loops);
        else if (index.index->KeepsLoops()) index.index.reset();
        else index.index->Refile(member.Handle(), box);
    }
}

void ForgetFloorClassIndexes() {
    ClassIndexes& all = Indexes();
    const std::lock_guard<std::mutex> hold(all.lock);
    all.indexes.clear();
    all.database = nullptr;
    all.changes = 0;
}

int FloorClassIndexBuilds() {
    ClassIndexes& all = Indexes();
    const std::lock_guard<std::mutex> hold(all.lock);
    return all.builds;
}

} // namespace sys
