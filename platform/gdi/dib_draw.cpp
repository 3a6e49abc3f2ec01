// StretchDIBits and SetDIBitsToDevice: DIB rows from the caller's memory drawn onto a DC.
//
// Both see the DIB as a picture from the top down: a bottom-up DIB has its origin in the
// lower-left corner, so its source y coordinates and scan lines count upwards from the bottom
// row. The needed rows become a 32-bit bitmap in a DC of no handle, which the ordinary
// stretching blit then copies (32-bit rows keep their fourth byte, as a 32-bit bitmap would).
#include "platform/gdi/bitmap.h"

#include <algorithm>

#include "platform/gdi/bitmap_object.h"
#include "platform/gdi/blit_core.h"
#include "platform/gdi/blt.h"
#include "platform/gdi/dib_format.h"
#include "platform/kernel/error.h"

using namespace platform::gdi;

namespace {

// Picture rows [top, bottom) of the DIB, of which only scan lines firstScan .. firstScan +
// scanCount - 1 are in `bits`; null when nothing is left or memory runs out.
std::shared_ptr<BitmapObject> pictureRows(const DibFormat& f, const std::uint8_t* bits, long long firstScan,
                                          long long scanCount, long long top, long long bottom) {
    top = std::max<long long>(top, 0);
    bottom = std::min<long long>(bottom, f.height);
    if (bottom <= top) return nullptr;
    auto b = BitmapObject::Make(f.width, static_cast<int>(bottom - top), 32);
    if (!b) return nullptr;
    for (long long v = top; v < bottom; ++v) {
        long long scan = f.bottomUp ? f.height - 1 - v : v;
        if (scan < firstScan || scan >= firstScan + scanCount) continue;
        UnpackRow(f, bits + static_cast<std::size_t>(scan - firstScan) * f.stride,
                  b->Row(static_cast<int>(v - top)), f.width, true);
    }
    return b;
}

// A memory DC of no handle holding a bitmap, for the blit to read from.
struct PictureDc {
    DeviceContext dc{DeviceContext::Type::Memory};
    explicit PictureDc(std::shared_ptr<BitmapObject> b) {
        DcState s = dc.state;
        s.bitmap = std::move(b);
        dc.SetState(std::move(s));
    }
};

} // namespace

extern "C" {

PLATFORM_API int WINAPI StretchDIBits(HDC hdc, int xDest, int yDest, int DestWidth, int DestHeight, int xSrc,
                                      int ySrc, int SrcWidth, int SrcHeight, const void* lpBits,
                                      const BITMAPINFO* lpbmi, UINT iUsage, DWORD rop) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    DibFormat f;
    if (!dc || lpBits == nullptr || !ParseDib(lpbmi, iUsage, f)) {
        SetLastError(dc ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return 0;
    }
    if (DestWidth == 0 || DestHeight == 0 || SrcWidth == 0 || SrcHeight == 0) return 0;
    // The source rectangle in picture rows, from its origin edge, with its signed height.
    long long origin = f.bottomUp ? static_cast<long long>(f.height) - ySrc - SrcHeight : ySrc;
    long long top = std::min<long long>(origin, origin + SrcHeight);
    long long bottom = std::max<long long>(origin, origin + SrcHeight);
    auto picture = pictureRows(f, static_cast<const std::uint8_t*>(lpBits), 0, f.height, top, bottom);
    if (!picture) return 0;
    long long first = std::max<long long>(top, 0);
    PictureDc src(picture);
    if (!StretchBetween(*dc, xDest, yDest, DestWidth, DestHeight, &src.dc, xSrc,
                        static_cast<int>(origin - first), SrcWidth, SrcHeight, rop, nullptr))
        return 0;
    return std::abs(SrcHeight);
}

PLATFORM_API int WINAPI SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD w, DWORD h, int xSrc, int ySrc,
                                          UINT StartScan, UINT cLines, const void* lpvBits,
                                          const BITMAPINFO* lpbmi, UINT ColorUse) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    DibFormat f;
    if (!dc || lpvBits == nullptr || !ParseDib(lpbmi, ColorUse, f) || w > (1u << 16) || h > (1u << 16)) {
        SetLastError(dc ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return 0;
    }
    if (w == 0 || h == 0 || cLines == 0) return 0;
    long long height = static_cast<long long>(h);
    // Source and given lines as picture rows.
    long long top = f.bottomUp ? static_cast<long long>(f.height) - ySrc - height : ySrc;
    long long givenTop = f.bottomUp ? static_cast<long long>(f.height) - StartScan - cLines : StartScan;
    long long from = std::max({top, givenTop, 0LL});
    long long to =
        std::min({top + height, givenTop + static_cast<long long>(cLines), static_cast<long long>(f.height)});
    if (to <= from) return static_cast<int>(cLines);
    auto picture = pictureRows(f, static_cast<const std::uint8_t*>(lpvBits), StartScan, cLines, from, to);
    if (!picture) return 0;
    PictureDc src(picture);
    int rows = static_cast<int>(to - from);
    StretchBetween(*dc, xDest, ClampCoord(static_cast<long long>(yDest) + (from - top)), static_cast<int>(w),
                   rows, &src.dc, xSrc, 0, static_cast<int>(w), rows, SRCCOPY, nullptr);
    return static_cast<int>(cLines);
}

} // extern "C"
