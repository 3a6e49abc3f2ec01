#include "plugins/durvane/common/floor_class_index.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/plugin/floor_plan_index.h"

namespace durvane {

namespace {

constexpr int kOutlinesKey = 4;

struct ClassIndex {
    std::uint64_t floorId = 0;
    std::string className;
    MemberBox by = MemberBox::kPlan;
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

sys::Bound2d OutlinesBox(const sys::HandledObject& member) {
    OutlineList outlines;
    member.GetProperty(kOutlinesKey, &outlines);
    sys::Bound2d box;
    for (const Outline& outline : outlines)
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const sys::PolyVertex& v = outline[i];
            box.Extend(v.point);
            sys::Arc2d arc;
            if (v.bulge != 0 && sys::Arc2d::FromBulge(v.point, outline[(i + 1) % outline.size()].point, v.bulge, arc)) {
                box.Extend(arc.center.Subtract(sys::Point2d(arc.radius, arc.radius)));
                box.Extend(arc.center.Add(sys::Point2d(arc.radius, arc.radius)));
            }
        }
    return box;
}

void CollectFloorEntitiesMeeting(std::uint64_t floorId, const char* className, const sys::Bound2d& box,
                                 EntityList& out, MemberBox by) {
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
            if (index.floorId == floorId && index.className == className && index.by == by) entry = &index;
        if (entry == nullptr) entry = &all.indexes.emplace_back(ClassIndex{floorId, className, by, -1, nullptr});
        if (entry->index == nullptr || entry->entityCount != entityCount) {
            const std::string name = className;
            sys::FloorPlanIndex::BoxOf boxOf;
            if (by == MemberBox::kOutlines)
                boxOf = [](const sys::Entity& entity, sys::Bound2d& b) {
                    b = OutlinesBox(entity);
                    return !b.IsEmpty();
                };
            entry->index = std::make_unique<sys::FloorPlanIndex>(
                *database, floorId,
                [name](const sys::Entity& entity) {
                    const char* own = entity.ClassName();
                    return own != nullptr && name == own;
                },
                std::move(boxOf));
            entry->entityCount = entityCount;
            ++all.builds;
        }
        entry->index->Find(box, found);
    }
    out.insert(out.end(), found.begin(), found.end());
}

void RefileMemberOutlines(const sys::HandledObject& member) {
    const char* name = member.ClassName();
    const auto* entity = dynamic_cast<const sys::Entity*>(&member);
    sys::Database* database = OpenDatabase();
    // A transaction's copy changes nothing the searches see until it is committed (a change).
    if (name == nullptr || entity == nullptr || database == nullptr || database->GetObject(member.Handle()) != &member)
        return;
    ClassIndexes& all = Indexes();
    const std::lock_guard<std::mutex> hold(all.lock);
    bool measured = false;
    sys::Bound2d box;
    for (ClassIndex& index : all.indexes) {
        if (index.by != MemberBox::kOutlines || index.floorId != entity->BlockId() || index.className != name) continue;
        if (!measured) box = OutlinesBox(member);
        measured = true;
        index.index->Refile(member.Handle(), box);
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

} // namespace durvane
