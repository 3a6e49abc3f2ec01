// SupportCellIndex: filing the candidates' boxes into plan cells and the point lookup.
#include "plugins/pellimor/column/support_cell_index.h"

#include <algorithm>
#include <cmath>

#include "plugins/pellimor/column/support_lookup.h"

namespace pellimor {

namespace {

// Footings, pile caps, beams and columns are a few metres across at most: a cell of 4 m
// keeps most boxes in one to four cells.
constexpr double kSupportCellIndexCell = 4000.0;
// Boxes beyond this (mm) or over more cells than this are kept aside and looked at always.
constexpr double kGridLimit = 1e12;
constexpr std::int64_t kMaxCells = 1024;

std::int64_t SupportCellIndexCellOf(double v) {
    return static_cast<std::int64_t>(std::floor(v / kSupportCellIndexCell));
}

std::uint64_t CellKey(std::int64_t x, std::int64_t y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

bool OnGrid(double v) {
    return std::isfinite(v) && std::fabs(v) <= kGridLimit;
}

} // namespace

void SupportCellIndex::Clear() {
    entries_ = nullptr;
    cells_.clear();
    large_.clear();
}

void SupportCellIndex::Build(const std::vector<SupportCacheEntry>& entries) {
    Clear();
    entries_ = &entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const sys::Bound2d& box = entries[i].box;
        // An empty box holds no point.
        if (box.IsEmpty()) continue;
        const auto number = static_cast<std::uint32_t>(i);
        if (!OnGrid(box.min.x) || !OnGrid(box.min.y) || !OnGrid(box.max.x) || !OnGrid(box.max.y)) {
            large_.push_back(number);
            continue;
        }
        const std::int64_t x0 = SupportCellIndexCellOf(box.min.x), y0 = SupportCellIndexCellOf(box.min.y);
        const std::int64_t x1 = SupportCellIndexCellOf(box.max.x), y1 = SupportCellIndexCellOf(box.max.y);
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCells) {
            large_.push_back(number);
            continue;
        }
        for (std::int64_t x = x0; x <= x1; ++x)
            for (std::int64_t y = y0; y <= y1; ++y)
                cells_[CellKey(x, y)].push_back(number);
    }
}

void SupportCellIndex::Find(const sys::Point2d& point, std::vector<std::uint32_t>& out) const {
    out.clear();
    if (entries_ == nullptr) return;
    const std::vector<SupportCacheEntry>& entries = *entries_;
    // A point off the grid is tested against every entry, as the walk of the list would.
    if (!OnGrid(point.x) || !OnGrid(point.y)) {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].box.Contains(point)) out.push_back(static_cast<std::uint32_t>(i));
        return;
    }
    for (std::uint32_t number : large_)
        if (entries[number].box.Contains(point)) out.push_back(number);
    // Every box that holds the point covers the point's cell, since cells follow the
    // coordinates in order.
    const auto cell = cells_.find(CellKey(SupportCellIndexCellOf(point.x), SupportCellIndexCellOf(point.y)));
    if (cell != cells_.end()) {
        for (std::uint32_t number : cell->second)
            if (entries[number].box.Contains(point)) out.push_back(number);
    }
    std::sort(out.begin(), out.end());
}

} // namespace pellimor
