// The anchorage length of a civil-air-defence door bar: a whole-number factor from one of
// two fixed tables (by seismic grade), times the bar diameter.
#pragma once

namespace pellimor {

// concrete: the grade number (30 for C30); seismic: the seismic grade; steel: the grade code
// of sys::GradeDiameter (1 = A … 4 = D); d: the diameter in whole mm. Never fails: grades
// outside the tables fall into the first row or column.
int RenFangAnchorFactor(int concrete, int seismic, int steel, int d);

} // namespace pellimor
