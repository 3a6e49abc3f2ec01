// sys::MoldCollector::MembersAround: the members of the chosen members' floors that a chosen
// member may share concrete or a face with, so that a member's quantities do not depend on
// what else was chosen (a slab chosen alone still loses the column heads).
#include <cstdint>
#include <map>
#include <unordered_set>
#include <vector>

#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/formwork/mold_collector.h"
#include "tolvek/sys/formwork/mold_overlap_rank.h"
#include "tolvek/sys/formwork/mold_plan_grid.h"

namespace sys {

namespace {

// mm: faces up to 10 mm apart touch; boxes are grown by more than that.
constexpr double kContactReach = 20.0;

bool PlanBox(const Entity& entity, Bound2d& box) {
    box = Bound2d();
    if (!entity.GetProperty(2, &box)) return false;
    return !box.IsEmpty();
}

} // namespace

std::vector<Entity*> MoldCollector::MembersAround(const std::vector<Entity*>& entities, Database& database) {
    std::unordered_set<std::uint64_t> chosen;
    // Per floor, in the order first met: the grid of the chosen ranked members' boxes.
    std::vector<std::uint64_t> floors;
    std::map<std::uint64_t, std::pair<MoldPlanGrid, std::vector<Bound2d>>> boxes;
    for (Entity* entity : entities) {
        if (!entity) continue;
        chosen.insert(entity->Handle());
        Bound2d box;
        if (MoldOverlapRank(*entity) == kMoldNoRank || entity->BlockId() == 0 || !PlanBox(*entity, box)) continue;
        box.min.x -= kContactReach;
        box.min.y -= kContactReach;
        box.max.x += kContactReach;
        box.max.y += kContactReach;
        auto [at, added] = boxes.try_emplace(entity->BlockId());
        if (added) floors.push_back(entity->BlockId());
        at->second.first.Add(box);
        at->second.second.push_back(box);
    }
    std::vector<Entity*> around;
    std::vector<std::uint32_t> near;
    for (std::uint64_t floorId : floors) {
        auto* floor = dynamic_cast<BlockTable*>(database.GetObject(floorId));
        if (!floor) continue;
        const auto& [grid, list] = boxes[floorId];
        const std::int32_t count = floor->EntityCount();
        for (std::int32_t i = 0; i < count; ++i) {
            const std::uint64_t handle = floor->EntityAt(i);
            if (chosen.count(handle)) continue;
            auto* entity = dynamic_cast<Entity*>(database.GetObject(handle));
            if (!entity || entity->IsErased() || MoldOverlapRank(*entity) == kMoldNoRank) continue;
            Bound2d box;
            if (!PlanBox(*entity, box)) continue;
            grid.Near(box, near);
            for (std::uint32_t k : near) {
                if (list[k].Intersects(box)) {
                    around.push_back(entity);
                    chosen.insert(handle);
                    break;
                }
            }
        }
    }
    return around;
}

} // namespace sys
