/*
 * Fetches the prompt's answer as a 3D point and passes on x and y.
 */
#include "tolvek/sys/plugin/answered_plan_point.h"

#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace sys {

Point2d PlanPointOf(const PromptPointResult& answer) {
    Point3d p;
    answer.GetPoint(p);
    return {p.x, p.y};
}

} // namespace sys
