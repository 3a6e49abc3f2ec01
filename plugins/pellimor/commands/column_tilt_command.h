// pellimor::TiltColumn: the command "设置倾斜": a column, a base point and a tilt point give
// the column's inclination, written in a transaction. Cancelling a point makes it upright.
#pragma once

namespace pellimor {

void TiltColumn();

} // namespace pellimor
