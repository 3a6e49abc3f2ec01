// The window manager's side of the thread hooks (platform/user/hook.h). Internal.
#pragma once

#include "platform/types.h"

namespace platform::wm {

// Runs the calling thread's WH_CBT chain from its newest hook with this code; 0 when the
// thread has none. Call without the user lock: the hooks are the program's own code.
LRESULT CallCbtHooks(int code, WPARAM wParam, LPARAM lParam);

} // namespace platform::wm
