// The module's one export.
#include "tolvek/sys/app/entry_point.h"
#include "plugins/zelmont/entry/zelmont_module.h"

// Hands the host's code and argument on and returns the answer unchanged.
QUARNEL_PLUGIN_ENTRY int EntryPoint(int code, void* argument) {
    return zelmont::OnPluginMessage(code, argument);
}
