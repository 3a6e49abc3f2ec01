// PlanPointOf: the point a point prompt answered, in plan, as the module's placing commands
// take it (the elevation of the snapped point is dropped).
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class PromptPointResult;
} // namespace sys

namespace korvath {

sys::Point2d PlanPointOf(const sys::PromptPointResult& answer);

} // namespace korvath
