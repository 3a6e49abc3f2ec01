#include "tolvek/sys/app/application_hooks.h"

#include "platform/dialogs/message_box.h"
#include "platform/windows.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/host_hooks.h"

namespace sys {

namespace {

constexpr UINT kHostServiceMessage = 0x414;
constexpr WPARAM kUserIdService = 4;

HWND HostMainWindow() {
    Application* app = AppInstance();
    return app != nullptr ? app->GetMainWindow() : nullptr;
}

const wchar_t* UserIdOfHost() {
    HWND main = HostMainWindow();
    if (main == nullptr) return nullptr;
    return reinterpret_cast<const wchar_t*>(SendMessageW(main, kHostServiceMessage, kUserIdService, 0));
}

void WarnThroughHost(const wchar_t* text, const wchar_t* caption) {
    // The box is the host's, over its window: without one there is no host on the screen to
    // warn over (a host still creating its frame, a host-services double of a test).
    if (HWND main = HostMainWindow()) MessageBoxW(main, text, caption, MB_OK | MB_ICONWARNING);
}

} // namespace

void SetHostHooksThroughApplication() {
    HostHooks& hooks = GetHostHooks();
    if (hooks.userId == nullptr) hooks.userId = &UserIdOfHost;
    if (hooks.warning == nullptr) hooks.warning = &WarnThroughHost;
}

} // namespace sys
