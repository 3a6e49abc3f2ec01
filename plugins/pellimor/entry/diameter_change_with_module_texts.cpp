#include "plugins/pellimor/entry/diameter_change_with_module_texts.h"

#include "plugins/pellimor/commands/diameter_change_command.h"
#include "plugins/pellimor/entry/module_state.h"
#include "plugins/pellimor/forms/bjcl_form.h"
#include "plugins/pellimor/settings/column_settings.h"

namespace pellimor {

void HandleDiameterChangesWithModuleTexts() {
    // The window's check boxes, kind and last cover live as long as the module.
    static DiameterChangeOptions options;
    ModuleState& module = Module();
    options.lapText = module.DefaultLapText;
    options.topCover = CurrentColumnSettings().columnTopCover;
    options.anchorText = CurrentColumnSettings().columnTopHook;
    HandleDiameterChanges(options);
    module.DefaultLapText = options.lapText;
    module.DefaultAnchorText = options.anchorText;
}

} // namespace pellimor
