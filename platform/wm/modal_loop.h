// The nested message loop of modal windows (message boxes, dialogs). Internal to the layer.
#pragma once

#include <functional>

#include "platform/types.h"

namespace platform::wm {

struct ModalOutcome {
    bool quit = false; // the loop ended on WM_QUIT (which was posted again)
    int exitCode = 0;  // WM_QUIT's exit code
};

// Runs the calling thread's messages while `dialog` is shown modally over `owner`: the owner
// (when given and enabled) is disabled first, then enabled and activated again at the end.
// The loop ends when `done` (may be empty) answers true after a message, when `dialog` is
// no longer a window, or on WM_QUIT, which is posted again so that the loops around this
// one end too.
// Exported so that every module of the layer (and its tests) runs the same loop.
PLATFORM_API ModalOutcome RunModalLoop(HWND dialog, HWND owner, const std::function<bool()>& done);

} // namespace platform::wm
