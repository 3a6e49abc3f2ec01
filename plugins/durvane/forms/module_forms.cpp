#include "plugins/durvane/forms/module_forms.h"

namespace durvane {

ModuleForms& ModuleWallForms() {
    static ModuleForms forms;
    return forms;
}

} // namespace durvane
