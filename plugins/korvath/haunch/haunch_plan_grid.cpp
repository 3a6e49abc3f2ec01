#include "plugins/korvath/haunch/haunch_plan_grid.h"

#include <algorithm>
#include <cmath>

namespace korvath {

namespace {

// Columns are a few hundred millimetres across and a haunch a metre or two: a cell of 2 m
// keeps a search within a handful of cells.
constexpr double kCell = 2000.0;
// Boxes beyond this (mm) or over more cells than this are kept aside and offered always.
constexpr double kGridLimit = 1e12;
constexpr std::int64_t kMaxCells = 1024;

std::int64_t CellOf(double v) {
    return static_cast<std::int64_t>(std::floor(v / kCell));
}

std::uint64_t CellKey(std::int64_t x, std::int64_t y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

struct CellRange {
    std::int64_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    std::int64_t Count() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
};

// False when the box lies (partly) outside the grid. Two boxes that meet share a point, and
// that point's cell lies in both ranges, so filing by range loses no meeting box.
bool Cells(const sys::Bound2d& box, CellRange& range) {
    const double v[4] = {box.min.x, box.min.y, box.max.x, box.max.y};
    for (double d : v)
        if (!std::isfinite(d) || std::fabs(d) > kGridLimit) return false;
    range = {CellOf(v[0]), CellOf(v[1]), CellOf(v[2]), CellOf(v[3])};
    return true;
}

} // namespace

void HaunchPlanGrid::Clear() {
    count_ = 0;
    cells_.clear();
    large_.clear();
}

void HaunchPlanGrid::Add(const sys::Bound2d& box) {
    const std::uint32_t number = count_++;
    if (box.IsEmpty()) return;
    CellRange range;
    if (!Cells(box, range) || range.Count() > kMaxCells) {
        large_.push_back(number);
        return;
    }
    for (std::int64_t x = range.x0; x <= range.x1; ++x)
        for (std::int64_t y = range.y0; y <= range.y1; ++y)
            cells_[CellKey(x, y)].push_back(number);
}

void HaunchPlanGrid::Candidates(const sys::Bound2d& box, std::vector<std::uint32_t>& out) const {
    out.clear();
    if (box.IsEmpty()) return;
    CellRange range;
    if (!Cells(box, range) || range.Count() > static_cast<std::int64_t>(count_)) {
        // A search over more cells than there are boxes: every box is a candidate.
        out.reserve(count_);
        for (std::uint32_t i = 0; i < count_; ++i)
            out.push_back(i);
        return;
    }
    out = large_;
    for (std::int64_t x = range.x0; x <= range.x1; ++x)
        for (std::int64_t y = range.y0; y <= range.y1; ++y) {
            const auto cell = cells_.find(CellKey(x, y));
            if (cell != cells_.end()) out.insert(out.end(), cell->second.begin(), cell->second.end());
        }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

} // namespace korvath
