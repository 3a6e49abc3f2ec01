// Modal dialogs: DialogBox*, the dialog's message loop and EndDialog.
//
// The run goes through the core's modal loop (platform::wm::RunModalLoop), which disables
// and re-enables the owner and posts WM_QUIT again when it ends the run. That loop has no
// step before dispatching, so the dialog's own pump runs in its `done` check: it takes each
// message first, hands it to IsDialogMessageW, and answers "not done" only to let the core
// loop take a WM_QUIT.
#include <limits>

#include "platform/dialogs/dialog_internal.h"
#include "platform/wm/modal_loop.h"

namespace platform::dialogs {

namespace {

// Runs the dialog's messages until it ends, is gone, or WM_QUIT is next in the queue.
bool PumpUntilEnded(HWND dlg, const std::shared_ptr<DialogInfo>& info) {
    for (;;) {
        if (info->ended || !IsWindow(dlg)) return true;
        MSG msg;
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            WaitMessage();
            continue;
        }
        if (msg.message == WM_QUIT) return false; // for the core loop to take
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) continue;
        if (msg.message == WM_QUIT) {
            // Something else came first a moment ago; put the quit back for the core loop.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        if (!IsDialogMessageW(dlg, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

INT_PTR RunTemplate(const DialogTemplate& t, HINSTANCE instance, HWND parent, DLGPROC proc, LPARAM param) {
    HWND owner = ModalOwnerOf(parent);
    HWND dlg = CreateFromTemplate(t, instance, (t.style & WS_CHILD) ? parent : owner, proc, param, true);
    if (!dlg) return -1;
    return RunModalDialog(dlg, owner);
}

} // namespace

HWND ModalOwnerOf(HWND parent) {
    HWND owner = parent ? GetAncestor(parent, GA_ROOT) : nullptr;
    // An owner kept disabled under a window of its own (a progress window over the frame)
    // hands the box to that window: the box is then stacked over the window it belongs to,
    // and its buttons are seen.
    if (owner && !IsWindowEnabled(owner)) {
        struct Search {
            HWND owner;
            HWND found;
        } search{owner, nullptr};
        const auto shownOver = [](HWND w, HWND under) {
            return w && w != under && IsWindowEnabled(w) && IsWindowVisible(w) && GetWindow(w, GW_OWNER) == under;
        };
        HWND active = GetActiveWindow();
        if (shownOver(active, owner)) {
            search.found = active;
        } else {
            EnumWindows(
                [](HWND w, LPARAM data) -> BOOL {
                    auto* s = reinterpret_cast<Search*>(data);
                    if (IsWindowEnabled(w) && IsWindowVisible(w) && GetWindow(w, GW_OWNER) == s->owner) {
                        s->found = w;
                        return FALSE;
                    }
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(&search));
        }
        if (search.found) owner = search.found;
    }
    return owner;
}

INT_PTR RunModalDialog(HWND dlg, HWND owner) {
    std::shared_ptr<DialogInfo> info = EnsureInfo(dlg);
    info->modal = true;
    if (!info->ended) {
        ShowWindow(dlg, SW_SHOWNORMAL);
        UpdateWindow(dlg);
    }
    platform::wm::RunModalLoop(dlg, owner, [&] { return PumpUntilEnded(dlg, info); });
    const INT_PTR result = info->ended ? info->result.load() : 0;
    if (IsWindow(dlg)) DestroyWindow(dlg);
    return result;
}

} // namespace platform::dialogs

using namespace platform::dialogs;

extern "C" {

PLATFORM_API INT_PTR WINAPI DialogBoxIndirectParamW(HINSTANCE hInstance, LPCDLGTEMPLATEW hDialogTemplate,
                                                    HWND hWndParent, DLGPROC lpDialogFunc,
                                                    LPARAM dwInitParam) {
    if (hWndParent && !IsWindow(hWndParent)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    std::optional<DialogTemplate> t =
        ReadDialogTemplate(hDialogTemplate, std::numeric_limits<std::size_t>::max());
    if (!t) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    return RunTemplate(*t, hInstance, hWndParent, lpDialogFunc, dwInitParam);
}

PLATFORM_API INT_PTR WINAPI DialogBoxParamW(HINSTANCE hInstance, LPCWSTR lpTemplateName, HWND hWndParent,
                                            DLGPROC lpDialogFunc, LPARAM dwInitParam) {
    if (hWndParent && !IsWindow(hWndParent)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    std::optional<DialogTemplate> t = LoadTemplateResource(hInstance, lpTemplateName);
    if (!t) return -1;
    return RunTemplate(*t, hInstance, hWndParent, lpDialogFunc, dwInitParam);
}

PLATFORM_API BOOL WINAPI EndDialog(HWND hDlg, INT_PTR nResult) {
    std::shared_ptr<DialogInfo> info = InfoOf(hDlg);
    if (!info) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    info->result = nResult;
    info->ended = true;
    if (!info->modal) {
        ShowWindow(hDlg, SW_HIDE);
        return TRUE;
    }
    // A call from another thread wakes the run, which may be waiting for a message.
    if (GetWindowThreadProcessId(hDlg, nullptr) != GetCurrentThreadId()) PostMessageW(hDlg, WM_NULL, 0, 0);
    return TRUE;
}
}
