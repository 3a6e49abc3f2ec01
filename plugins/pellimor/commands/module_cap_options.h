// The column-top capping options of the module: one set for "柱封顶" and the rebar editor's
// "封顶", so that what the user confirms in either is what the other caps with next.
#pragma once

#include "plugins/pellimor/commands/batch_cap_columns.h"

namespace pellimor {

// Made at first use with the project defaults' cover and hook length, not those of an open
// project; no file stores them.
BatchCapSettings& ModuleCapOptions();

} // namespace pellimor
