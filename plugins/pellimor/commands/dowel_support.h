// What a column's dowel stands on at a plan point, for the dowel commands of the batch tools
// and of the rebar editor. Plan points are in world coordinates (the column's placement
// already applied).
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

class CZhuGouJian;

struct DowelSupport {
    int depth = 0; // the column bottom above the member's bottom
    int seismic = 0;
    int concrete = 0;
};

// The foundation member under the point on the column's floor, else on the floor below (a
// tower's lowest floor looks into the building it stands on); all zero without one.
DowelSupport FoundationSupportUnder(const CZhuGouJian& column, const sys::Point2d& point);

// The grades of the member carrying the dowel at the point on the floor below the column's:
// a foundation member, a column, a beam or a wall, tried in that order. False, with both
// grades unchanged, when none stands there.
bool SupportGradesBelow(const CZhuGouJian& column, const sys::Point2d& point, int* seismic, int* concrete);

} // namespace pellimor
