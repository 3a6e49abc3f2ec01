// RowSpec: one row of bars as the beam notation gives it: the kind and spec of each bar,
// in order across the beam, and the row's number. It is the notation's own row record.
#pragma once

#include "plugins/korvath/specs/bar_row.h"

namespace korvath {

using RowSpec = BarRow;

} // namespace korvath
