// A member's length text for one bar (a hook, an anchorage): d is the bar's diameter, la and
// lae its anchorage lengths from the project's factors for the concrete and the bar (lae with
// the current floor's seismic grade; bars above 25 mm flagged).
#pragma once

#include <string>

#include "tolvek/sys/entity/grade_diameter.h"

namespace nostrel {

// Whole millimetres, truncated; an empty text or one that does not evaluate gives 0, and
// without an open document la and lae are 0.
int EvaluateBarLength(const std::wstring& text, const sys::GradeDiameter& bar, int concreteGrade);

} // namespace nostrel
