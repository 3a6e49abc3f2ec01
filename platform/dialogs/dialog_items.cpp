// Reaching dialog items by id: texts, numbers, check states and messages.
#include <climits>
#include <string>

#include "platform/controls/commctrl.h"
#include "platform/dialogs/dialog_internal.h"

namespace {

// The item, or null with the last error set.
HWND Item(HWND dlg, int id) {
    if (!IsWindow(dlg)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return GetDlgItem(dlg, id);
}

} // namespace

extern "C" {

PLATFORM_API LRESULT WINAPI SendDlgItemMessageW(HWND hDlg, int nIDDlgItem, UINT Msg, WPARAM wParam,
                                                LPARAM lParam) {
    HWND item = Item(hDlg, nIDDlgItem);
    return item ? SendMessageW(item, Msg, wParam, lParam) : 0;
}

PLATFORM_API BOOL WINAPI SetDlgItemTextW(HWND hDlg, int nIDDlgItem, LPCWSTR lpString) {
    HWND item = Item(hDlg, nIDDlgItem);
    return item ? SetWindowTextW(item, lpString ? lpString : L"") : FALSE;
}

PLATFORM_API UINT WINAPI GetDlgItemTextW(HWND hDlg, int nIDDlgItem, LPWSTR lpString, int cchMax) {
    if (lpString && cchMax > 0) lpString[0] = L'\0';
    HWND item = Item(hDlg, nIDDlgItem);
    if (!item || !lpString || cchMax <= 0) return 0;
    return static_cast<UINT>(GetWindowTextW(item, lpString, cchMax));
}

PLATFORM_API BOOL WINAPI SetDlgItemInt(HWND hDlg, int nIDDlgItem, UINT uValue, BOOL bSigned) {
    const std::wstring text =
        bSigned ? std::to_wstring(static_cast<int>(uValue)) : std::to_wstring(static_cast<unsigned>(uValue));
    return SetDlgItemTextW(hDlg, nIDDlgItem, text.c_str());
}

PLATFORM_API UINT WINAPI GetDlgItemInt(HWND hDlg, int nIDDlgItem, BOOL* lpTranslated, BOOL bSigned) {
    if (lpTranslated) *lpTranslated = FALSE;
    wchar_t buffer[64];
    // A text longer than the buffer is no number that fits.
    HWND item = Item(hDlg, nIDDlgItem);
    if (!item || GetWindowTextLengthW(item) >= static_cast<int>(std::size(buffer))) return 0;
    GetWindowTextW(item, buffer, static_cast<int>(std::size(buffer)));
    const wchar_t* p = buffer;
    while (*p == L' ' || *p == L'\t')
        ++p;
    bool negative = false;
    if (bSigned && (*p == L'-' || *p == L'+')) negative = *p++ == L'-';
    if (*p < L'0' || *p > L'9') return 0;
    unsigned long long value = 0;
    for (; *p >= L'0' && *p <= L'9'; ++p) {
        value = value * 10 + static_cast<unsigned>(*p - L'0');
        if (value > 0xFFFFFFFFull) return 0;
    }
    while (*p == L' ' || *p == L'\t')
        ++p;
    if (*p != 0) return 0;
    if (bSigned) {
        const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
        if (static_cast<long long>(value) > limit) return 0;
        if (lpTranslated) *lpTranslated = TRUE;
        const long long signedValue =
            negative ? -static_cast<long long>(value) : static_cast<long long>(value);
        return static_cast<UINT>(static_cast<int>(signedValue));
    }
    if (lpTranslated) *lpTranslated = TRUE;
    return static_cast<UINT>(value);
}

PLATFORM_API BOOL WINAPI CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck) {
    HWND item = Item(hDlg, nIDButton);
    if (!item) return FALSE;
    SendMessageW(item, BM_SETCHECK, uCheck, 0);
    return TRUE;
}

PLATFORM_API UINT WINAPI IsDlgButtonChecked(HWND hDlg, int nIDButton) {
    HWND item = Item(hDlg, nIDButton);
    return item ? static_cast<UINT>(SendMessageW(item, BM_GETCHECK, 0, 0)) : 0;
}

PLATFORM_API BOOL WINAPI CheckRadioButton(HWND hDlg, int nIDFirstButton, int nIDLastButton,
                                          int nIDCheckButton) {
    if (!IsWindow(hDlg)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // Only the items that exist are visited, however wide the range.
    for (HWND c = GetWindow(hDlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        const int id = GetDlgCtrlID(c);
        if (id < nIDFirstButton || id > nIDLastButton) continue;
        SendMessageW(c, BM_SETCHECK, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return TRUE;
}
}
