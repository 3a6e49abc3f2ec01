#include "plugins/pellimor/column/run_column_index.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/calculation_run.h"
#include "plugins/pellimor/common/member_properties.h"
#include "tolvek/sys/plugin/bulge_polygon.h"

namespace pellimor {
namespace {

constexpr double kCell = 2000;  // mm
constexpr double kMargin = 20;  // mm: circles count as touching within 10 mm outside
// Boxes over more cells than this a side are kept in a list of their own and queries that
// large look at every column.
constexpr double kMostCells = 64;

struct FloorColumns {
    std::vector<std::uint64_t> handles;  // list order
    std::vector<sys::Bound2d> boxes;
    std::vector<std::size_t> everywhere;
    std::map<std::pair<long long, long long>, std::vector<std::size_t>> cells;
};

struct Index {
    std::uint64_t generation = ~std::uint64_t{0};
    std::unordered_map<std::uint64_t, FloorColumns> floors;
};

Index& TheIndex() {
    static Index index;
    return index;
}

long long CellOf(double v) {
    return static_cast<long long>(std::floor(v / kCell));
}

bool Cellable(const sys::Bound2d& box) {
    const double coordinates[] = {box.min.x, box.min.y, box.max.x, box.max.y};
    for (double c : coordinates)
        if (!(std::fabs(c) < 1e12)) return false;
    return box.min.x <= box.max.x && box.min.y <= box.max.y && (box.max.x - box.min.x) / kCell < kMostCells &&
           (box.max.y - box.min.y) / kCell < kMostCells;
}

bool Meets(const sys::Bound2d& a, const sys::Bound2d& b) {
    return a.min.x <= b.max.x + kMargin && a.max.x >= b.min.x - kMargin && a.min.y <= b.max.y + kMargin &&
           a.max.y >= b.min.y - kMargin;
}

// The plan box of the column's outlines at its bottom and at its leaned top.
bool ColumnBox(const CZhuGouJian& column, sys::Bound2d& box) {
    const std::vector<sys::PolyVertex> outline = column.PlanOutline();
    if (outline.empty()) return false;
    sys::BulgePolygonBounds(box, outline.data(), static_cast<int>(outline.size()));
    sys::Point2d shift(0, 0);
    column.ApplyTiltToPoint(shift);
    sys::Bound2d top = box;
    top.min = {top.min.x + shift.x, top.min.y + shift.y};
    top.max = {top.max.x + shift.x, top.max.y + shift.y};
    box.min = {std::min(box.min.x, top.min.x) - kMargin, std::min(box.min.y, top.min.y) - kMargin};
    box.max = {std::max(box.max.x, top.max.x) + kMargin, std::max(box.max.y, top.max.y) + kMargin};
    return true;
}

const FloorColumns& Built(std::uint64_t floorId) {
    Index& index = TheIndex();
    if (index.generation != CalculationRunGeneration()) {
        index.floors.clear();
        index.generation = CalculationRunGeneration();
    }
    auto [it, added] = index.floors.try_emplace(floorId);
    FloorColumns& f = it->second;
    if (!added) return f;
    ForEachEntity(floorId, [&](const sys::HandledObject& object) {
        if (!object.IsKindOf(&CZhuGouJian::ClassDesc)) return true;
        sys::Bound2d box;
        if (!ColumnBox(static_cast<const CZhuGouJian&>(object), box)) return true;
        const std::size_t n = f.handles.size();
        f.handles.push_back(object.Handle());
        f.boxes.push_back(box);
        if (!Cellable(box)) {
            f.everywhere.push_back(n);
            return true;
        }
        for (long long x = CellOf(box.min.x); x <= CellOf(box.max.x); ++x)
            for (long long y = CellOf(box.min.y); y <= CellOf(box.max.y); ++y) f.cells[{x, y}].push_back(n);
        return true;
    });
    return f;
}

} // namespace

bool RunColumnsNear(std::uint64_t floorId, const sys::Bound2d& box, std::vector<std::uint64_t>& handles) {
    if (!CalculationRunOn()) return false;
    const FloorColumns& f = Built(floorId);
    std::vector<std::size_t> found = f.everywhere;
    if (!Cellable(box)) {
        for (std::size_t n = 0; n < f.boxes.size(); ++n)
            if (Meets(f.boxes[n], box)) found.push_back(n);
    } else {
        for (long long x = CellOf(box.min.x - kMargin); x <= CellOf(box.max.x + kMargin); ++x)
            for (long long y = CellOf(box.min.y - kMargin); y <= CellOf(box.max.y + kMargin); ++y) {
                const auto it = f.cells.find({x, y});
                if (it == f.cells.end()) continue;
                for (std::size_t n : it->second)
                    if (Meets(f.boxes[n], box)) found.push_back(n);
            }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (std::size_t n : found) handles.push_back(f.handles[n]);
    return true;
}

} // namespace pellimor
