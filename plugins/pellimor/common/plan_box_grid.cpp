/*
 * Sorts boxes into square cells and finds those near a given box. Add enters a member's index into
 * each cell its widened box covers, or into a list that joins every lookup when the box does not
 * suit the cells. AppendNear gathers indexes from both and tests the cell candidates exactly. An
 * index refers to handles_ and boxes_ alike, so these two must grow together.
 */
#include "plugins/pellimor/common/plan_box_grid.h"

#include <algorithm>
#include <cmath>

namespace pellimor {

namespace {

constexpr double kPlanGridCell = 2000; // mm
constexpr double kPlanGridMostCells = 64;

// Floor keeps the cells even across zero: -500 falls in cell -1, while a plain cast would put it
// in cell 0 beside 500.
long long PlanGridCellOf(double v) {
    return static_cast<long long>(std::floor(v / kPlanGridCell));
}

bool PlanGridEmpty(const sys::Bound2d& box) {
    // Written as a negation so that a NaN coordinate makes the box empty.
    return !(box.min.x <= box.max.x && box.min.y <= box.max.y);
}

bool PlanGridCellable(const sys::Bound2d& box) {
    const double coordinates[] = {box.min.x, box.min.y, box.max.x, box.max.y};
    // This bound also turns away NaN and infinity, and keeps the cast to a cell number in range.
    for (double c : coordinates)
        if (!(std::fabs(c) < 1e12)) return false;
    return !PlanGridEmpty(box) && (box.max.x - box.min.x) / kPlanGridCell < kPlanGridMostCells &&
           (box.max.y - box.min.y) / kPlanGridCell < kPlanGridMostCells;
}

bool PlanGridMeets(const sys::Bound2d& a, const sys::Bound2d& b) {
    constexpr double m = PlanBoxGrid::kMargin;
    return a.min.x <= b.max.x + m && a.max.x >= b.min.x - m && a.min.y <= b.max.y + m && a.max.y >= b.min.y - m;
}

} // namespace

void PlanBoxGrid::Add(std::uint64_t handle, const sys::Bound2d& box) {
    const std::size_t n = handles_.size();
    handles_.push_back(handle);
    boxes_.push_back(box);
    if (!PlanGridCellable(box)) {
        everywhere_.push_back(n);
        return;
    }
    // The box is entered with its margin, so that a lookup needs to visit only its own cells.
    for (long long x = PlanGridCellOf(box.min.x - kMargin); x <= PlanGridCellOf(box.max.x + kMargin); ++x)
        for (long long y = PlanGridCellOf(box.min.y - kMargin); y <= PlanGridCellOf(box.max.y + kMargin); ++y)
            cells_[{x, y}].push_back(n);
}

void PlanBoxGrid::AppendNear(const sys::Bound2d& box, std::vector<std::uint64_t>& handles) const {
    std::vector<std::size_t> found = everywhere_;
    if (PlanGridEmpty(box)) {
        // Nothing meets an empty box; the members near everything still come.
    } else if (!PlanGridCellable(box)) {
        for (std::size_t n = 0; n < boxes_.size(); ++n)
            if (!PlanGridEmpty(boxes_[n]) && PlanGridMeets(boxes_[n], box)) found.push_back(n);
    } else {
        // A stored box from x 1990 to 2500 was entered from 1970 to 2520, in cells 0 and 1, so a
        // lookup from 1900 to 1975 finds it in cell 0, 15 mm away.
        for (long long x = PlanGridCellOf(box.min.x); x <= PlanGridCellOf(box.max.x); ++x)
            for (long long y = PlanGridCellOf(box.min.y); y <= PlanGridCellOf(box.max.y); ++y) {
                const auto it = cells_.find({x, y});
                if (it == cells_.end()) continue;
                for (std::size_t n : it->second)
                    if (PlanGridMeets(boxes_[n], box)) found.push_back(n);
            }
    }
    // A member entered in several cells can be found several times. Sorting puts equal indexes
    // side by side for unique and restores the order of adding.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (std::size_t n : found) handles.push_back(handles_[n]);
}

} // namespace pellimor
