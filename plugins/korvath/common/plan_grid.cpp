#include "plugins/korvath/common/plan_grid.h"

#include <algorithm>
#include <cmath>

namespace korvath {

namespace {

// Never finer than the whole extent over this many cells a side, so that a few tiny boxes
// beside a huge one cannot make the grid explode.
constexpr double kMaxCellsPerSide = 4096.0;
// A key holds the column and the row, each well inside this range.
constexpr long long kStride = 1LL << 24;

} // namespace

PlanGrid::PlanGrid(const std::vector<sys::Bound2d>& boxes, double minCell) : boxes_(boxes), seen_(boxes.size(), 0) {
    double size = 0.0;
    std::size_t counted = 0;
    for (const sys::Bound2d& b : boxes_) {
        if (b.IsEmpty()) continue;
        extent_.ExtendBox(b);
        size += std::max(b.max.x - b.min.x, b.max.y - b.min.y);
        ++counted;
    }
    if (counted == 0) return;
    const double span = std::max(extent_.max.x - extent_.min.x, extent_.max.y - extent_.min.y);
    cell_ = std::max({size / static_cast<double>(counted), span / kMaxCellsPerSide, minCell, 1.0});
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (boxes_[i].IsEmpty()) continue;
        ForCells(boxes_[i], 0.0, [&](long long key) { cells_[key].push_back(i); });
    }
}

template <typename Visit>
void PlanGrid::ForCells(const sys::Bound2d& box, double grow, Visit&& visit) const {
    if (extent_.IsEmpty() || box.IsEmpty()) return;
    const auto clamp = [this](double v, double origin, double top) {
        const double c = std::floor((std::clamp(v, origin, top) - origin) / cell_);
        return static_cast<long long>(c);
    };
    const long long x0 = clamp(box.min.x - grow, extent_.min.x, extent_.max.x);
    const long long x1 = clamp(box.max.x + grow, extent_.min.x, extent_.max.x);
    const long long y0 = clamp(box.min.y - grow, extent_.min.y, extent_.max.y);
    const long long y1 = clamp(box.max.y + grow, extent_.min.y, extent_.max.y);
    for (long long x = x0; x <= x1; ++x)
        for (long long y = y0; y <= y1; ++y) visit(x * kStride + y);
}

std::vector<std::size_t> PlanGrid::Meeting(const sys::Bound2d& box, double tolerance) const {
    std::vector<std::size_t> out;
    if (box.IsEmpty()) return out;
    // A box entirely outside the extent still meets boxes on the extent's border within the
    // tolerance, so the cells are clamped, and the boxes are then tested themselves.
    ++query_;
    ForCells(box, tolerance, [&](long long key) {
        const auto it = cells_.find(key);
        if (it == cells_.end()) return;
        for (const std::size_t i : it->second) {
            if (seen_[i] == query_) continue;
            seen_[i] = query_;
            if (boxes_[i].IntersectsWithin(box, tolerance)) out.push_back(i);
        }
    });
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace korvath
