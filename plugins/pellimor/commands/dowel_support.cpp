/*
 * Finds what carries a dowel by probing floors at a plan point, which is first transformed into
 * the lower floor's coordinates when the search goes there. FoundationSupportUnder tries the
 * column's own floor first, while SupportGradesBelow looks only at the floor below but accepts
 * more kinds of member.
 */
#include "plugins/pellimor/commands/dowel_support.h"

#include <cstdint>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/floor_below.h"
#include "plugins/pellimor/column/support_lookup.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace pellimor {

DowelSupport FoundationSupportUnder(const CZhuGouJian& column, const sys::Point2d& point) {
    DowelSupport found;
    SupportOutputs out{nullptr, &found.seismic, &found.concrete};
    const std::uint64_t floor = column.BlockId();
    if (FindSupportInFloor(column, floor, point, out, &found.depth) != nullptr) return found;
    sys::Matrix44 toBelow;
    const std::uint64_t below = FindFloorBelow(floor, &toBelow);
    if (below != 0 &&
        FindSupportInFloor(column, below, toBelow.TransformPoint2d(point), out, &found.depth) != nullptr)
        return found;
    // A fresh value is returned, so the result is all zero whatever the two searches wrote into
    // found.
    return DowelSupport();
}

bool SupportGradesBelow(const CZhuGouJian& column, const sys::Point2d& point, int* seismic, int* concrete) {
    sys::Matrix44 toBelow;
    const std::uint64_t below = FindFloorBelow(column.BlockId(), &toBelow);
    if (below == 0) return false;
    const sys::Point2d at = toBelow.TransformPoint2d(point);
    SupportOutputs out{nullptr, seismic, concrete};
    int depth = 0;
    // The first hit ends the chain, so the order sets the priority. The depth is needed only as an
    // argument and is discarded.
    return FindSupportInFloor(column, below, at, out, &depth) != nullptr ||
           FindColumnBelowInFloor(column, below, at, out) != nullptr ||
           FindBeamBelowInFloor(column, below, at, out, &depth) != nullptr ||
           FindWallBelowInFloor(column, below, at, out) != nullptr;
}

} // namespace pellimor
