// The one function that a plug-in module exports: the host calls it with a message code and
// one argument (version query, attach, module handle, frame ready, project opened and
// saved, settings imported, calculation batch, detach).
#pragma once

// Marks the module's definition of EntryPoint for export; everything else of a module is
// hidden.
#define QUARNEL_PLUGIN_ENTRY extern "C" __attribute__((visibility("default")))

namespace sys {

// The type the host finds EntryPoint as.
using EntryPointFunction = int (*)(int code, void* argument);

} // namespace sys
