// GetKeyState (the thread's view, as of the input it has taken) and GetAsyncKeyState (the
// input as it stands now).
#include "platform/user/input.h"
#include "platform/wm/wm_state.h"

using namespace platform::wm;

extern "C" {

PLATFORM_API SHORT WINAPI GetKeyState(int nVirtKey) {
    std::shared_ptr<Queue> q = CurrentQueue();
    UserGuard lock(UserLock());
    const BYTE k = q->keys[nVirtKey & 0xFF];
    return static_cast<SHORT>(((k & 0x80) ? 0x8000 : 0) | (k & 0x01));
}

PLATFORM_API SHORT WINAPI GetAsyncKeyState(int vKey) {
    UserGuard lock(UserLock());
    BYTE& k = S().asyncKeys[vKey & 0xFF];
    const SHORT answer = static_cast<SHORT>(((k & 0x80) ? 0x8000 : 0) | (k & 0x01));
    k &= 0x80; // "pressed since the last call" is told once
    return answer;
}
}
