// OrderRowAcross: sorts a row's bars by their position across the beam at the row's end
// (or start), the leftmost bar first.
#pragma once

namespace korvath {

struct BarRun;

void OrderRowAcross(BarRun& row, bool atEnd);

} // namespace korvath
