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
    // Over the window the user works in; from a thread without one (a command or a save),
    // over the host's main window.
    HWND owner = GetActiveWindow();
    if (owner == nullptr) owner = HostMainWindow();
    MessageBoxW(owner, text, caption, MB_OK | MB_ICONWARNING);
}

} // namespace

void SetHostHooksThroughApplication() {
    HostHooks& hooks = GetHostHooks();
    if (hooks.userId == nullptr) hooks.userId = &UserIdOfHost;
    if (hooks.warning == nullptr) hooks.warning = &WarnThroughHost;
}

} // namespace sys
