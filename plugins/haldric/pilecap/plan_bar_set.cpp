/*
 * Builds a one-bar set from a layer's shared values and two plan points, then moves it onto the
 * end of the caller's list, which owns it.
 */
#include "plugins/haldric/pilecap/plan_bar_set.h"

#include <memory>

namespace haldric {

void AppendPlanBarSet(BarSets& sets, std::uint64_t owner, const PlanBarLayer& layer,
                      const sys::Point2d& start, const sys::Point2d& end) {
    auto set = std::make_unique<CCT_GangJin>(owner);
    set->spec = layer.spec;
    set->name = layer.name;
    set->elevation = layer.elevation;
    set->startLeg = layer.leg;
    set->endLeg = layer.leg;
    set->points = {start, end};
    sets.push_back(std::move(set));
}

} // namespace haldric
