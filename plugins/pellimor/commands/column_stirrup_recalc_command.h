// pellimor::RecalculateColumnStirrups: the command "重算箍筋": the stirrups of each picked
// column are made anew from its longitudinal bars as they now stand (their starts may have
// been moved by hand or by a measurement table); the bars themselves are left as they are.
#pragma once

namespace pellimor {

void RecalculateColumnStirrups();

} // namespace pellimor
