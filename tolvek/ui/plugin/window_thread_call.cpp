/*
 * Passes a call between threads by address alone, without a copy. This works because SendMessageW
 * returns only after the window's procedure has finished, so the caller's function object outlives
 * its use.
 */
#include "tolvek/ui/plugin/window_thread_call.h"

namespace ui {

void RunOnWindowThread(HWND window, UINT message, const std::function<void()>& call) {
    if (window == nullptr || !IsWindow(window) || GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) {
        call();
        return;
    }
    SendMessageW(window, message, 0, reinterpret_cast<LPARAM>(&call));
}

bool RunSentWindowCall(UINT message, UINT expected, LPARAM lParam) {
    if (message != expected || lParam == 0) return false;
    (*reinterpret_cast<const std::function<void()>*>(lParam))();
    return true;
}

} // namespace ui
