/*
 * Finds how deep the foundation under a dowel lies by scanning the members of the column's own
 * floor and then those of the floor below. One running minimum passes through both scans; it
 * starts at kNoFoundation, the largest int, so any real level replaces it and a result still at
 * that value means nothing was found.
 */
#include "plugins/pellimor/rebar_editor/find_foundation_bottom.h"

#include <algorithm>
#include <cmath>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/floor_below.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/common/member_properties.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point3d.h"

namespace pellimor {

namespace {

// A level read from another module, kept within int range.
std::int32_t Level(double v) {
    // A level that is not finite becomes kNoFoundation and so never wins the minimum. The clamp
    // comes before the cast because converting a double outside int range is undefined.
    if (!std::isfinite(v)) return kNoFoundation;
    return static_cast<std::int32_t>(std::clamp(v, -2147483647.0, 2147483647.0));
}

} // namespace

std::int32_t ScanFloorForFoundation(std::uint64_t floor, const sys::Point2d& plan, const CZhuGouJian& column,
                                    std::int32_t result) {
    int floorBottom = 0;
    GetFloorInfo(floor, nullptr, nullptr, &floorBottom);
    const std::int32_t columnBottom = column.section.BottomElevation(column.BlockId());
    ForEachOtherMember(floor, sys::Bound2d(plan), [&](const sys::HandledObject& object) {
        sys::Point3d answer(plan.x, plan.y, 0);
        if (Named(object, "ZrdCatch") || Named(object, "ZrdZD") || Named(object, "ZrdDJ")) {
            if (PlanBox(object).Contains(plan) && object.GetProperty(9, &answer))
                result = std::min(result, Level(answer.z));
        } else if (Named(object, "ZrdBasicModelClass")) {
            if (PlanBox(object).Contains(plan) && object.GetProperty(9, &answer)) {
                // A base model answers relative to its floor, bottom in z and top in x, unlike the
                // other kinds, whose z is used as it comes. With floorBottom -3000, z -1500 and x
                // 0 the model spans -4500 to -3000, so a column bottom at -3000 still counts.
                const std::int32_t e = Level(answer.z + floorBottom);
                const std::int32_t t = Level(answer.x + floorBottom);
                // Only a model that the column's bottom stands in.
                if (e <= columnBottom && columnBottom <= t) result = std::min(result, e);
            }
        } else if (Named(object, "ZrdRaft")) {
            // A raft is tested against its first outline, not its plan box, which would also take
            // in points beside an irregular edge.
            const OutlineList outlines = Outlines(object);
            if (!outlines.empty() && !outlines.front().empty() &&
                PointInOutline(outlines.front().data(), static_cast<int>(outlines.front().size()), plan) > 0 &&
                object.GetProperty(9, &answer))
                result = std::min(result, Level(answer.z));
        }
        return true;
    });
    return result;
}

std::int32_t FindFoundationBottom(const sys::Point2d& plan, const CZhuGouJian& column) {
    std::int32_t result = kNoFoundation;
    const std::uint64_t floor = column.BlockId();
    result = ScanFloorForFoundation(floor, plan, column, result);
    sys::Matrix44 toBelow;
    // The floor below has its own plan coordinates, so the point is transformed first; a handle of
    // 0 means there is no such floor.
    if (const std::uint64_t below = FindFloorBelow(floor, &toBelow); below != 0)
        result = ScanFloorForFoundation(below, toBelow.TransformPoint2d(plan), column, result);
    return result;
}

} // namespace pellimor
