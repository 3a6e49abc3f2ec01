// The point a point prompt's answer gives when the user picked one. The beam module's drawing
// and editing prompts take a pick alone: any other answer, a typed text among them (a pair of
// coordinates too), ends what they ask for.
#pragma once

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath {

// The picked point in plan; false, nothing written, for any answer but a pick (status 1).
inline bool PickedPlanPoint(const sys::PromptPointResult& answer, sys::Point2d* point) {
    if (answer.Status() != 1) return false;
    sys::Point3d picked;
    answer.GetPoint(picked);
    if (point != nullptr) *point = sys::Point2d(picked.x, picked.y);
    return true;
}

} // namespace korvath
