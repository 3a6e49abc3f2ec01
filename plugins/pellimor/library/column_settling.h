// The parts of settling a new column on its floor that need no host: when an intersection
// counts as an overlap, which section edge comes first, and the plan-box index that keeps
// the overlap test from scanning the whole floor for every new column.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

// Intersections this small (mm²) are drawing noise between neighbouring columns.
constexpr double kColumnOverlapAreaLimit = 10.0;

// ½ |Σ x_j (y_(j+1) − y_(j−1))| over every polygon of an intersection result.
double IntersectionArea(const std::vector<std::vector<sys::Point2d>>& polygons);

inline bool IsColumnOverlap(double intersectionArea) { return intersectionArea > kColumnOverlapAreaLimit; }

// The index of the lowest-left start point: y within 1 mm counts as level, and then the
// smaller x (by more than 1 mm) wins; -1 for none.
int LowestLeftEdgeIndex(const std::vector<sys::Point2d>& startPoints);

// Moves the front item to the back until the item at `first` leads.
template <typename T> void RotateToFront(std::vector<T>& items, int first) {
    for (int i = 0; i < first && !items.empty(); ++i) {
        T front = std::move(items.front());
        items.erase(items.begin());
        items.push_back(std::move(front));
    }
}

// Plan boxes of the columns of a floor in a uniform grid: a new column is tested only
// against the columns whose boxes share a cell with its own.
class ColumnPlanIndex {
public:
    explicit ColumnPlanIndex(double cellSize = 2000.0);

    void Add(std::size_t id, const sys::Bound2d& box);
    // The ids of the boxes that meet box (edges touching count), each once, in the order
    // they were added.
    std::vector<std::size_t> Candidates(const sys::Bound2d& box) const;
    std::size_t Size() const { return boxes_.size(); }

private:
    struct Entry {
        std::size_t id;
        sys::Bound2d box;
    };
    std::int64_t Cell(double v) const;
    static std::uint64_t Key(std::int64_t cx, std::int64_t cy);
    bool CellRange(const sys::Bound2d& box, std::int64_t& x0, std::int64_t& y0, std::int64_t& x1,
                   std::int64_t& y1) const;

    double cellSize_;
    std::vector<Entry> boxes_;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> cells_;  // cell → entry indices
    std::vector<std::size_t> oversized_;  // boxes over too many cells, tested every time
};

} // namespace pellimor
