// One straight bar of a cap's mesh as a bar set of its own, the way every cap's rebar
// generation first lays its bars before the merge passes join them.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/haldric/pilecap/bar_set_merging.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace haldric {

// What the bars of one layer and direction share: spec, name, elevation and the leg at both
// ends (positive upwards).
struct PlanBarLayer {
    sys::RebarSpacingSpec spec;
    std::wstring name;
    int elevation = 0, leg = 0;
};

// Appends to sets a set owned by the cap `owner` of the one bar from start to end in the plan.
void AppendPlanBarSet(BarSets& sets, std::uint64_t owner, const PlanBarLayer& layer,
                      const sys::Point2d& start, const sys::Point2d& end);

} // namespace haldric
