#include "tolvek/sys/geometry/plan_cell_grid.h"

#include <cmath>

namespace sys {

namespace {

// Boxes beyond this (mm), or beyond this many cells from the origin, are offered to every search.
constexpr double kGridLimit = 1e12;
constexpr double kCellLimit = 1e9;

std::int64_t CellOf(double v, double side) {
    return static_cast<std::int64_t>(std::floor(v / side));
}

std::uint64_t CellKey(std::int64_t x, std::int64_t y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

} // namespace

// The cell range of the box grown by `grow`; false when it lies (partly) outside the grid.
bool PlanCellGrid::Cells(const Bound2d& box, double grow, CellRange& range) const {
    const double v[4] = {box.min.x - grow, box.min.y - grow, box.max.x + grow, box.max.y + grow};
    for (double d : v)
        if (!std::isfinite(d) || std::fabs(d) > kGridLimit || std::fabs(d / cellSide_) > kCellLimit) return false;
    range = {CellOf(v[0], cellSide_), CellOf(v[1], cellSide_), CellOf(v[2], cellSide_), CellOf(v[3], cellSide_)};
    return true;
}

void PlanCellGrid::Clear() {
    cells_.clear();
    used_ = 0;
    entries_.clear();
    large_.clear();
}

std::size_t PlanCellGrid::SlotOf(std::uint64_t key) const {
    // The cells of a block of 4 x 4 take 16 neighbouring slots, so that a search over a few
    // neighbouring cells reads a few lines of the table; the multiply spreads the blocks (their
    // numbers differ in the low bits of either half of the key) over the bits the mask keeps.
    const std::uint64_t block = (key >> 2) & 0x3FFFFFFF3FFFFFFFull;
    const std::uint64_t within = ((key >> 30) & 0xC) | (key & 3);
    return static_cast<std::size_t>((((block * 0x9E3779B97F4A7C15ull) >> 32) << 4) | within) & (cells_.size() - 1);
}

const PlanCellGrid::Cell* PlanCellGrid::Find(std::uint64_t key) const {
    if (cells_.empty()) return nullptr;
    for (std::size_t i = SlotOf(key);; i = (i + 1) & (cells_.size() - 1)) {
        const Cell& cell = cells_[i];
        if (cell.first == kNone) return nullptr;
        if (cell.key == key) return &cell;
    }
}

void PlanCellGrid::Grow() {
    std::vector<Cell> old = std::move(cells_);
    cells_.assign(old.empty() ? 64 : 2 * old.size(), Cell{});
    for (const Cell& cell : old) {
        if (cell.first == kNone) continue;
        std::size_t i = SlotOf(cell.key);
        while (cells_[i].first != kNone)
            i = (i + 1) & (cells_.size() - 1);
        cells_[i] = cell;
    }
}

void PlanCellGrid::Append(std::uint64_t key, std::uint32_t number) {
    if (2 * (used_ + 1) > cells_.size()) Grow();
    const auto entry = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back(Entry{number, kNone});
    std::size_t i = SlotOf(key);
    while (cells_[i].first != kNone && cells_[i].key != key)
        i = (i + 1) & (cells_.size() - 1);
    Cell& cell = cells_[i];
    if (cell.first == kNone) {
        cell = Cell{key, entry, entry};
        ++used_;
        return;
    }
    entries_[cell.last].next = entry;
    cell.last = entry;
}

void PlanCellGrid::File(std::uint32_t number, const Bound2d& box) {
    CellRange range;
    // Entries are counted in 32 bits: a grid that would pass that offers the box to every
    // search, which finds it all the same.
    if (!Cells(box, 0.0, range) || range.Count() > maxCells_ ||
        entries_.size() + static_cast<std::size_t>(range.Count()) >= kNone) {
        large_.push_back(number);
        return;
    }
    for (std::int64_t x = range.x0; x <= range.x1; ++x)
        for (std::int64_t y = range.y0; y <= range.y1; ++y)
            Append(CellKey(x, y), number);
}

bool PlanCellGrid::Gather(const Bound2d& box, double grow, std::int64_t most,
                          std::vector<std::uint32_t>& out) const {
    CellRange range;
    if (!Cells(box, grow, range) || range.Count() > most) return false;
    out.insert(out.end(), large_.begin(), large_.end());
    for (std::int64_t x = range.x0; x <= range.x1; ++x)
        for (std::int64_t y = range.y0; y <= range.y1; ++y) {
            const Cell* cell = Find(CellKey(x, y));
            if (cell == nullptr) continue;
            for (std::uint32_t e = cell->first; e != kNone; e = entries_[e].next)
                out.push_back(entries_[e].number);
        }
    return true;
}

} // namespace sys
