// The module's one export.
#include "plugins/durvane/entry/durvane_module.h"
#include "tolvek/sys/app/entry_point.h"

// Passes the host's code and untyped argument on unchanged; the code decides how OnPluginMessage
// reads the argument.
QUARNEL_PLUGIN_ENTRY int EntryPoint(int code, void* argument) {
    return durvane::OnPluginMessage(code, argument);
}
