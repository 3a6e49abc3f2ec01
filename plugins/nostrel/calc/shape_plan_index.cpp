#include "plugins/nostrel/calc/shape_plan_index.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nostrel {

namespace {

// Never finer than the extent over this many cells a side: a few tiny boxes beside a huge one
// cannot make the grid explode.
constexpr double kMaxCellsPerSide = 4096.0;
// A key holds the column and the row, each well inside this range.
constexpr long long kStride = 1LL << 24;

bool Finite(const sys::Bound2d& b) {
    return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.max.x) && std::isfinite(b.max.y);
}

} // namespace

ShapePlanIndex::ShapePlanIndex(std::vector<sys::Bound2d> boxes) : boxes_(std::move(boxes)) {
    double size = 0.0;
    std::size_t counted = 0;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const sys::Bound2d& b = boxes_[i];
        if (b.IsEmpty()) continue;
        if (!Finite(b)) {
            unfiled_.push_back(i);
            continue;
        }
        extent_.ExtendBox(b);
        size += std::max(b.Width(), b.Height());
        ++counted;
    }
    if (counted == 0) return;
    const double span = std::max(extent_.Width(), extent_.Height());
    cell_ = std::max({size / static_cast<double>(counted), span / kMaxCellsPerSide, 1.0});
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (!boxes_[i].IsEmpty() && Finite(boxes_[i]))
            ForCells(boxes_[i], [&](long long key) { cells_[key].push_back(i); });
}

template <typename Visit> void ShapePlanIndex::ForCells(const sys::Bound2d& box, Visit&& visit) const {
    if (extent_.IsEmpty() || box.IsEmpty()) return;
    // A box past the extent is clamped onto it: it may still touch the boxes on its border.
    // Coordinates near the end of the doubles' range can overflow the division; the column
    // or row is held to the grid's size then.
    const auto cell = [this](double v, double origin, double top) {
        double c = std::floor((std::clamp(v, origin, top) - origin) / cell_);
        if (!(c >= 0.0)) c = 0.0;
        return static_cast<long long>(std::min(c, kMaxCellsPerSide + 1.0));
    };
    const long long x0 = cell(box.min.x, extent_.min.x, extent_.max.x);
    const long long x1 = cell(box.max.x, extent_.min.x, extent_.max.x);
    const long long y0 = cell(box.min.y, extent_.min.y, extent_.max.y);
    const long long y1 = cell(box.max.y, extent_.min.y, extent_.max.y);
    for (long long x = x0; x <= x1; ++x)
        for (long long y = y0; y <= y1; ++y)
            visit(x * kStride + y);
}

std::vector<std::size_t> ShapePlanIndex::Meeting(const sys::Bound2d& box) const {
    std::vector<std::size_t> out;
    if (box.IsEmpty()) return out;
    if (!Finite(box)) {
        // No cell holds it: every box is tried.
        for (std::size_t i = 0; i < boxes_.size(); ++i)
            if (boxes_[i].Intersects(box)) out.push_back(i);
        return out;
    }
    for (const std::size_t i : unfiled_)
        if (boxes_[i].Intersects(box)) out.push_back(i);
    ForCells(box, [&](long long key) {
        const auto it = cells_.find(key);
        if (it == cells_.end()) return;
        for (const std::size_t i : it->second)
            if (boxes_[i].Intersects(box)) out.push_back(i);
    });
    // A box spanning several cells is filed in each of them, and the unfiled come first.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace nostrel
