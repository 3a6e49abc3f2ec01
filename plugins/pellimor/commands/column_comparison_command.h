// pellimor::CompareColumnsWithBelow: the command "柱查询": each picked column is compared
// with the columns below it (bar points of the sections, diameters of the linked bars) and
// its plan markers are set. The markers are display state, written to the stored columns
// without a transaction.
#pragma once

namespace pellimor {

void CompareColumnsWithBelow();

} // namespace pellimor
