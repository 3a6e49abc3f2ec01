/*
 * Decodes pictures into a GDI bitmap and draws them, blending those with transparency. Each load
 * first releases the held picture, then passes a decoded Gdiplus bitmap through TakeDecoded to
 * Adopt, which caches the size and depth; Attach goes to Adopt directly. Draw relies on those
 * cached values. Detach gives up the handle and clears them, and Destroy deletes what Detach
 * returns.
 */
#include "platform/afx/image.h"

#include "platform/gdi/blend.h"
#include "platform/gdi/blt.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdiplus/image.h"
#include "platform/module/resource.h"

CImage::~CImage() {
    Destroy();
}

HRESULT CImage::TakeDecoded(Gdiplus::Bitmap& decoded) {
    // The loaders have already destroyed the old picture, so a failure here leaves the object
    // empty.
    if (decoded.GetLastStatus() != Gdiplus::Ok || decoded.GetWidth() == 0) return E_FAIL;
    HBITMAP hbm = nullptr;
    // Over transparent black the bitmap keeps the picture's own (premultiplied) alpha.
    if (decoded.GetHBITMAP(Gdiplus::Color(0, 0, 0, 0), &hbm) != Gdiplus::Ok || !hbm) return E_FAIL;
    Adopt(hbm, decoded.HasAlpha());
    return S_OK;
}

HRESULT CImage::Load(LPCWSTR pszFileName) {
    Destroy();
    if (!pszFileName) return E_INVALIDARG;
    Gdiplus::Bitmap decoded(pszFileName);
    return TakeDecoded(decoded);
}

HRESULT CImage::Load(IStream* pStream) {
    Destroy();
    if (!pStream) return E_INVALIDARG;
    Gdiplus::Bitmap decoded(pStream);
    return TakeDecoded(decoded);
}

void CImage::LoadFromResource(HINSTANCE hInstance, UINT nIDResource) {
    LoadFromResource(hInstance, MAKEINTRESOURCEW(nIDResource));
}

void CImage::LoadFromResource(HINSTANCE hInstance, LPCWSTR pszResourceName) {
    Destroy();
    Gdiplus::Bitmap decoded(hInstance, pszResourceName);
    // The result is dropped; after a failed decode IsNull() is true.
    TakeDecoded(decoded);
}

void CImage::Attach(HBITMAP hBitmap) {
    Destroy();
    // An attached bitmap counts as having no alpha, so even a 32-bit one is drawn opaque.
    if (hBitmap) Adopt(hBitmap, false);
}

HBITMAP CImage::Detach() {
    HBITMAP hbm = bitmap_;
    bitmap_ = nullptr;
    width_ = height_ = bpp_ = 0;
    hasAlpha_ = false;
    return hbm;
}

void CImage::Destroy() {
    if (HBITMAP hbm = Detach()) DeleteObject(hbm);
}

void CImage::Adopt(HBITMAP hBitmap, bool hasAlpha) {
    // Only a bitmap describes itself with a BITMAP (or a DIBSECTION, which begins with
    // one); anything else is not kept, rather than drawn as what it is not.
    const int size = GetObjectW(hBitmap, 0, nullptr);
    if (size != static_cast<int>(sizeof(BITMAP)) && size != static_cast<int>(sizeof(DIBSECTION))) return;
    BITMAP info{};
    if (GetObjectW(hBitmap, sizeof(info), &info) == 0 || info.bmWidth <= 0) return;
    bitmap_ = hBitmap;
    width_ = info.bmWidth;
    // A negative height marks top-down rows; Draw needs the plain extent, so -48 is kept as 48.
    height_ = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    bpp_ = info.bmBitsPixel;
    // AlphaBlend reads per-pixel alpha only from 32-bit bitmaps.
    hasAlpha_ = hasAlpha && bpp_ == 32;
}

BOOL CImage::Draw(HDC hDestDC, int xDest, int yDest) const {
    return Draw(hDestDC, xDest, yDest, width_, height_);
}

BOOL CImage::Draw(HDC hDestDC, const RECT& rectDest) const {
    return Draw(hDestDC, rectDest.left, rectDest.top, rectDest.right - rectDest.left,
                rectDest.bottom - rectDest.top);
}

BOOL CImage::Draw(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight) const {
    if (!bitmap_ || !hDestDC) return FALSE;
    HDC src = CreateCompatibleDC(hDestDC);
    if (!src) return FALSE;
    HGDIOBJ old = SelectObject(src, bitmap_);
    BOOL ok;
    if (hasAlpha_) {
        // The constant alpha of 255 leaves the weighting to each pixel's premultiplied alpha:
        // half-transparent red (128, 0, 0, alpha 128) over white gives about (255, 127, 127).
        BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        ok = AlphaBlend(hDestDC, xDest, yDest, nDestWidth, nDestHeight, src, 0, 0, width_, height_, blend);
    } else {
        ok = StretchBlt(hDestDC, xDest, yDest, nDestWidth, nDestHeight, src, 0, 0, width_, height_, SRCCOPY);
    }
    // The bitmap must leave the temporary context, because GDI cannot delete a bitmap that is
    // still selected or select it into a second context.
    SelectObject(src, old);
    DeleteDC(src);
    return ok;
}
