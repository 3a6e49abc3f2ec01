// NeighbourPlanIndex: the plan boxes of the members of one floor that can be a beam's
// neighbours, filed in a grid, so that the search around one beam looks at the members near it
// instead of walking the whole floor. ScopedNeighbourPlanIndex puts one in force for a batch of
// searches on a floor whose members neither move nor come and go meanwhile (cutting every beam
// of a storey at its supports).
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"

namespace sys {
class Database;
class Entity;
} // namespace sys

namespace zelmont {

class NeighbourPlanIndex {
public:
    // The floor's entities that `keep` takes, by their plan box (property 2); those without one
    // are left out.
    NeighbourPlanIndex(sys::Database& database, std::uint64_t floorId, bool (*keep)(const sys::Entity&));
    NeighbourPlanIndex(const NeighbourPlanIndex&) = delete;
    NeighbourPlanIndex& operator=(const NeighbourPlanIndex&) = delete;

    std::uint64_t FloorId() const { return floorId_; }
    std::size_t MemberCount() const { return members_.size(); }

    // The members whose plan box met the box when the index was made, in floor order.
    void Find(const sys::Bound2d& box, std::vector<sys::Entity*>& out) const;

private:
    struct Member {
        sys::Entity* entity;
        sys::Bound2d box;
    };

    std::uint64_t floorId_;
    std::vector<Member> members_; // in floor order
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;
    std::vector<std::uint32_t> large_; // boxes over too many cells, looked at by every search
};

// The index in force for neighbour searches on its floor: null outside a scope.
const NeighbourPlanIndex* ActiveNeighbourPlanIndex();

// Makes an index of the floor and puts it in force for the scope's life; scopes nest.
class ScopedNeighbourPlanIndex {
public:
    // The floor's members of the classes a beam's neighbours are of (beams included).
    ScopedNeighbourPlanIndex(sys::Database& database, std::uint64_t floorId);
    ~ScopedNeighbourPlanIndex();
    ScopedNeighbourPlanIndex(const ScopedNeighbourPlanIndex&) = delete;
    ScopedNeighbourPlanIndex& operator=(const ScopedNeighbourPlanIndex&) = delete;

private:
    NeighbourPlanIndex index_;
    const NeighbourPlanIndex* previous_;
};

} // namespace zelmont
