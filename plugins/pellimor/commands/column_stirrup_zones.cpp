#include "plugins/pellimor/commands/column_stirrup_zones.h"

#include <algorithm>
#include <cstdint>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/columncalc/column_calc_context.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace pellimor {

namespace {

constexpr std::int32_t kNMax = 2147483647;
// A member whose top lies this close below the column top or higher is the member at the top.
constexpr std::int64_t kTopMemberReach = 500;

std::int32_t Clamp(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, -kNMax - 1, kNMax));
}

} // namespace

void ComputeStirrupZones(CZhuGouJian& column, std::vector<ColumnZone>& zones) {
    ZhuSection& section = column.section;
    const std::uint64_t floor = column.BlockId();
    const std::int32_t H = section.Height(floor);
    int floorBottom = 0;
    GetFloorInfo(floor, nullptr, nullptr, &floorBottom);
    sys::Bound2d box;
    column.GetProperty(2, &box);
    box.min = {box.min.x - 1, box.min.y - 1};
    box.max = {box.max.x + 1, box.max.y + 1};
    const std::int64_t bottom = std::int64_t{floorBottom} + section.bottomOffset;
    const bool construction = column.ColumnType() == 1 || column.ColumnType() == 2;
    std::int32_t supportBottom = kNMax, supportDepth = kNMax;
    std::vector<ColumnZone> members;
    FindBeamsAtColumn(floor, box, Clamp(bottom), H, construction, supportBottom, supportDepth, &members);
    MergeOverlappingRanges(members);

    const std::int64_t top = bottom + H;
    std::int32_t depth = 0;
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (std::int64_t{it->top} + kTopMemberReach >= top) {
            depth = Clamp(top - it->bottom);
            members.erase(it);
            break;
        }
    }
    section.topDeduction = depth;
    const std::int32_t Hn = Clamp(std::int64_t{H} - depth);
    SetDenseZoneLengths(column, Hn);

    zones.push_back({0, section.bottomDenseLength});
    zones.push_back({Clamp(std::int64_t{Hn} - section.topDenseLength), Hn});
    // The members stand where they are whatever the column's bottom offset, so they are
    // measured from the column bottom like its own zones and land in place when the zones are
    // put on the floor.
    for (const ColumnZone& m : members) zones.push_back({Clamp(m.bottom - bottom), Clamp(m.top - bottom)});
    if (depth > 0) zones.push_back({Hn, H});
}

} // namespace pellimor
