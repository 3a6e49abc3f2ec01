// SupportCellIndex: the plan boxes of one floor's cached candidates filed in a grid, so that a
// lookup at a plan point looks at the candidates near it instead of walking the whole floor.
// Built from a list that is not changed afterwards; it answers positions in list order, so
// every lookup meets its candidates in the order a walk of the list would and picks the same
// member.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

struct SupportCacheEntry;

class SupportCellIndex {
public:
    SupportCellIndex() = default;
    SupportCellIndex(const SupportCellIndex&) = delete;
    SupportCellIndex& operator=(const SupportCellIndex&) = delete;

    // Files every entry of the list; the list must stay as it is while the index serves it.
    void Build(const std::vector<SupportCacheEntry>& entries);
    void Clear();

    // The positions of the entries whose box holds the point (Bound2d::Contains), ascending.
    void Find(const sys::Point2d& point, std::vector<std::uint32_t>& out) const;

private:
    const std::vector<SupportCacheEntry>* entries_ = nullptr;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;
    // Boxes over too many cells or beyond the grid, looked at by every lookup.
    std::vector<std::uint32_t> large_;
};

} // namespace pellimor
