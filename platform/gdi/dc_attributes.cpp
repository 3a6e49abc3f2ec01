// Drawing attributes of a DC: background, text colour, raster operation, fill mode, text alignment.
#include "platform/gdi/dc.h"

#include "platform/gdi/dc_object.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/text.h"
#include "platform/kernel/error.h"

using namespace platform::gdi;

namespace {

// Sets one int attribute after checking its range; answers the old value, 0 on failure.
int setInt(HDC hdc, int DcState::*field, int value, int lo, int hi) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc || value < lo || value > hi) {
        SetLastError(dc ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return 0;
    }
    int old = dc->state.*field;
    dc->state.*field = value;
    return old;
}

int getInt(HDC hdc, int DcState::*field) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    return dc ? dc->state.*field : 0;
}

COLORREF setColor(HDC hdc, COLORREF DcState::*field, COLORREF value) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc) return CLR_INVALID;
    COLORREF old = dc->state.*field;
    dc->state.*field = value & 0xFFFFFF;
    return old;
}

COLORREF getColor(HDC hdc, COLORREF DcState::*field) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    return dc ? dc->state.*field : CLR_INVALID;
}

} // namespace

extern "C" {

PLATFORM_API int WINAPI SetBkMode(HDC hdc, int mode) {
    return setInt(hdc, &DcState::bkMode, mode, TRANSPARENT, OPAQUE);
}
PLATFORM_API int WINAPI GetBkMode(HDC hdc) {
    return getInt(hdc, &DcState::bkMode);
}
PLATFORM_API COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
    return setColor(hdc, &DcState::bkColor, color);
}
PLATFORM_API COLORREF WINAPI GetBkColor(HDC hdc) {
    return getColor(hdc, &DcState::bkColor);
}
PLATFORM_API COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) {
    return setColor(hdc, &DcState::textColor, color);
}
PLATFORM_API COLORREF WINAPI GetTextColor(HDC hdc) {
    return getColor(hdc, &DcState::textColor);
}
PLATFORM_API int WINAPI SetROP2(HDC hdc, int rop2) {
    return setInt(hdc, &DcState::rop2, rop2, R2_BLACK, R2_WHITE);
}
PLATFORM_API int WINAPI GetROP2(HDC hdc) {
    return getInt(hdc, &DcState::rop2);
}
PLATFORM_API int WINAPI SetPolyFillMode(HDC hdc, int mode) {
    return setInt(hdc, &DcState::polyFillMode, mode, ALTERNATE, WINDING);
}
PLATFORM_API int WINAPI GetPolyFillMode(HDC hdc) {
    return getInt(hdc, &DcState::polyFillMode);
}

PLATFORM_API UINT WINAPI SetTextAlign(HDC hdc, UINT align) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc) return GDI_ERROR;
    UINT old = dc->state.textAlign;
    dc->state.textAlign = align & (TA_UPDATECP | TA_CENTER | TA_BASELINE);
    return old;
}

PLATFORM_API UINT WINAPI GetTextAlign(HDC hdc) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    return dc ? dc->state.textAlign : GDI_ERROR;
}

} // extern "C"
