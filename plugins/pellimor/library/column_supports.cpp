#include "plugins/pellimor/library/column_supports.h"

#include <climits>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/columncalc/floor_below.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "platform/windows.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace pellimor {
namespace {

constexpr std::int32_t kAssumedFoundation = -500;
// Nothing under the point: FindHostEntitiesByClass leaves the values alone.
constexpr int kNone = INT_MIN;

} // namespace

ColumnSupports::ColumnSupports(std::uint64_t floorId)
    : run_(static_cast<int>(GetTickCount())), floorId_(floorId) {
    GetFloorInfo(floorId, nullptr, nullptr, &floorBottom_);
    floorBelowId_ = FindFloorBelow(floorId, &toFloorBelow_);
    const auto* floor = dynamic_cast<const sys::BlockTable*>(ReadObject(nullptr, floorBelowId_));
    if (floorBelowId_ == 0 || floor == nullptr) return;
    for (std::int32_t n = 0; n < floor->EntityCount(); ++n) {
        const auto* column = dynamic_cast<const CZhuGouJian*>(ReadObject(nullptr, floor->EntityAt(n)));
        sys::Bound2d box;
        if (column == nullptr || !column->GetProperty(2, &box) || box.IsEmpty()) continue;
        belowIndex_.Add(below_.size(), box);
        below_.push_back({column->PlanOutline(), column->section.TopOffset(false)});
    }
}

bool ColumnSupports::ColumnBelow(const std::vector<sys::PolyVertex>& outline, const sys::Bound2d& box,
                                 std::int32_t& top) const {
    // A round outline touches from up to 10 mm outside. Candidates come in floor order, so
    // the first touching one is the floor's first.
    constexpr double kReach = 10;
    const sys::Bound2d near({box.min.x - kReach, box.min.y - kReach}, {box.max.x + kReach, box.max.y + kReach});
    for (const std::size_t k : belowIndex_.Candidates(near)) {
        const Below& b = below_[k];
        if (OutlinesTouch(b.outline.data(), static_cast<int>(b.outline.size()), outline.data(),
                          static_cast<int>(outline.size()))) {
            top = b.topOffset;
            return true;
        }
    }
    return false;
}

void ColumnSupports::Settle(CZhuGouJian& column) const {
    sys::Bound2d box;
    if (!column.GetProperty(2, &box) || box.IsEmpty()) return;
    const sys::Point2d centre((box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2);
    const std::vector<sys::PolyVertex> outline = column.PlanOutline();
    std::int32_t belowTop = 0;
    const bool onColumn = ColumnBelow(outline, box, belowTop);

    int low = kNone, high = kNone;
    FindHostEntitiesByClass(floorId_, centre, low, high, false);
    if (low == kNone && floorBelowId_ != 0)
        FindHostEntitiesByClass(floorBelowId_, toFloorBelow_.TransformPoint2d(centre), low, high, false);

    ZhuSection& section = column.section;
    if (low != kNone) {
        section.bottomOffset = high - floorBottom_;
        section.footingThickness = high - low;
    } else if (onColumn) {
        section.bottomOffset = belowTop;
        section.footingThickness = kStandsOnColumn;
    } else {
        section.footingThickness = kAssumedFoundation;
    }
}

} // namespace pellimor
