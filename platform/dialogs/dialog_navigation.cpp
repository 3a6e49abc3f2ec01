// Keyboard navigation of dialogs: tab and group order, IsDialogMessageW (Tab, arrows, Enter,
// Escape, mnemonics), moving the focus and the default push button's look.
#include <cwctype>
#include <vector>

#include "platform/controls/commctrl.h"
#include "platform/dialogs/dialog_internal.h"

namespace platform::dialogs {

namespace {

constexpr int kMaxNesting = 16; // child dialogs within child dialogs, far beyond real use

DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
}

bool IsContainer(HWND hwnd) {
    return (static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE)) & WS_EX_CONTROLPARENT) != 0;
}

// Visible by its own style: the dialog itself may not be shown yet when its focus is chosen.
bool Usable(HWND hwnd) {
    return (StyleOf(hwnd) & WS_VISIBLE) && IsWindowEnabled(hwnd);
}

// The dialog's items in navigation order: its children in Z order (creation order), with the
// items of a child dialog (WS_EX_CONTROLPARENT) standing in for the child dialog itself.
void CollectItems(HWND parent, std::vector<HWND>& out, int depth) {
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (IsContainer(c) && depth < kMaxNesting) {
            if (Usable(c)) CollectItems(c, out, depth + 1);
            continue;
        }
        out.push_back(c);
    }
}

std::vector<HWND> ItemsOf(HWND dlg) {
    std::vector<HWND> items;
    CollectItems(dlg, items, 0);
    return items;
}

// The position of the item that holds `hwnd`, or -1.
int IndexHolding(const std::vector<HWND>& items, HWND hwnd) {
    if (!hwnd) return -1;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == hwnd || IsChild(items[i], hwnd)) return static_cast<int>(i);
    return -1;
}

UINT DlgCode(HWND hwnd, const MSG* msg = nullptr) {
    return static_cast<UINT>(
        SendMessageW(hwnd, WM_GETDLGCODE, msg ? msg->wParam : 0, reinterpret_cast<LPARAM>(msg)));
}

bool IsPushButton(UINT code) {
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

void SetButtonLook(HWND button, bool isDefault) {
    const DWORD style = StyleOf(button);
    const DWORD kind = isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    if ((style & BS_TYPEMASK) == kind) return;
    SendMessageW(button, BM_SETSTYLE, (style & 0xFFFF & ~static_cast<DWORD>(BS_TYPEMASK)) | kind, TRUE);
}

// Enter: the focused push button, else the dialog's default id, else IDOK.
void PressDefault(HWND dlg, HWND focus) {
    UINT id = IDOK;
    HWND button = nullptr;
    if (focus && IsPushButton(DlgCode(focus))) {
        button = focus;
        id = static_cast<UINT>(GetDlgCtrlID(focus));
    } else {
        const LRESULT def = SendMessageW(dlg, DM_GETDEFID, 0, 0);
        if (HIWORD(def) == DC_HASDEFID) id = LOWORD(def);
        button = GetDlgItem(dlg, static_cast<int>(id));
    }
    if (button && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

void PressCancel(HWND dlg) {
    HWND button = GetDlgItem(dlg, IDCANCEL);
    if (button && !IsWindowEnabled(button)) return;
    SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

// The mnemonic of a text: the character after a single '&' ("&&" is a literal '&').
wchar_t MnemonicOf(const std::wstring& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != L'&') continue;
        if (text[i + 1] == L'&') {
            ++i;
            continue;
        }
        return text[i + 1];
    }
    return 0;
}

std::wstring TextOf(HWND hwnd) {
    const int length = GetWindowTextLengthW(hwnd);
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), length + 1)));
    return text;
}

// A mnemonic typed in the dialog: a button is pressed (check boxes and radio buttons are
// clicked, taking the focus); a label or group box passes the focus to the next tab stop.
bool DoMnemonic(HWND dlg, wchar_t ch) {
    if (ch == 0) return false;
    const wchar_t want = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(ch)));
    const std::vector<HWND> items = ItemsOf(dlg);
    const int start = IndexHolding(items, GetFocus());
    const int n = static_cast<int>(items.size());
    for (int k = 1; k <= n; ++k) {
        HWND item = items[static_cast<std::size_t>(((start < 0 ? -1 : start) + k) % n)];
        if (!Usable(item)) continue;
        const UINT code = DlgCode(item);
        if ((code & DLGC_STATIC) && (StyleOf(item) & SS_NOPREFIX) && !(code & DLGC_BUTTON)) continue;
        const wchar_t m = MnemonicOf(TextOf(item));
        if (!m || static_cast<wchar_t>(std::towupper(static_cast<wint_t>(m))) != want) continue;
        if (code & DLGC_STATIC) {
            HWND next = GetNextDlgTabItem(dlg, item, FALSE);
            if (next && next != item) DlgSetFocus(dlg, next);
        } else if (IsPushButton(code)) {
            SendMessageW(item, BM_CLICK, 0, 0);
        } else if (code & (DLGC_BUTTON | DLGC_RADIOBUTTON)) {
            DlgSetFocus(dlg, item);
            SendMessageW(item, BM_CLICK, 0, 0);
        } else {
            DlgSetFocus(dlg, item);
        }
        return true;
    }
    return false;
}

} // namespace

HWND ItemHolding(HWND dlg, HWND hwnd) {
    const std::vector<HWND> items = ItemsOf(dlg);
    const int i = IndexHolding(items, hwnd);
    return i < 0 ? nullptr : items[static_cast<std::size_t>(i)];
}

