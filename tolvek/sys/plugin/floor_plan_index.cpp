#include "tolvek/sys/plugin/floor_plan_index.h"

#include <algorithm>
#include <utility>

#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity.h"

namespace sys {

namespace {

constexpr int kMaxCellsPerAxis = 32;

bool PlanBox(const Entity& entity, Bound2d& box) {
    return entity.GetProperty(2, &box);
}

} // namespace

FloorPlanIndex::FloorPlanIndex(Database& database, std::uint64_t floorId, Keep keep, BoxOf boxOf, Holds holds,
                               double cellSide)
    : database_(database), floorId_(floorId), keep_(std::move(keep)), holds_(holds),
      grid_(cellSide, kMaxCellsPerAxis) {
    if (!boxOf) boxOf = &PlanBox;
    auto* floor = dynamic_cast<BlockTable*>(floorId != 0 ? database.GetObject(floorId) : nullptr);
    if (floor == nullptr) return;
    const std::int32_t count = floor->EntityCount();
    for (std::int32_t i = 0; i < count; ++i) {
        auto* entity = dynamic_cast<Entity*>(database.GetObject(floor->EntityAt(i)));
        if (entity == nullptr || !keep_(*entity)) continue;
        Bound2d box;
        if (!boxOf(*entity, box)) box.SetEmpty();
        // A member without a box is kept, unfiled, for a box that a refiling may give it.
        const auto number = static_cast<std::uint32_t>(members_.size());
        byHandle_.emplace(entity->Handle(), number);
        members_.push_back({entity->Handle(), box, holds_ == Holds::kObjects ? entity : nullptr});
        if (box.IsEmpty()) continue;
        ++filed_;
        grid_.Add(box);
        memberOf_.push_back(number);
    }
}

void FloorPlanIndex::Find(const Bound2d& box, std::vector<Entity*>& out) const {
    out.clear();
    if (box.IsEmpty()) return;
    std::vector<std::uint32_t> near;
    grid_.Near(box, near);
    for (std::uint32_t& number : near) number = memberOf_[number];
    // Ascending member numbers are the floor's order; a refiled member may come twice.
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    if (holds_ == Holds::kObjects) {
        for (std::uint32_t number : near) {
            Entity* entity = members_[number].object;
            if (members_[number].box.Intersects(box) && !entity->IsErased()) out.push_back(entity);
        }
        return;
    }
    for (std::uint32_t number : near) {
        const Member& member = members_[number];
        if (!member.box.Intersects(box)) continue;
        auto* entity = dynamic_cast<Entity*>(database_.GetObject(member.handle));
        if (entity != nullptr && keep_(*entity)) out.push_back(entity);
    }
}

void FloorPlanIndex::Refile(std::uint64_t handle, const Bound2d& box) {
    const auto it = byHandle_.find(handle);
    if (it == byHandle_.end()) return;
    Member& member = members_[it->second];
    // A member rebuilt again and again in the same shape is filed once.
    if (box.IsEmpty() || (member.box.min == box.min && member.box.max == box.max)) {
        if (member.box.IsEmpty() != box.IsEmpty()) filed_ += box.IsEmpty() ? -1 : 1;
        member.box = box;
        return;
    }
    if (member.box.IsEmpty()) ++filed_;
    member.box = box;
    grid_.Add(box);
    memberOf_.push_back(it->second);
}

} // namespace sys
