// pellimor::ComputeStirrupZones: the stirrup zones of a column whose stirrups are made anew
// outside its calculation. Only what the stirrups follow is looked at: the column keeps its top
// and what it stands on as the calculation left them.
#pragma once

#include <vector>

#include "plugins/pellimor/column/column_zones.h"

namespace pellimor {

class CZhuGouJian;

// Refreshes the column's top deduction (the depth of the member at its top) and its two
// densified lengths, and fills zones, measured from the column bottom: the lower and the upper
// densified zone, the members framing into it, and the joint at its top when there is one.
void ComputeStirrupZones(CZhuGouJian& column, std::vector<ColumnZone>& zones);

} // namespace pellimor
