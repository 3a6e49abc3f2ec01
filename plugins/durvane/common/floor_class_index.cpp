#include "plugins/durvane/common/floor_class_index.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/plugin/floor_plan_index.h"

namespace durvane {

namespace {

struct ClassIndex {
    std::uint64_t floorId = 0;
    std::string className;
    std::int32_t entityCount = 0;
    std::unique_ptr<sys::FloorPlanIndex> index;
};

// The indexes of one state of the model; the drawing (the view's thread) and the commands (the
// command thread) may ask at the same time.
struct ClassIndexes {
    std::mutex lock;
    const sys::Database* database = nullptr;
    std::uint64_t changes = 0;
    std::vector<ClassIndex> indexes;
    int builds = 0;
};

ClassIndexes& Indexes() {
    static ClassIndexes indexes;
    return indexes;
}

} // namespace

void CollectFloorEntitiesMeeting(std::uint64_t floorId, const char* className, const sys::Bound2d& box,
                                 EntityList& out) {
    sys::Database* database = OpenDatabase();
    auto* floor = static_cast<sys::BlockTable*>(FindFloor(floorId));
    if (database == nullptr || floor == nullptr || className == nullptr || box.IsEmpty()) return;
    const std::uint64_t changes = sys::DatabaseChanges();
    const std::int32_t entityCount = floor->EntityCount();
    ClassIndexes& all = Indexes();
    std::vector<sys::Entity*> found;
    {
        const std::lock_guard<std::mutex> hold(all.lock);
        if (all.database != database || all.changes != changes) {
            all.indexes.clear();
            all.database = database;
            all.changes = changes;
        }
        ClassIndex* entry = nullptr;
        for (ClassIndex& index : all.indexes)
            if (index.floorId == floorId && index.className == className) entry = &index;
        if (entry == nullptr) entry = &all.indexes.emplace_back(ClassIndex{floorId, className, -1, nullptr});
        if (entry->index == nullptr || entry->entityCount != entityCount) {
            const std::string name = className;
            entry->index = std::make_unique<sys::FloorPlanIndex>(
                *database, floorId, [name](const sys::Entity& entity) {
                    const char* own = entity.ClassName();
                    return own != nullptr && name == own;
                });
            entry->entityCount = entityCount;
            ++all.builds;
        }
        entry->index->Find(box, found);
    }
    out.insert(out.end(), found.begin(), found.end());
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

} // namespace durvane
