// TranslateAcceleratorW: matching a key message against a table and running the command as
// a menu item of the window would run it (see commctrl_accelerator.h for the rules).
#include <vector>

#include "platform/controls/accelerator_internal.h"
#include "platform/controls/control_common.h"
#include "platform/controls/menu_internal.h"

namespace platform::controls::accelerators {

namespace {

constexpr BYTE kModifiers = FSHIFT | FCONTROL | FALT;

bool Held(int vk) {
    return (GetKeyState(vk) & 0x8000) != 0;
}

BYTE ModifiersHeld() {
    BYTE held = 0;
    if (Held(VK_SHIFT)) held |= FSHIFT;
    if (Held(VK_CONTROL)) held |= FCONTROL;
    if (Held(VK_MENU)) held |= FALT;
    return held;
}

const ACCEL* Match(const std::vector<ACCEL>& entries, const MSG& msg) {
    const bool keyMessage = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    const bool charMessage = msg.message == WM_CHAR || msg.message == WM_SYSCHAR;
    if (!keyMessage && !charMessage) return nullptr;
    const BYTE held = ModifiersHeld();
    for (const ACCEL& a : entries) {
        if (a.key != msg.wParam) continue;
        if (a.fVirt & FVIRTKEY) {
            if (keyMessage && (a.fVirt & kModifiers) == held) return &a;
        } else if (charMessage) {
            // A character already says what Shift and Ctrl did to it; only Alt is asked.
            const bool alt = (msg.lParam & (LPARAM{1} << 29)) != 0 || (held & FALT);
            if (((a.fVirt & FALT) != 0) == alt) return &a;
        }
    }
    return nullptr;
}

bool IsWindowMenuCommand(HWND hwnd, WORD cmd) {
    if (!(GetWindowLongW(hwnd, GWL_STYLE) & WS_SYSMENU)) return false;
    switch (cmd) {
    case SC_RESTORE:
    case SC_MOVE:
    case SC_SIZE:
    case SC_MINIMIZE:
    case SC_MAXIMIZE:
    case SC_CLOSE:
        return true;
    default:
        return false;
    }
}

// The item at the end of the way, as the menu holds it now.
bool ItemAtEnd(const std::vector<menus::MenuStep>& path, menus::MenuItem* item) {
    std::vector<menus::MenuItem> items;
    const menus::MenuStep& last = path.back();
    if (!menus::Snapshot(last.menu, &items) || last.index < 0 ||
        static_cast<std::size_t>(last.index) >= items.size())
        return false;
    *item = items[static_cast<std::size_t>(last.index)];
    return true;
}

void Run(HWND hwnd, WORD cmd) {
    const WPARAM wParam = MAKEWPARAM(cmd, 1);
    if (IsWindowMenuCommand(hwnd, cmd)) {
        SendMessageW(hwnd, WM_SYSCOMMAND, wParam, 0);
        return;
    }
    const HMENU bar = (GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD) ? nullptr : GetMenu(hwnd);
    std::vector<menus::MenuStep> path;
    if (!bar || !IsMenu(bar) || !menus::CommandPath(bar, cmd, &path)) {
        SendMessageW(hwnd, WM_COMMAND, wParam, 0);
        return;
    }
    const bool minimised = IsIconic(hwnd) != FALSE;
    if (IsWindowEnabled(hwnd) && !minimised && !GetCapture()) {
        // As if the user opened the menus on the way to the item.
        SendMessageW(hwnd, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
        for (std::size_t i = 0; i + 1 < path.size(); ++i)
            SendMessageW(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(path[i + 1].menu),
                         MAKELPARAM(path[i].index, FALSE));
    }
    if (minimised || !IsWindow(hwnd)) return;
    // The owner may have changed the menus meanwhile: the item as it is now decides.
    menus::MenuItem item;
    if (IsMenu(bar) && menus::CommandPath(bar, cmd, &path) && ItemAtEnd(path, &item) && !item.IsEnabled()) return;
    SendMessageW(hwnd, WM_COMMAND, wParam, 0);
}

} // namespace

} // namespace platform::controls::accelerators

using namespace platform::controls::accelerators;

extern "C" {

PLATFORM_API int WINAPI TranslateAcceleratorW(HWND hWnd, HACCEL hAccTable, LPMSG lpMsg) {
    if (!lpMsg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::vector<ACCEL> entries;
    if (!Entries(hAccTable, &entries)) return 0;
    if (!IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    const ACCEL* match = Match(entries, *lpMsg);
    if (!match) return 0;
    platform::controls::menus::ForgetMenuKeys(); // Alt+key taken here: Alt's release then opens no menu bar
    Run(hWnd, match->cmd);
    return 1;
}

} // extern "C"
