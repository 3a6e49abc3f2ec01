// Brush creation and the brush origin.
#include "platform/gdi/brush.h"

#include "platform/gdi/bitmap_object.h"
#include "platform/gdi/brush_object.h"
#include "platform/gdi/dc_object.h"
#include "platform/kernel/error.h"

using namespace platform::gdi;

namespace {

HBRUSH brushInsert(std::shared_ptr<BrushObject> b) {
    return static_cast<HBRUSH>(InsertObject(std::move(b)));
}

} // namespace

extern "C" {

PLATFORM_API HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
    GdiGuard guard(GdiLock());
    auto b = std::make_shared<BrushObject>();
    b->color = color & 0xFFFFFF;
    return brushInsert(b);
}

PLATFORM_API HBRUSH WINAPI CreateHatchBrush(int iHatch, COLORREF color) {
    GdiGuard guard(GdiLock());
    if (iHatch < HS_HORIZONTAL || iHatch > HS_DIAGCROSS) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto b = std::make_shared<BrushObject>();
    b->style = BS_HATCHED;
    b->color = color & 0xFFFFFF;
    b->hatch = iHatch;
    return brushInsert(b);
}

PLATFORM_API HBRUSH WINAPI CreatePatternBrush(HBITMAP hbm) {
    GdiGuard guard(GdiLock());
    auto bitmap = LookupAs<BitmapObject>(hbm, ObjectKind::Bitmap);
    if (!bitmap) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    auto b = std::make_shared<BrushObject>();
    b->style = BS_PATTERN;
    b->pattern = bitmap->Copy();
    if (!b->pattern) return nullptr;
    return brushInsert(b);
}

PLATFORM_API HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* plbrush) {
    if (plbrush == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    switch (plbrush->lbStyle) {
    case BS_SOLID:
        return CreateSolidBrush(plbrush->lbColor);
    case BS_HATCHED:
        return CreateHatchBrush(static_cast<int>(plbrush->lbHatch), plbrush->lbColor);
    case BS_PATTERN:
        return CreatePatternBrush(reinterpret_cast<HBITMAP>(plbrush->lbHatch));
    case BS_NULL:
        return static_cast<HBRUSH>(StockBrush(5)->handle);
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}

PLATFORM_API BOOL WINAPI SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc) return FALSE;
    if (lppt) *lppt = dc->state.brushOrg;
    dc->state.brushOrg = POINT{x, y};
    return TRUE;
}

PLATFORM_API BOOL WINAPI GetBrushOrgEx(HDC hdc, LPPOINT lppt) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc || lppt == nullptr) return FALSE;
    *lppt = dc->state.brushOrg;
    return TRUE;
}

} // extern "C"
