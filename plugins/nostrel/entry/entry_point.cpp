// The module's one export.
#include "plugins/nostrel/entry/nostrel_module.h"
#include "tolvek/sys/app/entry_point.h"

// Passes code and argument on unchanged; OnPluginMessage's result is the answer.
QUARNEL_PLUGIN_ENTRY int EntryPoint(int code, void* argument) {
    return nostrel::OnPluginMessage(code, argument);
}
