#include "host/shell/library_hooks.h"

#include "host/shell/app_f.h"
#include "host/shell/user_id.h"
#include "platform/dialogs/message_box.h"
#include "platform/windows.h"
#include "tolvek/sys/app/host_hooks.h"

void ShowLibraryWarning(const wchar_t* text, const wchar_t* caption) {
    HWND owner = GetActiveWindow();
    // A warning from the command thread, or while no window of the program is active.
    if (owner == nullptr) owner = theAppF.GetMainWindow();
    MessageBoxW(owner, text, caption, MB_OK | MB_ICONWARNING);
}

void SetLibraryHooks() {
    sys::HostHooks& hooks = sys::GetHostHooks();
    hooks.userId = &HostUserId;
    hooks.warning = &ShowLibraryWarning;
}
