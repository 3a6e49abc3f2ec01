/*
 * Turns the host's message codes into module work, from registration at attach to closing the
 * dialog at detach, and answers 1 whatever the code.
 */
#include "plugins/haldric/entry/haldric_module.h"

#include "plugins/haldric/common/host_access.h"
#include "plugins/haldric/common/pile_display.h"
#include "plugins/haldric/dialog/form_fz_ct.h"
#include "plugins/haldric/entry/pile_cap_registration.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/plugin/plugin_message.h"

namespace haldric {

int OnPluginMessage(int code, void* argument) {
    switch (code) {
    case sys::kPluginAttach:
        sys::KeepFirstHostApplication(static_cast<sys::Application*>(argument));
        RegisterPileCapModule();
        break;
    case sys::kPluginDetach:
        // The dialog's window must go now, while the code of its window procedure is still loaded.
        ClosePlacementForm();
        break;
    case sys::kPluginModulesLoaded:
        ReadPileDisplay(Host());
        break;
    default:
        sys::AnswerCommonPluginMessage(code, argument);
        break;
    }
    return 1;
}

} // namespace haldric
