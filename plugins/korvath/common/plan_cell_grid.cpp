/*
 * Files box numbers in a hash map of square cells and gathers them again by the cells a search box
 * covers. Boxes unfit for the cells go to a separate list that each successful search returns
 * whole. Gathering yields candidates only, since the boxes themselves are not kept.
 */
#include "plugins/korvath/common/plan_cell_grid.h"

#include <cmath>

namespace korvath {

namespace {

constexpr double kCellSide = 2000.0;
// Boxes beyond this (mm) or over more cells than this are offered to every search.
constexpr double kGridLimit = 1e12;
constexpr std::int64_t kMaxCells = 1024;

std::int64_t CellOf(double v) {
    // Rounds down rather than towards zero, so -500 falls in cell -1 and 500 in cell 0.
    return static_cast<std::int64_t>(std::floor(v / kCellSide));
}

std::uint64_t CellKey(std::int64_t x, std::int64_t y) {
    // Within kGridLimit a cell number stays within 500 million either way, so 32 bits hold it,
    // sign included, and no two cells share a key.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

struct CellRange {
    std::int64_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    std::int64_t Count() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
};

// The cell range of the box grown by `grow`; false when it lies (partly) outside the grid.
bool Cells(const sys::Bound2d& box, double grow, CellRange& range) {
    const double v[4] = {box.min.x - grow, box.min.y - grow, box.max.x + grow, box.max.y + grow};
    for (double d : v)
        if (!std::isfinite(d) || std::fabs(d) > kGridLimit) return false;
    range = {CellOf(v[0]), CellOf(v[1]), CellOf(v[2]), CellOf(v[3])};
    return true;
}

} // namespace

void PlanCellGrid::Clear() {
    cells_.clear();
    large_.clear();
}

void PlanCellGrid::File(std::uint32_t number, const sys::Bound2d& box) {
    CellRange range;
    if (!Cells(box, 0.0, range) || range.Count() > kMaxCells) {
        large_.push_back(number);
        return;
    }
    for (std::int64_t x = range.x0; x <= range.x1; ++x)
        for (std::int64_t y = range.y0; y <= range.y1; ++y)
            cells_[CellKey(x, y)].push_back(number);
}

bool PlanCellGrid::Gather(const sys::Bound2d& box, double grow, std::int64_t most,
                          std::vector<std::uint32_t>& out) const {
    CellRange range;
    // Tested before anything is added, so a refused search leaves the output untouched.
    if (!Cells(box, grow, range) || range.Count() > most) return false;
    out.insert(out.end(), large_.begin(), large_.end());
    for (std::int64_t x = range.x0; x <= range.x1; ++x)
        for (std::int64_t y = range.y0; y <= range.y1; ++y) {
            const auto cell = cells_.find(CellKey(x, y));
            if (cell != cells_.end()) out.insert(out.end(), cell->second.begin(), cell->second.end());
        }
    return true;
}

} // namespace korvath
