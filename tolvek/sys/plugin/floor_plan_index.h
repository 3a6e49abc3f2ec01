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
//
// An index holding its objects may also keep each member's loops (LoopsOf), side by side in a
// store of its own, rewritten as the member is refiled: a search that reads the loops of what it
// finds (FindLoops) then reads the index alone but for each member's erased flag. On a large
// floor each member's loops lay wherever the allocator had put them, two or three blocks from
// the member, and a search waited for each of them.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "tolvek/sys/formwork/mold_plan_grid.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {

class Database;
class Entity;

// What FloorPlanIndex::FindLoops found: the members, in floor order, and the loops of each as
// filed last, copied out of the index (so that they stay as they are whatever is refiled after).
class FoundLoops {
public:
    void Clear();
    std::size_t Size() const { return members_.size(); }
    Entity* Member(std::size_t i) const { return members_[i]; }
    std::size_t LoopCount(std::size_t i) const { return LoopEnd(i) - LoopBegin(i); }
    // The points of loop k of member i, and how many.
    const PolyVertex* Loop(std::size_t i, std::size_t k, std::size_t& count) const;

private:
    friend class FloorPlanIndex;
    std::size_t LoopBegin(std::size_t i) const { return i == 0 ? 0 : memberEnds_[i - 1]; }
    std::size_t LoopEnd(std::size_t i) const { return memberEnds_[i]; }

    std::vector<Entity*> members_;
    // Where each member's loops end among loopEnds_, and where each loop's points end.
    std::vector<std::uint32_t> memberEnds_;
    std::vector<std::uint32_t> loopEnds_;
    std::vector<PolyVertex> points_;
};

class FloorPlanIndex {
public:
    using Keep = std::function<bool(const Entity&)>;
    // The box a member is filed under; false (or an empty box) leaves it out.
    using BoxOf = std::function<bool(const Entity&, Bound2d&)>;
    using Loops = std::vector<std::vector<PolyVertex>>;
    // A member's loops, kept for FindLoops, and the box it is filed under (empty: none).
    using LoopsOf = std::function<void(const Entity&, Loops&, Bound2d&)>;
    enum class Holds { kHandles, kObjects };

    // The floor's entities that `keep` takes, by their plan box (property 2), or by `boxOf`
    // when given; those without one are left out. With Holds::kObjects the owner drops the index
    // before the model frees an object of it. The boxes are filed in square cells of `cellSide`
    // mm: members are a few hundred millimetres to some metres across, and a search stays within
    // a handful of cells.
    FloorPlanIndex(Database& database, std::uint64_t floorId, Keep keep, BoxOf boxOf = nullptr,
                   Holds holds = Holds::kHandles, double cellSide = 2000.0);
    // Holding the floor's objects that `keep` takes, with their loops and boxes by `loopsOf`.
    FloorPlanIndex(Database& database, std::uint64_t floorId, Keep keep, LoopsOf loopsOf, double cellSide);
    FloorPlanIndex(const FloorPlanIndex&) = delete;
    FloorPlanIndex& operator=(const FloorPlanIndex&) = delete;

    std::uint64_t FloorId() const { return floorId_; }
    // The members filed under a box.
    std::size_t MemberCount() const { return filed_; }

    // The members whose box (as filed last) meets the box and that the database still holds (and
    // `keep` still takes), in floor order. Held objects are those `keep` took when filed (a class
    // of the owner's: an object's class never changes) and are passed over once erased.
    void Find(const Bound2d& box, std::vector<Entity*>& out) const;
    // What Find finds, with the loops of each as filed last, into `out` (cleared first); for an
    // index that keeps its members' loops, else nothing.
    void FindLoops(const Bound2d& box, FoundLoops& out) const;

    bool KeepsLoops() const { return keepsLoops_; }

    // The object held for the handle; null for a handle that names no member of the index, or
    // when it keeps handles alone.
    const Entity* HeldObject(std::uint64_t handle) const;

    // Files the member again under the box (an empty one: none); nothing for a handle that
    // names no member of the index. An index that keeps loops keeps the member's as they were.
    void Refile(std::uint64_t handle, const Bound2d& box);
    // The same, keeping `loops` as the member's loops from now on.
    void Refile(std::uint64_t handle, const Bound2d& box, const Loops& loops);

    // How many points the loops store has room for, kept or given up (for the tests of its
    // growth and of its reuse of the room it gives up).
    std::size_t LoopStoreRoom() const { return points_.size(); }

private:
    struct Member {
        std::uint64_t handle;
        Bound2d box;
        // Null unless the index holds its objects.
        Entity* object;
    };
    // Where a member's loops lie in the store: its loops' sizes in loopSizes_ from `loops`, its
    // points in points_ from `points`, with room for as many as were there when it was put.
    struct Room {
        std::uint32_t loops = 0, loopCount = 0, loopRoom = 0;
        std::uint32_t points = 0, pointCount = 0, pointRoom = 0;
    };
    void File(const LoopsOf& loopsOf);
    void FileAgain(std::uint32_t number, const Bound2d& box);
    // The numbers of the members filed under cells the box meets, each once, ascending.
    std::vector<std::uint32_t> NearNumbers(const Bound2d& box) const;
    void PutLoops(std::uint32_t number, const Loops& loops);
    void Compact();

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
    // The loops store, when kept: one room per member, in floor order as filed first; a member
    // that outgrows its room is given one at the end, and once more than half the store is
    // rooms given up (counted in loops and points) it is laid out again.
    bool keepsLoops_ = false;
    std::vector<Room> rooms_;
    std::vector<std::uint32_t> loopSizes_;
    std::vector<PolyVertex> points_;
    std::size_t givenUp_ = 0;
};

} // namespace sys
