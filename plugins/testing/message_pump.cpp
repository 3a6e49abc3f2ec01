/*
 * Dispatch empties the queue, and the two timed pumps alternate it with waits of at most 10 ms
 * until a tick deadline, so a condition that no message announces is still looked at regularly.
 */
#include "plugins/testing/message_pump.h"

#include "platform/afx/win_app.h"

namespace plugintest {

void Dispatch() {
    MSG msg;
    for (int i = 0; i < 2000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        if (msg.message == WM_QUIT) break;
        if (AfxGetApp() && AfxGetApp()->PreTranslateMessage(&msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void PumpFor(DWORD ms) {
    const ULONGLONG end = GetTickCount64() + ms;
    while (GetTickCount64() < end) {
        Dispatch();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

bool PumpUntil(const std::function<bool()>& done, DWORD wait) {
    const ULONGLONG end = GetTickCount64() + wait;
    for (;;) {
        Dispatch();
        // Asked before the deadline is checked, so done is tried at least once even with a wait of
        // 0.
        if (done()) return true;
        if (GetTickCount64() >= end) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

} // namespace plugintest
