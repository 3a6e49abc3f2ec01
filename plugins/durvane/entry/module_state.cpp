/*
 * Keeps the module's toggles and forms in function statics, made on first call.
 */
#include "plugins/durvane/entry/module_state.h"

namespace durvane {

DisplayToggles& ModuleDisplayToggles() {
    static DisplayToggles toggles;
    return toggles;
}

ModuleForms& ModuleWallForms() {
    static ModuleForms forms;
    return forms;
}

} // namespace durvane
