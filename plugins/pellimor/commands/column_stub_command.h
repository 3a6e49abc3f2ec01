// The command "修改桩长": the continuing bars of the picked columns start at the high or low
// stub length (or move by an expression), and the bars they continue from, the column's own
// dowels or the bars of the columns below, are kept joined to the moved ends.
#pragma once

#include "plugins/pellimor/commands/stub_length_answer.h"

namespace pellimor {

// The module's stub lengths, 750 and 1500 at load; only a typed pair changes them.
StubLengths& ModuleStubLengths();

// ModifyZC: the lower columns are rewritten in one transaction, then the picked ones in a
// second.
void ModifyStubLengths();

} // namespace pellimor
