// Window text through WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH.
#include "platform/kernel/error.h"
#include "platform/user/message.h"
#include "platform/wm/window_internal.h"

using namespace platform::wm;

extern "C" {

PLATFORM_API BOOL WINAPI SetWindowTextW(HWND hWnd, LPCWSTR lpString) {
    if (!IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return SendTo(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)) ? TRUE : FALSE;
}

PLATFORM_API int WINAPI GetWindowTextW(HWND hWnd, LPWSTR lpString, int nMaxCount) {
    if (!lpString || nMaxCount <= 0) return 0;
    lpString[0] = L'\0';
    if (!IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    const LRESULT n = SendTo(hWnd, WM_GETTEXT, static_cast<WPARAM>(nMaxCount), reinterpret_cast<LPARAM>(lpString));
    // A procedure may answer anything: the answer never claims more than the buffer holds.
    if (n <= 0) return 0;
    const int count = n >= nMaxCount ? nMaxCount - 1 : static_cast<int>(n);
    lpString[count] = L'\0';
    return count;
}

PLATFORM_API int WINAPI GetWindowTextLengthW(HWND hWnd) {
    if (!IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    const LRESULT n = SendTo(hWnd, WM_GETTEXTLENGTH, 0, 0);
    return n < 0 ? 0 : static_cast<int>(n);
}
}
