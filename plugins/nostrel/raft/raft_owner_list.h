// The pits and piers of the last calculation with the raft that holds each, filled while the
// calculation solids of a raft group are built and read by the pit (its concrete grade) and
// the pier (its bar fallback). Members are kept by id, not by pointer: an entity may be
// erased or freed between a calculation and a later query.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace nostrel {

class ZrdBase;
class ZrdRaft;

// (pit or pier id, raft id) pairs in the order they were made; a member may appear more than
// once, the first pair counts. Every pit and pier of a floor asks for its raft, so the first
// pair of each member is filed by its id beside the list rather than found by a walk of it.
// It keeps the vector's names for what callers did with the list when it was a vector.
class RaftOwners {
public:
    using value_type = std::pair<std::uint64_t, std::uint64_t>;
    using const_iterator = std::vector<value_type>::const_iterator;

    void emplace_back(std::uint64_t member, std::uint64_t raft);
    void clear();
    std::size_t size() const { return pairs_.size(); }
    bool empty() const { return pairs_.empty(); }
    const value_type& operator[](std::size_t i) const { return pairs_[i]; }
    const_iterator begin() const { return pairs_.begin(); }
    const_iterator end() const { return pairs_.end(); }
    // The raft of the first pair naming member; 0 when none does.
    std::uint64_t RaftOf(std::uint64_t member) const;

    friend bool operator==(const RaftOwners& a, const std::vector<value_type>& b) { return a.pairs_ == b; }

private:
    std::vector<value_type> pairs_;
    std::unordered_map<std::uint64_t, std::uint64_t> first_;
};

RaftOwners& RaftOwnerList();
// Appends the pair unless either member has no id.
void AddRaftOwner(const ZrdBase& member, const ZrdBase& raft);
// The raft of the first pair naming member, looked up in the open project; null without one.
const ZrdRaft* OwningRaft(const ZrdBase& member);

} // namespace nostrel
