// The library's globals for reaching the host: the application pointer, the module
// instance and the interface version. Each deliverable (the host and every plug-in) links
// its own copy of the library and therefore keeps its own set of these.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace sys {

class Application;

// The host-services object; null until it is set. The host's object stores itself when it
// is constructed; a plug-in stores the pointer it is handed when it is attached. Storing an
// object also sets the host hooks that are unset to reach the host through it
// (SetHostHooksThroughApplication).
Application* AppInstance();
void SetAppInstance(Application* app);

// The module whose resources and window classes the library uses; the executable's own
// handle while none was stored.
void SetModuleInstance(HINSTANCE instance);
HINSTANCE ModuleInstance();

// The interface version a plug-in must report before the host attaches it.
std::int32_t VersionNumber();

} // namespace sys
