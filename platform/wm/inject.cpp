// The test-facing driver choice and input injection.
#include "platform/wm/inject.h"

#include "platform/wm/driver.h"
#include "platform/wm/wm_state.h"

using namespace platform::wm;

namespace {

// Passes injected input to the active driver, replacing a zero time stamp with the current time
// first. Before a driver is chosen, the calls reach the do-nothing fallback, whose inherited
// defaults still deliver the input to the core.
DWORD Stamp(DWORD time) {
    return time ? time : Now32();
}

} // namespace

extern "C" {

PLATFORM_API BOOL WINAPI PlatformUseNullDriver() {
    return ChooseNullDriver() ? TRUE : FALSE;
}

PLATFORM_API const char* WINAPI PlatformDriverName() {
    return ActiveDriverName();
}

PLATFORM_API void WINAPI PlatformInjectMouseMove(int x, int y, DWORD time) {
    ActiveDriver().InjectMouseMove(x, y, Stamp(time));
}

PLATFORM_API void WINAPI PlatformInjectMouseButton(UINT vkButton, BOOL down, DWORD time) {
    ActiveDriver().InjectMouseButton(vkButton, down != FALSE, Stamp(time));
}

PLATFORM_API void WINAPI PlatformInjectMouseWheel(int delta, DWORD time) {
    ActiveDriver().InjectMouseWheel(delta, Stamp(time));
}

PLATFORM_API void WINAPI PlatformInjectKey(UINT vk, BOOL down, WCHAR character, DWORD time) {
    ActiveDriver().InjectKey(vk, down != FALSE, character, Stamp(time));
}

PLATFORM_API void WINAPI PlatformInjectChar(WCHAR character, DWORD time) {
    ActiveDriver().InjectChar(character, Stamp(time));
}

PLATFORM_API void WINAPI PlatformInjectCloseRequest(HWND hwnd) {
    // Goes to the core directly rather than through the driver, and carries no time stamp. It is
    // queued behind input already waiting for the window's thread.
    platform::wm::DeliverCloseRequest(hwnd);
}
}
