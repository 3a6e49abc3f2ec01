// Dialog units: MapDialogRect and the system font's base units.
#include "platform/dialogs/dialog_internal.h"
#include "platform/kernel/mul_div.h"

using namespace platform::dialogs;

extern "C" {

PLATFORM_API BOOL WINAPI MapDialogRect(HWND hDlg, LPRECT lpRect) {
    if (!lpRect || !InfoOf(hDlg)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const SIZE units = BaseUnitsOf(hDlg);
    lpRect->left = MulDiv(lpRect->left, units.cx, 4);
    lpRect->right = MulDiv(lpRect->right, units.cx, 4);
    lpRect->top = MulDiv(lpRect->top, units.cy, 8);
    lpRect->bottom = MulDiv(lpRect->bottom, units.cy, 8);
    return TRUE;
}

PLATFORM_API LONG WINAPI GetDialogBaseUnits() {
    static const SIZE units = BaseUnitsOfFont(nullptr);
    return MAKELONG(units.cx, units.cy);
}
}
