// Logical to device coordinates: the mapping mode (MM_TEXT) and the window and viewport origins.
#include "platform/gdi/dc.h"

#include "platform/gdi/dc_object.h"
#include "platform/kernel/error.h"

using namespace platform::gdi;

namespace {

// Serves both origins: the pointer to member picks the viewport or the window origin, and relative
// chooses between offsetting and replacing it. The caller's old value is written before the
// change.
BOOL setOrigin(HDC hdc, POINT DcState::*field, int x, int y, LPPOINT old, bool relative) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc) return FALSE;
    POINT& p = dc->state.*field;
    if (old) *old = p;
    // Summed as long long, so two ints cannot overflow before ClampCoord sees the result:
    // 2,000,000,000 + 2,000,000,000 arrives as 4,000,000,000.
    if (relative)
        p = POINT{ClampCoord(static_cast<long long>(p.x) + x), ClampCoord(static_cast<long long>(p.y) + y)};
    else
        p = POINT{ClampCoord(x), ClampCoord(y)};
    return TRUE;
}

BOOL getOrigin(HDC hdc, POINT DcState::*field, LPPOINT out) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc || out == nullptr) return FALSE;
    *out = dc->state.*field;
    return TRUE;
}

} // namespace

extern "C" {

// MM_TEXT is the only mode, so nothing is stored, and the mode answered as the previous one is
// MM_TEXT too. Any other mode fails with 0.
PLATFORM_API int WINAPI SetMapMode(HDC hdc, int iMode) {
    GdiGuard guard(GdiLock());
    if (!LookupDc(hdc)) return 0;
    if (iMode != MM_TEXT) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return MM_TEXT;
}

// 0 marks an unknown DC; a known one needs no lookup of its state.
PLATFORM_API int WINAPI GetMapMode(HDC hdc) {
    GdiGuard guard(GdiLock());
    return LookupDc(hdc) ? MM_TEXT : 0;
}

PLATFORM_API BOOL WINAPI SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
    return setOrigin(hdc, &DcState::viewportOrg, x, y, lppt, false);
}
PLATFORM_API BOOL WINAPI GetViewportOrgEx(HDC hdc, LPPOINT lppoint) {
    return getOrigin(hdc, &DcState::viewportOrg, lppoint);
}
PLATFORM_API BOOL WINAPI OffsetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
    return setOrigin(hdc, &DcState::viewportOrg, x, y, lppt, true);
}
PLATFORM_API BOOL WINAPI SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
    return setOrigin(hdc, &DcState::windowOrg, x, y, lppt, false);
}
PLATFORM_API BOOL WINAPI GetWindowOrgEx(HDC hdc, LPPOINT lppoint) {
    return getOrigin(hdc, &DcState::windowOrg, lppoint);
}
PLATFORM_API BOOL WINAPI OffsetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
    return setOrigin(hdc, &DcState::windowOrg, x, y, lppt, true);
}

// Converts the points in place. A count of zero or less touches nothing and answers TRUE, even
// with a null array.
PLATFORM_API BOOL WINAPI LPtoDP(HDC hdc, LPPOINT lppt, int c) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc || (c > 0 && lppt == nullptr)) return FALSE;
    for (int i = 0; i < c; ++i)
        lppt[i] = dc->ToDevice(lppt[i].x, lppt[i].y);
    return TRUE;
}

// The reverse of LPtoDP, with the same rules for the count and the array.
PLATFORM_API BOOL WINAPI DPtoLP(HDC hdc, LPPOINT lppt, int c) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc || (c > 0 && lppt == nullptr)) return FALSE;
    for (int i = 0; i < c; ++i)
        lppt[i] = dc->ToLogical(lppt[i].x, lppt[i].y);
    return TRUE;
}

} // extern "C"
