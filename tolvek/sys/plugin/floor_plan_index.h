// sys::FloorPlanIndex: the members of one floor that a test keeps, by their plan boxes filed in a
// grid, so that a search around one member looks at the members near it instead of walking the
// whole floor. By default the index keeps the members' handles, not their objects: a search finds
// them again in the database, so an index kept past a change of the model names no freed object,
// and a member erased since is passed over. An owner that drops the index whenever the model may
// have freed one of its objects (a commit, an undo, a redo, a project opened, a transaction's new
// members taken back) may have it keep the objects beside the handles (Holds::kObjects): a search
// then reads the index and the members it finds, and no lookup of the database, which on a large
// floor waited for a table entry far from the last one for every member met. A member erased
// since is passed over all the same. A member whose shape its own module changes in place is
// filed again under its new box (Refile).
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "tolvek/sys/formwork/mold_plan_grid.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace sys {

class Database;
class Entity;

class FloorPlanIndex {
public:
    using Keep = std::function<bool(const Entity&)>;
    // The box a member is filed under; false (or an empty box) leaves it out.
    using BoxOf = std::function<bool(const Entity&, Bound2d&)>;
    enum class Holds { kHandles, kObjects };

    // The floor's entities that `keep` takes, by their plan box (property 2), or by `boxOf`
    // when given; those without one are left out. With Holds::kObjects the owner drops the index
    // before the model frees an object of it. The boxes are filed in square cells of `cellSide`
    // mm: members are a few hundred millimetres to some metres across, and a search stays within
    // a handful of cells.
    FloorPlanIndex(Database& database, std::uint64_t floorId, Keep keep, BoxOf boxOf = nullptr,
                   Holds holds = Holds::kHandles, double cellSide = 2000.0);
    FloorPlanIndex(const FloorPlanIndex&) = delete;
    FloorPlanIndex& operator=(const FloorPlanIndex&) = delete;

    std::uint64_t FloorId() const { return floorId_; }
    // The members filed under a box.
    std::size_t MemberCount() const { return filed_; }

    // The members whose box (as filed last) meets the box and that the database still holds (and
    // `keep` still takes), in floor order. Held objects are those `keep` took when filed (a class
    // of the owner's: an object's class never changes) and are passed over once erased.
    void Find(const Bound2d& box, std::vector<Entity*>& out) const;

    // Files the member again under the box (an empty one: none); nothing for a handle that
    // names no member of the index.
    void Refile(std::uint64_t handle, const Bound2d& box);

private:
    struct Member {
        std::uint64_t handle;
        Bound2d box;
        // Null unless the index holds its objects.
        Entity* object;
    };

    Database& database_;
    std::uint64_t floorId_;
    Keep keep_;
    Holds holds_;
    std::vector<Member> members_; // in floor order
    std::size_t filed_ = 0;
    // The grid files boxes under numbers of its own: each names its member, a member refiled
    // under a new box having two.
    MoldPlanGrid grid_;
    std::vector<std::uint32_t> memberOf_;
    std::unordered_map<std::uint64_t, std::uint32_t> byHandle_;
};

} // namespace sys
