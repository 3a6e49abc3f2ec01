#include "tolvek/sys/plugin/floor_plan_index.h"

#include <utility>

#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity.h"

namespace sys {

namespace {

// Members are a few hundred millimetres to some metres across: a search stays within a handful
// of cells of 2 m.
constexpr double kCell = 2000.0;
constexpr int kMaxCellsPerAxis = 32;

} // namespace

FloorPlanIndex::FloorPlanIndex(Database& database, std::uint64_t floorId, Keep keep)
    : database_(database), floorId_(floorId), keep_(std::move(keep)), grid_(kCell, kMaxCellsPerAxis) {
    auto* floor = dynamic_cast<BlockTable*>(floorId != 0 ? database.GetObject(floorId) : nullptr);
    if (floor == nullptr) return;
    const std::int32_t count = floor->EntityCount();
    for (std::int32_t i = 0; i < count; ++i) {
        auto* entity = dynamic_cast<Entity*>(database.GetObject(floor->EntityAt(i)));
        if (entity == nullptr || !keep_(*entity)) continue;
        Bound2d box;
        if (!entity->GetProperty(2, &box) || box.IsEmpty()) continue;
        members_.push_back({entity->Handle(), box});
        grid_.Add(box);
    }
}

void FloorPlanIndex::Find(const Bound2d& box, std::vector<Entity*>& out) const {
    out.clear();
    if (box.IsEmpty()) return;
    std::vector<std::uint32_t> near;
    grid_.Near(box, near);
    // Ascending numbers are the floor's order.
    for (std::uint32_t number : near) {
        const Member& member = members_[number];
        if (!member.box.Intersects(box)) continue;
        auto* entity = dynamic_cast<Entity*>(database_.GetObject(member.handle));
        if (entity != nullptr && keep_(*entity)) out.push_back(entity);
    }
}

} // namespace sys
