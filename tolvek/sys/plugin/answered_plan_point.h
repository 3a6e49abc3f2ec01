// The point a point prompt answered, in plan, as the modules' placing commands take it: the
// elevation of the snapped point is dropped.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace sys {

class PromptPointResult;

Point2d PlanPointOf(const PromptPointResult& answer);

} // namespace sys
