#include "tolvek/sys/formwork/mold_plan_grid.h"

#include <algorithm>
#include <cmath>

namespace sys {

namespace {

std::uint64_t Key(std::int64_t x, std::int64_t y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

} // namespace

bool MoldPlanGrid::Cells(const Bound2d& b, std::int64_t* x0, std::int64_t* y0, std::int64_t* x1,
                         std::int64_t* y1) const {
    const double limit = 1e12;
    for (double v : {b.min.x, b.min.y, b.max.x, b.max.y})
        if (!(std::fabs(v) < limit)) return false;
    const double fx0 = std::floor(b.min.x / cell_), fy0 = std::floor(b.min.y / cell_);
    const double fx1 = std::floor(b.max.x / cell_), fy1 = std::floor(b.max.y / cell_);
    if (fx1 - fx0 >= maxCells_ || fy1 - fy0 >= maxCells_) return false;
    for (double v : {fx0, fy0, fx1, fy1})
        if (std::fabs(v) > 1e8) return false;
    *x0 = static_cast<std::int64_t>(fx0);
    *y0 = static_cast<std::int64_t>(fy0);
    *x1 = static_cast<std::int64_t>(fx1);
    *y1 = static_cast<std::int64_t>(fy1);
    return true;
}

void MoldPlanGrid::Add(const Bound2d& box) {
    const std::uint32_t number = count_++;
    std::int64_t x0, y0, x1, y1;
    if (!Cells(box, &x0, &y0, &x1, &y1)) {
        large_.push_back(number);
        return;
    }
    for (std::int64_t y = y0; y <= y1; ++y)
        for (std::int64_t x = x0; x <= x1; ++x)
            cells_[Key(x, y)].push_back(number);
}

void MoldPlanGrid::Near(const Bound2d& box, std::vector<std::uint32_t>& out) const {
    out = large_;
    std::int64_t x0, y0, x1, y1;
    if (!Cells(box, &x0, &y0, &x1, &y1)) {
        out.resize(count_);
        for (std::uint32_t i = 0; i < count_; ++i)
            out[i] = i;
        return;
    }
    for (std::int64_t y = y0; y <= y1; ++y)
        for (std::int64_t x = x0; x <= x1; ++x) {
            const auto cell = cells_.find(Key(x, y));
            if (cell != cells_.end()) out.insert(out.end(), cell->second.begin(), cell->second.end());
        }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

} // namespace sys
