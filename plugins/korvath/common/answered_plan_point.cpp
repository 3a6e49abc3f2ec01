/*
 * Reads the answered 3D point and returns its x and y, leaving z out.
 */
#include "plugins/korvath/common/answered_plan_point.h"

#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath {

sys::Point2d PlanPointOf(const sys::PromptPointResult& answer)
{
    sys::Point3d p;
    answer.GetPoint(p);
    return sys::Point2d(p.x, p.y);
}

} // namespace korvath
