/*
 * Runs column capping on the module's shared options and keeps no state here.
 */
#include "plugins/pellimor/entry/column_top_capping.h"

#include "plugins/pellimor/commands/batch_cap_command.h"
#include "plugins/pellimor/commands/module_cap_options.h"

namespace pellimor {

void CapColumnTopsWithModuleOptions() { CapColumnTops(ModuleCapOptions()); }

} // namespace pellimor
