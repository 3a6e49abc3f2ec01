// The host hooks as every deliverable's library can answer them by itself: through the
// host-services object it keeps (sys::AppInstance), by messages to the host's main window.
#pragma once

namespace sys {

// Sets each hook of GetHostHooks() that is still unset to its answer through the host's
// main window: the user id is what the window answers to message 0x414 with code 4 (none
// without the host-services object or its window), a warning a message box (warning icon,
// OK) owned by the active window, or the main window when the calling thread has no
// active one. The hooks ask for the host-services object and its window at each call. A
// hook set already (the host's own, a test's double) is kept.
void SetHostHooksThroughApplication();

} // namespace sys
