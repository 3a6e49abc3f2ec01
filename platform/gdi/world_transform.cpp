// The graphics mode and the world transform of a DC.
#include "platform/gdi/dc.h"

#include <cmath>

#include "platform/gdi/dc_object.h"
#include "platform/kernel/error.h"

using namespace platform::gdi;

namespace {

// Keeps a DC's graphics mode and world transform. Both functions that change the transform get
// their DC from advancedDc, which refuses one outside GM_ADVANCED, and store a matrix only after
// usable accepts it, so a failed call leaves the old one in force. Reading the transform works in
// either mode.
const XFORM kIdentity{1, 0, 0, 1, 0, 0};

// a then b: the transform that applies a first.
XFORM combine(const XFORM& a, const XFORM& b) {
    // Points are row vectors, so a's offset passes through b. Doubling and then moving by 10 gives
    // eDx 10 and takes x = 3 to 16; moving first gives eDx 20 and takes it to 26.
    return XFORM{a.eM11 * b.eM11 + a.eM12 * b.eM21,       a.eM11 * b.eM12 + a.eM12 * b.eM22,
                 a.eM21 * b.eM11 + a.eM22 * b.eM21,       a.eM21 * b.eM12 + a.eM22 * b.eM22,
                 a.eDx * b.eM11 + a.eDy * b.eM21 + b.eDx, a.eDx * b.eM12 + a.eDy * b.eM22 + b.eDy};
}

// Finite, invertible, and not so large that coordinates leave GDI's range at once.
bool usable(const XFORM& x) {
    const float v[6] = {x.eM11, x.eM12, x.eM21, x.eM22, x.eDx, x.eDy};
    // NaN needs the isfinite test, since it would pass the size comparison.
    for (float f : v)
        if (!std::isfinite(f) || std::abs(f) > 1e9f) return false;
    // A matrix that flattens the plane has determinant 0, as scaling by 2 and 0 does, and cannot
    // be inverted.
    double det = static_cast<double>(x.eM11) * x.eM22 - static_cast<double>(x.eM12) * x.eM21;
    return std::abs(det) > 1e-12;
}

// Sets the last error itself, so callers just return on null. They must already hold the GDI lock.
std::shared_ptr<DeviceContext> advancedDc(HDC hdc) {
    auto dc = LookupDc(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (dc->state.graphicsMode != GM_ADVANCED) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return dc;
}

} // namespace

extern "C" {

PLATFORM_API int WINAPI SetGraphicsMode(HDC hdc, int iMode) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc || (iMode != GM_COMPATIBLE && iMode != GM_ADVANCED)) {
        SetLastError(dc ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return 0;
    }
    // The way back to GM_COMPATIBLE is open only once the transform has been reset, for instance
    // with MWT_IDENTITY.
    if (iMode == GM_COMPATIBLE && !dc->WorldIdentity()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    int old = dc->state.graphicsMode;
    dc->state.graphicsMode = iMode;
    return old;
}

PLATFORM_API int WINAPI GetGraphicsMode(HDC hdc) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    return dc ? dc->state.graphicsMode : 0;
}

PLATFORM_API BOOL WINAPI SetWorldTransform(HDC hdc, const XFORM* lpxf) {
    GdiGuard guard(GdiLock());
    auto dc = advancedDc(hdc);
    if (!dc) return FALSE;
    if (lpxf == nullptr || !usable(*lpxf)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    dc->state.world = *lpxf;
    return TRUE;
}

PLATFORM_API BOOL WINAPI GetWorldTransform(HDC hdc, LPXFORM lpxf) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc || lpxf == nullptr) {
        SetLastError(dc ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *lpxf = dc->state.world;
    return TRUE;
}

PLATFORM_API BOOL WINAPI ModifyWorldTransform(HDC hdc, const XFORM* lpxf, DWORD mode) {
    GdiGuard guard(GdiLock());
    auto dc = advancedDc(hdc);
    if (!dc) return FALSE;
    XFORM next;
    switch (mode) {
    // lpxf is not looked at here and may be null.
    case MWT_IDENTITY:
        next = kIdentity;
        break;
    case MWT_LEFTMULTIPLY:
    case MWT_RIGHTMULTIPLY:
        if (lpxf == nullptr) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        // Left multiplication applies the new matrix before the current transform, right
        // multiplication after it.
        next = mode == MWT_LEFTMULTIPLY ? combine(*lpxf, dc->state.world) : combine(dc->state.world, *lpxf);
        break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The product needs its own check: scaling by 1e6 is usable, but doing it twice gives 1e12,
    // past the limit of 1e9.
    if (!usable(next)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    dc->state.world = next;
    return TRUE;
}

} // extern "C"
