// The nested message loop of modal windows.
#include "platform/wm/modal_loop.h"

#include "platform/kernel/thread.h"
#include "platform/user/input.h"
#include "platform/user/message.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

// Keeps the calling thread's messages flowing until the modal window is finished, and gives the
// owner back the enabled state it had before.
ModalOutcome RunModalLoop(HWND dialog, HWND owner, const std::function<bool()>& done) {
    // An owner that was already disabled, say by an outer modal loop, must stay so afterwards.
    const bool disable = owner && IsWindowEnabled(owner);
    if (disable) EnableWindow(owner, FALSE);
    ModalOutcome outcome;
    MSG msg;
    // The done test comes before the first message too, so the loop can end without taking one.
    while (IsWindow(dialog) && !(done && done())) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == -1) break;
        if (got == 0) {
            outcome.quit = true;
            outcome.exitCode = static_cast<int>(msg.wParam);
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    if (disable && IsWindow(owner)) {
        EnableWindow(owner, TRUE);
        if (GetWindowThreadProcessId(owner, nullptr) == GetCurrentThreadId())
            SetActiveWindow(GetAncestor(owner, GA_ROOT));
    }
    if (outcome.quit) PostQuitMessage(outcome.exitCode);
    return outcome;
}

} // namespace platform::wm
