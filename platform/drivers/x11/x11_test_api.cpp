// The test-facing calls of the X11 driver.
#include "platform/drivers/x11/x11_test_api.h"

#include "platform/drivers/x11/x11_driver.h"
#include "platform/drivers/x11/x11_errors.h"

using namespace platform::drivers::x11;

namespace {

// The cast gives null when the active driver is of another type, so callers test the result before
// using it.
X11Driver* Active() {
    return dynamic_cast<X11Driver*>(&platform::wm::ActiveDriver());
}

} // namespace

extern "C" {

PLATFORM_API unsigned long WINAPI PlatformX11Window(HWND hwnd) {
    X11Driver* driver = Active();
    return driver ? driver->XWindowOf(hwnd) : 0;
}

PLATFORM_API unsigned long WINAPI PlatformX11ErrorCount() {
    // Reads the process-wide counter without going through Active(), so the driver in use does not
    // matter.
    return ErrorCount();
}

PLATFORM_API void WINAPI PlatformX11SyncDrawing() {
    if (X11Driver* driver = Active()) driver->SyncDrawing();
}

PLATFORM_API void WINAPI PlatformX11SetClipboardSource(const platform::wm::ClipboardSource* source) {
    // Assigns the whole struct, so null replaces every member with its default.
    platform::wm::CurrentClipboardSource() = source ? *source : platform::wm::ClipboardSource{};
}

PLATFORM_API void WINAPI PlatformX11ClipboardAcquired(HWND owner) {
    // Called through the driver interface without a cast, so whichever driver is active receives
    // it.
    platform::wm::ActiveDriver().ClipboardAcquired(owner);
}

PLATFORM_API BOOL WINAPI PlatformX11ClipboardFetch(UINT format, std::vector<BYTE>* data) {
    // A null data yields FALSE before the driver is asked.
    return data && platform::wm::ActiveDriver().ClipboardFetch(format, data) ? TRUE : FALSE;
}
}
