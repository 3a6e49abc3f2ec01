/*
 * Measures intersection areas, picks the lowest-left start point and finds the plan boxes that
 * meet a given box. The index files each box under every grid cell it touches; a query gathers the
 * entries of its own cells and then compares the real boxes, so the grid only narrows the search.
 * Boxes over too many cells go to a separate list that every cell-based query also checks.
 */
#include "plugins/pellimor/library/column_settling.h"

#include <algorithm>
#include <cmath>

namespace pellimor {
namespace {

// A box spanning more cells than this (a drawing error, or a wall-long section) is kept
// apart rather than filling the grid.
constexpr std::int64_t kMaxCellsPerBox = 1024;

} // namespace

// The absolute value is taken after summing all polygons, so one wound the opposite way, such as a
// hole, is subtracted. A 10 by 10 square at the origin sums to 200 and gives 100. An empty polygon
// adds nothing.
double IntersectionArea(const std::vector<std::vector<sys::Point2d>>& polygons) {
    double sum = 0.0;
    for (const auto& polygon : polygons) {
        const std::size_t n = polygon.size();
        for (std::size_t j = 0; j < n; ++j) {
            const sys::Point2d& next = polygon[(j + 1) % n];
            // Adding n before subtracting 1 keeps the unsigned index from wrapping at j = 0.
            const sys::Point2d& prev = polygon[(j + n - 1) % n];
            sum += polygon[j].x * (next.y - prev.y);
        }
    }
    return 0.5 * std::fabs(sum);
}

int LowestLeftEdgeIndex(const std::vector<sys::Point2d>& startPoints) {
    int best = -1;
    // Starts near the largest double, so the first ordinary point wins. Each later point is
    // compared with the winner so far: after (5, 0), the point (2, 0.5) counts as level and wins
    // by its x.
    sys::Point2d q(1.79769e+308, 1.79769e+308);
    for (std::size_t i = 0; i < startPoints.size(); ++i) {
        const sys::Point2d& p = startPoints[i];
        if (q.y > p.y + 1 || (std::fabs(q.y - p.y) < 1 && q.x > p.x + 1)) {
            q = p;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// A zero, negative or NaN size falls back to 2000, so Cell never divides by zero.
ColumnPlanIndex::ColumnPlanIndex(double cellSize) : cellSize_(cellSize > 0 ? cellSize : 2000.0) {}

std::int64_t ColumnPlanIndex::Cell(double v) const {
    // floor, not truncation: at size 2000, -1 falls in cell -1 and 1 in cell 0.
    const double c = std::floor(v / cellSize_);
    // Far coordinates share the outermost cells; the box test below still decides.
    return static_cast<std::int64_t>(std::clamp(c, -1.0e9, 1.0e9));
}

std::uint64_t ColumnPlanIndex::Key(std::int64_t cx, std::int64_t cy) {
    // cx fills the upper half and cy the lower. The mask stops a negative cy from spilling into
    // cx, and the clamp in Cell keeps both within 32 bits, so different cells have different keys.
    return (static_cast<std::uint64_t>(cx) << 32) ^ static_cast<std::uint64_t>(cy & 0xFFFFFFFF);
}

// When this returns false the four outputs are untouched. The test is written as a negation
// because comparisons with NaN are false.
bool ColumnPlanIndex::CellRange(const sys::Bound2d& box, std::int64_t& x0, std::int64_t& y0, std::int64_t& x1,
                                std::int64_t& y1) const {
    if (!(box.min.x <= box.max.x && box.min.y <= box.max.y)) {
        return false;  // empty or NaN
    }
    x0 = Cell(box.min.x);
    y0 = Cell(box.min.y);
    x1 = Cell(box.max.x);
    y1 = Cell(box.max.y);
    return true;
}

void ColumnPlanIndex::Add(std::size_t id, const sys::Bound2d& box) {
    // Cells hold positions in boxes_, not ids, so every box is stored, even one that enters no
    // cell.
    const std::size_t entry = boxes_.size();
    boxes_.push_back({id, box});
    std::int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!CellRange(box, x0, y0, x1, y1)) {
        return;  // an empty box meets nothing
    }
    // 32 by 32 cells still go into the grid, 33 by 32 do not. The clamped cells keep this product
    // within 64 bits.
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCellsPerBox) {
        oversized_.push_back(entry);
        return;
    }
    for (std::int64_t cx = x0; cx <= x1; ++cx) {
        for (std::int64_t cy = y0; cy <= y1; ++cy) {
            cells_[Key(cx, cy)].push_back(entry);
        }
    }
}

std::vector<std::size_t> ColumnPlanIndex::Candidates(const sys::Bound2d& box) const {
    std::vector<std::size_t> entries;
    std::int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!CellRange(box, x0, y0, x1, y1)) {
        return {};
    }
    const auto meets = [&](const sys::Bound2d& b) {
        return b.min.x <= box.max.x && box.min.x <= b.max.x && b.min.y <= box.max.y && box.min.y <= b.max.y;
    };
    // For a very wide query, one pass over all boxes replaces visiting every cell.
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCellsPerBox) {
        for (std::size_t e = 0; e < boxes_.size(); ++e) {
            if (meets(boxes_[e].box)) {
                entries.push_back(e);
            }
        }
    } else {
        for (std::int64_t cx = x0; cx <= x1; ++cx) {
            for (std::int64_t cy = y0; cy <= y1; ++cy) {
                const auto it = cells_.find(Key(cx, cy));
                if (it == cells_.end()) {
                    continue;
                }
                for (std::size_t e : it->second) {
                    if (meets(boxes_[e].box)) {
                        entries.push_back(e);
                    }
                }
            }
        }
        // These are filed in no cell, so the loop above cannot find them.
        for (std::size_t e : oversized_) {
            if (meets(boxes_[e].box)) {
                entries.push_back(e);
            }
        }
    }
    // A box sharing several cells with the query was collected several times. Sorting positions
    // restores the order of adding and lets unique drop the repeats; ids are looked up only
    // afterwards because they need not ascend.
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    std::vector<std::size_t> ids;
    ids.reserve(entries.size());
    for (std::size_t e : entries) {
        ids.push_back(boxes_[e].id);
    }
    return ids;
}

} // namespace pellimor
