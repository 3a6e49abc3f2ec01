#include "plugins/pellimor/entry/column_top_capping.h"

#include "plugins/pellimor/commands/batch_cap_columns.h"
#include "plugins/pellimor/commands/batch_cap_command.h"
#include "plugins/pellimor/entry/module_state.h"

namespace pellimor {

void CapColumnTopsWithModuleOptions() {
    ModuleState& module = Module();
    BatchCapSettings settings;
    settings.onlyUnconnected = module.CapOnlyUnconnected != 0;
    settings.innerStraight = module.CapInnerStraight != 0;
    settings.nonCornerStraight = module.CapNonCornerStraight != 0;
    settings.useAnchorPlate = module.CapUseAnchorPlate != 0;
    settings.cover = module.CapTopCover;
    settings.hookLength = module.CapHookLength;
    CapColumnTops(settings);
    module.CapOnlyUnconnected = settings.onlyUnconnected ? 1 : 0;
    module.CapInnerStraight = settings.innerStraight ? 1 : 0;
    module.CapNonCornerStraight = settings.nonCornerStraight ? 1 : 0;
    module.CapUseAnchorPlate = settings.useAnchorPlate ? 1 : 0;
    module.CapTopCover = settings.cover;
    module.CapHookLength = settings.hookLength;
}

} // namespace pellimor
