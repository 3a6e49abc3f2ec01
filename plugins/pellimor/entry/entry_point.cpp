// The module's one export.
#include "tolvek/sys/app/entry_point.h"
#include "plugins/pellimor/entry/pellimor_module.h"

// Code and argument pass through unchanged, and the module's answer is returned.
QUARNEL_PLUGIN_ENTRY int EntryPoint(int code, void* argument) {
    return pellimor::OnPluginMessage(code, argument);
}
