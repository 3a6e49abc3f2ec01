// The module's one export.
#include "plugins/mirvale/entry/mirvale_module.h"
#include "tolvek/sys/app/entry_point.h"

// Passes code and argument on unchanged and returns OnPluginMessage's result.
QUARNEL_PLUGIN_ENTRY int EntryPoint(int code, void* argument) {
    return mirvale::OnPluginMessage(code, argument);
}
