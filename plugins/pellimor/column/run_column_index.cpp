/*
 * Keeps one grid of column plan boxes per floor, built at the first query for that floor and
 * reused until the calculation run's generation changes. RunColumnsNear answers only while a run
 * is on; it gets the grid from Built, which walks the floor's entities and files each column's box
 * under its handle.
 */
#include "plugins/pellimor/column/run_column_index.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/calculation_run.h"
#include "plugins/pellimor/common/member_properties.h"
#include "plugins/pellimor/common/plan_box_grid.h"
#include "tolvek/sys/plugin/bulge_polygon.h"

namespace pellimor {
namespace {

constexpr double kMargin = 20;  // mm: circles count as touching within 10 mm outside

struct Index {
    // Starts at the largest value, so that any other generation makes the first query reset the
    // index.
    std::uint64_t generation = ~std::uint64_t{0};
    std::unordered_map<std::uint64_t, PlanBoxGrid> floors; // the columns in the floor's list order
};

Index& TheIndex() {
    static Index index;
    return index;
}

// The plan box of the column's outlines at its bottom and at its leaned top.
bool ColumnBox(const CZhuGouJian& column, sys::Bound2d& box) {
    const std::vector<sys::PolyVertex> outline = column.PlanOutline();
    if (outline.empty()) return false;
    sys::BulgePolygonBounds(box, outline.data(), static_cast<int>(outline.size()));
    // The origin moved by the tilt gives the top's shift. A box from 0 to 500 in x with a shift of
    // 100 becomes -20 to 620, margin included.
    sys::Point2d shift(0, 0);
    column.ApplyTiltToPoint(shift);
    sys::Bound2d top = box;
    top.min = {top.min.x + shift.x, top.min.y + shift.y};
    top.max = {top.max.x + shift.x, top.max.y + shift.y};
    box.min = {std::min(box.min.x, top.min.x) - kMargin, std::min(box.min.y, top.min.y) - kMargin};
    box.max = {std::max(box.max.x, top.max.x) + kMargin, std::max(box.max.y, top.max.y) + kMargin};
    return true;
}

const PlanBoxGrid& Built(std::uint64_t floorId) {
    Index& index = TheIndex();
    if (index.generation != CalculationRunGeneration()) {
        index.floors.clear();
        index.generation = CalculationRunGeneration();
    }
    // A floor without columns keeps its empty grid and is not walked again. A column added after
    // the build stays unseen until the generation changes.
    auto [it, added] = index.floors.try_emplace(floorId);
    PlanBoxGrid& f = it->second;
    if (!added) return f;
    ForEachEntity(floorId, [&](const sys::HandledObject& object) {
        if (!object.IsKindOf(&CZhuGouJian::ClassDesc)) return true;
        sys::Bound2d box;
        if (!ColumnBox(static_cast<const CZhuGouJian&>(object), box)) return true;
        f.Add(object.Handle(), box);
        return true;
    });
    return f;
}

} // namespace

bool RunColumnsNear(std::uint64_t floorId, const sys::Bound2d& box, std::vector<std::uint64_t>& handles) {
    if (!CalculationRunOn()) return false;
    Built(floorId).AppendNear(box, handles);
    return true;
}

} // namespace pellimor