void UpdateDefaultLook(HWND dlg, HWND focus) {
    std::shared_ptr<DialogInfo> info = InfoOf(dlg);
    HWND target = nullptr;
    if (focus && IsChild(dlg, focus) && IsPushButton(DlgCode(focus))) {
        target = focus;
    } else {
        const LRESULT def = SendMessageW(dlg, DM_GETDEFID, 0, 0);
        if (HIWORD(def) == DC_HASDEFID) {
            HWND button = GetDlgItem(dlg, LOWORD(def));
            if (button && IsPushButton(DlgCode(button))) target = button;
        }
    }
    HWND previous = info ? info->defLook : nullptr;
    if (previous && previous != target && IsWindow(previous) && IsChild(dlg, previous))
        SetButtonLook(previous, false);
    // Buttons may carry the look from the template without the dialog having marked them.
    for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (c != target && (DlgCode(c) & DLGC_DEFPUSHBUTTON)) SetButtonLook(c, false);
    if (target) SetButtonLook(target, true);
    if (info) info->defLook = target;
}

void DlgSetFocus(HWND dlg, HWND item) {
    if (!item) return;
    if (DlgCode(item) & DLGC_HASSETSEL) SendMessageW(item, EM_SETSEL, 0, -1);
    SetFocus(item);
    UpdateDefaultLook(dlg, item);
}

} // namespace platform::dialogs

using namespace platform::dialogs;

extern "C" {

PLATFORM_API HWND WINAPI GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious) {
    if (!IsWindow(hDlg)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    const std::vector<HWND> items = ItemsOf(hDlg);
    const int n = static_cast<int>(items.size());
    if (n == 0) return hCtl;
    const int at = hCtl == hDlg ? -1 : IndexHolding(items, hCtl);
    // Without a starting item the search starts just before the first item (going forward)
    // or just after the last one (going back).
    const int from = at >= 0 ? at : (bPrevious ? n : -1);
    for (int k = 1; k <= n; ++k) {
        const int i = bPrevious ? ((from - k) % n + n) % n : (from + k) % n;
        HWND item = items[static_cast<std::size_t>(i)];
        if ((StyleOf(item) & WS_TABSTOP) && Usable(item)) return item;
    }
    return hCtl;
}

PLATFORM_API HWND WINAPI GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious) {
    if (!IsWindow(hDlg)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    const std::vector<HWND> items = ItemsOf(hDlg);
    const int at = IndexHolding(items, hCtl);
    if (at < 0) return GetNextDlgTabItem(hDlg, nullptr, bPrevious);
    // The group: back to the item with WS_GROUP (or the first item), on to the next one.
    int first = at;
    while (first > 0 && !(StyleOf(items[static_cast<std::size_t>(first)]) & WS_GROUP))
        --first;
    int last = at;
    while (last + 1 < static_cast<int>(items.size()) &&
           !(StyleOf(items[static_cast<std::size_t>(last + 1)]) & WS_GROUP))
        ++last;
    const int size = last - first + 1;
    for (int k = 1; k < size; ++k) {
        const int offset = bPrevious ? ((at - first - k) % size + size) % size : (at - first + k) % size;
        HWND item = items[static_cast<std::size_t>(first + offset)];
        if (Usable(item)) return item;
    }
    return items[static_cast<std::size_t>(at)];
}

PLATFORM_API BOOL WINAPI IsDialogMessageW(HWND hDlg, LPMSG lpMsg) {
    if (!hDlg || !lpMsg || !IsWindow(hDlg)) return FALSE;
    if (lpMsg->hwnd != hDlg && !IsChild(hDlg, lpMsg->hwnd)) return FALSE;
    switch (lpMsg->message) {
    case WM_KEYDOWN: {
        const UINT code = DlgCode(lpMsg->hwnd, lpMsg);
        if (code & DLGC_WANTMESSAGE) break;
        switch (lpMsg->wParam) {
        case VK_TAB: {
            if (code & DLGC_WANTTAB) break;
            const bool back = GetKeyState(VK_SHIFT) < 0;
            HWND next = GetNextDlgTabItem(hDlg, GetFocus(), back);
            if (next && next != hDlg) DlgSetFocus(hDlg, next);
            return TRUE;
        }
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: {
            if (code & DLGC_WANTARROWS) break;
            const bool back = lpMsg->wParam == VK_LEFT || lpMsg->wParam == VK_UP;
            HWND current = ItemHolding(hDlg, GetFocus());
            HWND next = GetNextDlgGroupItem(hDlg, current, back);
            if (next && next != current) {
                DlgSetFocus(hDlg, next);
                // An automatic radio button checks itself when the arrows reach it.
                if ((DlgCode(next) & DLGC_RADIOBUTTON) && (StyleOf(next) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
                    SendMessageW(next, BM_CLICK, 0, 0);
            }
            return TRUE;
        }
        case VK_RETURN:
            PressDefault(hDlg, GetFocus());
            return TRUE;
        case VK_ESCAPE:
            PressCancel(hDlg);
            return TRUE;
        default:
            break;
        }
        break;
    }
    case WM_CHAR: {
        const UINT code = DlgCode(lpMsg->hwnd, lpMsg);
        if (code & (DLGC_WANTCHARS | DLGC_WANTMESSAGE | DLGC_HASSETSEL)) break;
        if (DoMnemonic(hDlg, static_cast<wchar_t>(lpMsg->wParam))) return TRUE;
        break;
    }
    case WM_SYSCHAR:
        if (DoMnemonic(hDlg, static_cast<wchar_t>(lpMsg->wParam))) return TRUE;
        break;
    default:
        break;
    }
    TranslateMessage(lpMsg);
    DispatchMessageW(lpMsg);
    return TRUE;
}
}
