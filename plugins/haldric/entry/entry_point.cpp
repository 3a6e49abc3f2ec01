// The module's one export.
#include "plugins/haldric/entry/haldric_module.h"
#include "tolvek/sys/app/entry_point.h"

// Only forwards; the answer to the host is OnPluginMessage's return value.
QUARNEL_PLUGIN_ENTRY int EntryPoint(int code, void* argument) {
    return haldric::OnPluginMessage(code, argument);
}
