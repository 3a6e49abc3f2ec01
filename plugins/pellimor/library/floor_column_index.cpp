/*
 * Keeps one plan outline per column and finds overlaps in two stages: the box index proposes
 * neighbours, then the polygon intersection decides. Loading a floor appends to what is already
 * held, through the same Add that takes columns placed later.
 */
#include "plugins/pellimor/library/floor_column_index.h"

#include "host/shell/geometry_factories.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/host_access.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace pellimor {

namespace {

bool PlanBox(const CZhuGouJian& column, sys::Bound2d& box) { return column.GetProperty(2, &box) && !box.IsEmpty(); }

} // namespace

void FloorColumnIndex::LoadFloor(std::uint64_t floorId) {
    const auto* floor = dynamic_cast<const sys::BlockTable*>(ReadObject(nullptr, floorId));
    if (floor == nullptr) return;
    for (std::int32_t n = 0; n < floor->EntityCount(); ++n)
        if (const auto* column = dynamic_cast<const CZhuGouJian*>(ReadObject(nullptr, floor->EntityAt(n)))) Add(*column);
}

void FloorColumnIndex::Add(const CZhuGouJian& column) {
    sys::Bound2d box;
    if (!PlanBox(column, box)) return;
    // The number stored with the box is the outline's position, so it must be read before the
    // push_back; a column without a box enters neither list.
    index_.Add(outlines_.size(), box);
    outlines_.push_back(column.PlanOutlinePoints());
}

// Nothing here leaves out the column's own entry, so ask before adding it.
bool FloorColumnIndex::Overlaps(const CZhuGouJian& column, sys::PathFactory& paths) const {
    sys::Bound2d box;
    if (!PlanBox(column, box)) return false;
    const sys::PolygonPath outline = column.PlanOutlinePoints();
    for (const std::size_t k : index_.Candidates(box)) {
        sys::PolygonPaths common;
        if (!paths.IntersectionPathPath(outline, outlines_[k], common)) continue;
        if (IsColumnOverlap(IntersectionArea(common))) return true;
    }
    return false;
}

} // namespace pellimor
