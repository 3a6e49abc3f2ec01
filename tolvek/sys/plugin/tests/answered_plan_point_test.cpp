// The plan point of a point prompt's answer, which the modules' placing commands build on.
#include <gtest/gtest.h>

#include "tolvek/sys/plugin/answered_plan_point.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace sys {
namespace {

TEST(AnsweredPlanPoint, TheSnappedPointWithoutItsElevationAndNotTheScreenPoint) {
    // A point snapped on a floor 4.5 m up; the screen point lies elsewhere in pixels.
    const PromptPointResult answer(1, nullptr, 0, Point3d(1200.5, -300, 4500), Point2d(17, 23));
    const Point2d p = PlanPointOf(answer);
    EXPECT_EQ(p.x, 1200.5);
    EXPECT_EQ(p.y, -300);
}

} // namespace
} // namespace sys
