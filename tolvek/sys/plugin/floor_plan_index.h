// sys::FloorPlanIndex: the members of one floor that a test keeps, by their plan boxes filed in a
// grid, so that a search around one member looks at the members near it instead of walking the
// whole floor. The index keeps the members' handles, not their objects: a search finds them again
// in the database, so an index kept past a change of the model names no freed object, and a
// member erased since is passed over.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tolvek/sys/formwork/mold_plan_grid.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace sys {

class Database;
class Entity;

class FloorPlanIndex {
public:
    using Keep = std::function<bool(const Entity&)>;

    // The floor's entities that `keep` takes, by their plan box (property 2); those without one
    // are left out.
    FloorPlanIndex(Database& database, std::uint64_t floorId, Keep keep);
    FloorPlanIndex(const FloorPlanIndex&) = delete;
    FloorPlanIndex& operator=(const FloorPlanIndex&) = delete;

    std::uint64_t FloorId() const { return floorId_; }
    std::size_t MemberCount() const { return members_.size(); }

    // The members whose plan box met the box when the index was made and that the database still
    // holds (and `keep` still takes), in floor order.
    void Find(const Bound2d& box, std::vector<Entity*>& out) const;

private:
    struct Member {
        std::uint64_t handle;
        Bound2d box;
    };

    Database& database_;
    std::uint64_t floorId_;
    Keep keep_;
    std::vector<Member> members_; // in floor order
    MoldPlanGrid grid_;
};

} // namespace sys
