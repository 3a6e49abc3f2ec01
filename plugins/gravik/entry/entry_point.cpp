// The module's one export.
#include "plugins/gravik/entry/gravik_module.h"
#include "tolvek/sys/app/entry_point.h"

// Forwards the host's message unchanged; 0 means the settings save failed, otherwise 1.
QUARNEL_PLUGIN_ENTRY int EntryPoint(int code, void* argument) {
    return gravik::OnPluginMessage(code, argument);
}
