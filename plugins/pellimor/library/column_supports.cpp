#include "plugins/pellimor/library/column_supports.h"

#include <algorithm>
#include <climits>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/columncalc/column_calc_context.h"
#include "plugins/pellimor/common/floor_below.h"
#include "plugins/pellimor/common/column_type.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/common/member_properties.h"
#include "plugins/pellimor/library/footing_under_column.h"
#include "platform/windows.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace pellimor {
namespace {

constexpr std::int32_t kAssumedFoundation = -500;
// Nothing under the point: FindHostEntitiesByClass leaves the values alone.
constexpr int kNone = INT_MIN;
// A footing's answer whether a column standing in it starts at its top.
constexpr int kFootingCarriesColumn = 118;
// A roof's level at a plan point (z).
constexpr int kLevelAtPoint = 9;
// Top mode 2: the top follows the roof of its own floor.
constexpr std::int32_t kTopFollowsOwnRoof = 2;

std::int32_t Clamped(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// The box of the four corners through the matrix.
sys::Bound2d Mapped(const sys::Bound2d& box, const sys::Matrix44& m) {
    sys::Bound2d out;
    for (int n = 0; n < 4; ++n)
        out.Extend(m.TransformPoint2d(box.Corner(n)));
    return out;
}

bool IsConstructionColumn(const CZhuGouJian& column) {
    const int type = column.ColumnType();
    return type == kSecondaryConstruction || type == kPrimaryConstruction;
}

} // namespace

ColumnSupports::ColumnSupports(std::uint64_t floorId)
    : run_(static_cast<int>(GetTickCount())), floorId_(floorId) {
    int storey = 0, bottom = 0;
    GetFloorInfo(floorId, nullptr, &storey, &bottom);
    storeyHeight_ = storey;
    floorBottom_ = bottom;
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
        section.bottomOffset = Clamped(std::int64_t{high} - floorBottom_);
        section.footingThickness = Clamped(std::int64_t{high} - low);
    } else if (onColumn) {
        section.bottomOffset = belowTop;
        section.footingThickness = kStandsOnColumn;
    } else {
        SettleInFooting(column, box);
    }
    SettleTop(column, centre);
}

void ColumnSupports::SettleInFooting(CZhuGouJian& column, const sys::Bound2d& box) const {
    ZhuSection& section = column.section;
    const std::int32_t bottom = Clamped(std::int64_t{section.bottomOffset} + floorBottom_);
    const bool construction = IsConstructionColumn(column);
    FootingPart part = FindFootingUnderColumn(floorId_, box.Inflate(1, 1), bottom, construction);
    if (part.footing == nullptr && floorBelowId_ != 0)
        part = FindFootingUnderColumn(floorBelowId_, Mapped(box, toFloorBelow_).Inflate(-1, -1), bottom, construction);
    if (part.footing == nullptr) {
        section.footingThickness = kAssumedFoundation;
        return;
    }
    std::uint8_t startsAtTop = 0;
    if (part.footing->GetProperty(kFootingCarriesColumn, &startsAtTop) && startsAtTop != 0)
        section.bottomOffset = Clamped(std::int64_t{part.bottom} + part.thickness - floorBottom_);
    section.footingThickness = kStandsOnBeam;
}

void ColumnSupports::SettleTop(CZhuGouJian& column, const sys::Point2d& centre) const {
    std::vector<sys::HandledObject*> roofs;
    std::vector<std::vector<sys::PolyVertex>> outlines;
    if (!FindRoofsOnFloor(column, floorId_, roofs, outlines) || roofs.empty()) return;
    ZhuSection& section = column.section;
    const std::int64_t bottom = section.bottomOffset;
    // The top against the floor's bottom: where it stands now, or the roof's level over the
    // column's centre when that lies above the column's bottom.
    std::int64_t top = bottom + section.Height(floorId_);
    sys::Point3d level(centre.x, centre.y, 0);
    if (roofs.front()->GetProperty(kLevelAtPoint, &level) && level.z > static_cast<double>(bottom))
        top = Whole(level.z);
    section.SetTop(kTopFollowsOwnRoof, true);
    // The top offset is kept against the floor's top: taken against the column's height, a
    // column just lowered into its footing would have its top dropped by as much.
    section.SetTop(Clamped(top - storeyHeight_), false);
}

} // namespace pellimor
