// TextOutW, ExtTextOutW and text extents.
#include "platform/gdi/text.h"

#include <algorithm>

#include "platform/gdi/raster.h"
#include "platform/gdi/text_draw.h"
#include "platform/gdi/text_engine.h"
#include "platform/kernel/error.h"

using namespace platform::gdi;

extern "C" {

// Measures and draws single lines of text in the font a DC holds. GetTextExtentPoint32W forwards
// to GetTextExtentExPointW and TextOutW to ExtTextOutW, so the two longer functions take the GDI
// lock and do the work. Measuring lays the string out as a TextLine on the realised font. Drawing
// turns the reference point, the alignment and the width into the line's top left corner, which
// DrawTextLineAt then draws from.
PLATFORM_API BOOL WINAPI GetTextExtentPoint32W(HDC hdc, LPCWSTR lpString, int c, LPSIZE psizl) {
    return GetTextExtentExPointW(hdc, lpString, c, 0, nullptr, nullptr, psizl);
}

PLATFORM_API BOOL WINAPI GetTextExtentExPointW(HDC hdc, LPCWSTR lpszString, int cchString, int nMaxExtent,
                                               LPINT lpnFit, LPINT lpnDx, LPSIZE lpSize) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc || !dc->state.font || cchString < 0 || (cchString > 0 && lpszString == nullptr) ||
        lpSize == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::wstring_view text(lpszString ? lpszString : L"", static_cast<std::size_t>(cchString));
    RealizedFont& rf = dc->state.font->Realized();
    TextLine line(rf, text);
    int fit = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        int extent = line.XAt(i + 1);
        if (lpnDx) lpnDx[i] = extent;
        // fit grows only while no earlier prefix has failed: extents 10, 20, 30 against a limit of
        // 25 leave it at 2. A later prefix that fits again is not counted, because fit no longer
        // equals i.
        if (extent <= nMaxExtent && fit == static_cast<int>(i)) ++fit;
    }
    if (lpnFit) *lpnFit = fit;
    // The size covers the whole string, whatever nMaxExtent let fit.
    lpSize->cx = line.Width();
    lpSize->cy = rf.metrics.height;
    return TRUE;
}

PLATFORM_API BOOL WINAPI TextOutW(HDC hdc, int x, int y, LPCWSTR lpString, int c) {
    // Must come before the cast, which would turn -1 into 4294967295.
    if (c < 0) return FALSE;
    return ExtTextOutW(hdc, x, y, 0, nullptr, lpString, static_cast<UINT>(c), nullptr);
}

PLATFORM_API BOOL WINAPI ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* lprect,
                                     LPCWSTR lpString, UINT c, const INT* lpDx) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc || !dc->state.font || (c > 0 && lpString == nullptr) || c > (1u << 24)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::wstring_view text(lpString ? lpString : L"", c);
    const FontMetrics& m = dc->state.font->Metrics();
    UINT align = dc->state.textAlign;
    POINT at{x, y};
    // With TA_UPDATECP the caller's x and y are ignored.
    if (align & TA_UPDATECP) at = dc->state.position;

    int width = 0;
    if (lpDx) {
        // 64 bits hold the sum of up to 2^24 int advances; it is clamped before it is narrowed to
        // int.
        long long sum = 0;
        for (UINT i = 0; i < c; ++i)
            sum += lpDx[i];
        width = static_cast<int>(std::clamp<long long>(sum, -kCoordLimit, kCoordLimit));
    } else {
        width = TextWidth(*dc, text);
    }

    RECT clipRect{};
    bool clipped = false;
    if (lprect && (options & (ETO_OPAQUE | ETO_CLIPPED))) {
        clipRect = SurfaceRect(*dc, lprect->left, lprect->top, lprect->right, lprect->bottom);
        // Filled before the text is drawn so that the glyphs land on top, and whatever the
        // background mode is.
        if (options & ETO_OPAQUE) PaintRect(*dc, clipRect, SolidSource(dc->state.bkColor), R2_COPYPEN);
        clipped = (options & ETO_CLIPPED) != 0;
    }

    LONG left = at.x;
    // TA_CENTER has both horizontal bits set, so it serves as the mask too. With x 100 and width
    // 50, TA_RIGHT starts at 50 and TA_CENTER at 75.
    switch (align & TA_CENTER) {
    case TA_RIGHT:
        left = at.x - width;
        break;
    case TA_CENTER:
        left = at.x - width / 2;
        break;
    default:
        break;
    }
    LONG top = at.y;
    // TA_BASELINE likewise masks the vertical bits.
    switch (align & TA_BASELINE) {
    case TA_BASELINE:
        top = at.y - m.ascent;
        break;
    case TA_BOTTOM:
        top = at.y - m.height;
        break;
    default:
        break;
    }
    // Left-aligned text moves the position right by the width and right-aligned text moves it
    // left; centred text leaves it alone. y stays as it was.
    if (align & TA_UPDATECP) {
        if ((align & TA_CENTER) == TA_LEFT)
            dc->state.position.x = ClampCoord(static_cast<long long>(at.x) + width);
        if ((align & TA_CENTER) == TA_RIGHT)
            dc->state.position.x = ClampCoord(static_cast<long long>(at.x) - width);
    }

    TextLineStyle style;
    style.opaqueCell = dc->state.bkMode == OPAQUE;
    style.clip = clipped ? &clipRect : nullptr;
    style.advances = lpDx;
    DrawTextLineAt(*dc, text, left, top, style);
    return TRUE;
}

} // extern "C"
