#include "plugins/mirvale/entry/mirvale_module.h"

#include "plugins/mirvale/common/host_access.h"
#include "plugins/mirvale/editor/open_stair_editor.h"
#include "plugins/mirvale/entry/stair_registration.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/plugin/plugin_message.h"

namespace mirvale {

int OnPluginMessage(int code, void* argument) {
    switch (code) {
    case sys::kPluginAttach:
        // The first host kept wins; registration goes to it.
        sys::KeepFirstHostApplication(static_cast<sys::Application*>(argument));
        if (sys::Application* host = Host()) RegisterStairModule(*host);
        // The stair's edit action reaches the form, which sits above the members, through this.
        RegisterStairEditor();
        break;
    default:
        sys::AnswerCommonPluginMessage(code, argument);
        break;
    }
    return 1;
}

} // namespace mirvale
