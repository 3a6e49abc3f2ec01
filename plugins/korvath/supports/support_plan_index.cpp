// SupportPlanIndex: filing the records into plan cells and the box search.
#include "plugins/korvath/supports/support_plan_index.h"

#include <algorithm>
#include <cmath>

namespace korvath {

namespace {

// Columns and walls are a few hundred millimetres across and beam ends probe 1.75 m: a cell
// of 2 m keeps a probe within about four cells.
constexpr double kCell = 2000.0;
// Boxes beyond this (mm) or over more cells than this are kept aside and looked at always.
constexpr double kGridLimit = 1e12;
constexpr std::int64_t kMaxCells = 1024;
// The cells of a search reach this far beyond its grown box, so that the rounding of the
// growth never drops a record whose box test would hold.
constexpr double kCellMargin = 1.0;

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

// The cell range of the box grown by `grow`; false when it lies (partly) outside the grid.
bool Cells(const sys::Bound2d& box, double grow, CellRange& range) {
    const double v[4] = {box.min.x - grow, box.min.y - grow, box.max.x + grow, box.max.y + grow};
    for (double d : v)
        if (!std::isfinite(d) || std::fabs(d) > kGridLimit) return false;
    range = {CellOf(v[0]), CellOf(v[1]), CellOf(v[2]), CellOf(v[3])};
    return true;
}

} // namespace

void SupportPlanIndex::Clear() {
    list_ = nullptr;
    count_ = 0;
    cells_.clear();
    large_.clear();
}

void SupportPlanIndex::MoveTo(const BeamSupportList& list) {
    if (list_ == nullptr || list.size() != count_) {
        Clear();
        return;
    }
    list_ = &list;
}

void SupportPlanIndex::Build(const BeamSupportList& list) {
    Clear();
    list_ = &list;
    count_ = list.size();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const BeamSupport* record = list[i].get();
        // A record without a box meets no search box.
        if (record == nullptr || record->box2d.IsEmpty()) continue;
        const auto number = static_cast<std::uint32_t>(i);
        CellRange range;
        if (!Cells(record->box2d, 0.0, range) || range.Count() > kMaxCells) {
            large_.push_back(number);
            continue;
        }
        for (std::int64_t x = range.x0; x <= range.x1; ++x)
            for (std::int64_t y = range.y0; y <= range.y1; ++y)
                cells_[CellKey(x, y)].push_back(number);
    }
}

void SupportPlanIndex::Find(const sys::Bound2d& box, double tolerance,
                            std::vector<std::uint32_t>& out) const {
    out.clear();
    if (list_ == nullptr || box.IsEmpty()) return;
    const BeamSupportList& list = *list_;
    auto take = [&](std::uint32_t number) {
        if (list[number]->box2d.IntersectsWithin(box, tolerance)) out.push_back(number);
    };
    for (std::uint32_t number : large_)
        take(number);
    CellRange range;
    if (!Cells(box, std::fabs(tolerance) + kCellMargin, range) ||
        range.Count() > static_cast<std::int64_t>(count_)) {
        out.clear();
        for (std::size_t i = 0; i < count_; ++i)
            if (list[i] != nullptr) take(static_cast<std::uint32_t>(i));
        return;
    }
    for (std::int64_t x = range.x0; x <= range.x1; ++x)
        for (std::int64_t y = range.y0; y <= range.y1; ++y) {
            const auto cell = cells_.find(CellKey(x, y));
            if (cell == cells_.end()) continue;
            for (std::uint32_t number : cell->second)
                take(number);
        }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

} // namespace korvath
