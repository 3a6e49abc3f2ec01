// AlphaBlend: source pixels over destination pixels by constant and per-pixel alpha.
#include "platform/gdi/blend.h"

#include <algorithm>

#include "platform/gdi/blit_core.h"
#include "platform/gdi/raster.h"
#include "platform/kernel/error.h"

using namespace platform::gdi;

namespace {

// Blends a stretched source rectangle over a destination with one constant alpha, optionally
// combined with the source's own per-pixel alpha. The work runs in a fixed order under the GDI
// lock: check arguments, map both rectangles to surface coordinates, reject or clip, Prepare both
// surfaces, blend pixel by pixel, then report the area with Changed. A 32-bit bitmap in a memory
// DC is the one case whose fourth byte is read or written as alpha.
bool keepsAlpha(DeviceContext& dc) {
    return dc.type == DeviceContext::Type::Memory && dc.state.bitmap && dc.state.bitmap->KeepsAlpha();
}

unsigned scaled(unsigned v, unsigned a) {
    // Adding 127 rounds to the nearest value instead of down: 200 scaled by 128 is 25727 / 255 =
    // 100.
    return (v * a + 127) / 255;
}

BOOL fail() {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}

} // namespace

extern "C" {

PLATFORM_API BOOL WINAPI AlphaBlend(HDC hdcDest, int xoriginDest, int yoriginDest, int wDest, int hDest,
                                    HDC hdcSrc, int xoriginSrc, int yoriginSrc, int wSrc, int hSrc,
                                    BLENDFUNCTION ftn) {
    GdiGuard guard(GdiLock());
    auto dst = LookupDc(hdcDest), src = LookupDc(hdcSrc);
    if (!dst || !src) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (ftn.BlendOp != AC_SRC_OVER || ftn.BlendFlags != 0 || (ftn.AlphaFormat & ~AC_SRC_ALPHA) != 0)
        return fail();
    if (wDest < 0 || hDest < 0 || wSrc < 0 || hSrc < 0) return fail();
    bool perPixel = (ftn.AlphaFormat & AC_SRC_ALPHA) != 0;
    if (perPixel && !keepsAlpha(*src)) return fail();
    PixelSurface* d = dst->Surface();
    PixelSurface* s = src->Surface();
    if (d == nullptr || s == nullptr) return TRUE;
    if (wDest == 0 || hDest == 0 || wSrc == 0 || hSrc == 0) return TRUE;

    LONG dx0, dw, dy0, dh, sx0, sw, sy0, sh;
    MapLogicalRect(*dst, xoriginDest, yoriginDest, wDest, hDest, dx0, dw, dy0, dh);
    MapLogicalRect(*src, xoriginSrc, yoriginSrc, wSrc, hSrc, sx0, sw, sy0, sh);
    BlitAxis ax = MakeBlitAxis(dx0, dw, sx0, sw), ay = MakeBlitAxis(dy0, dh, sy0, sh);
    RECT srcRect{ax.srcLo, ay.srcLo, ax.srcLo + ax.srcLen, ay.srcLo + ay.srcLen};
    // The loop indexes source rows without a bounds check, so a source rectangle that leaves the
    // surface fails here.
    if (srcRect.left < 0 || srcRect.top < 0 || srcRect.right > s->Width() || srcRect.bottom > s->Height())
        return fail();
    RECT dstRect{ax.dstLo, ay.dstLo, ClampCoord(static_cast<long long>(ax.dstLo) + ax.dstLen),
                 ClampCoord(static_cast<long long>(ay.dstLo) + ay.dstLen)};
    // Source pixels are read straight from the surface during the loop, with no copy as in blit,
    // so an overlap would read pixels already blended.
    if (d == s && !RectEmpty(IntersectRects(srcRect, dstRect))) return fail();

    RECT area = IntersectRects(dstRect, dst->DrawBox());
    // Returning on an empty area also keeps Map from dividing by a zero destination length.
    if (RectEmpty(area)) return TRUE;
    s->Prepare(srcRect);
    d->Prepare(area);
    bool dstAlpha = keepsAlpha(*dst), srcAlpha = keepsAlpha(*src), mono = d->Monochrome();
    std::uint32_t xbyte = d->XByte();
    unsigned sca = ftn.SourceConstantAlpha;
    for (const RECT& clip : dst->DrawRects()) {
        RECT r = IntersectRects(area, clip);
        if (RectEmpty(r)) continue;
        for (LONG y = r.top; y < r.bottom; ++y) {
            std::uint32_t* row = d->Row(y);
            const std::uint32_t* srow = s->Row(ay.Map(y));
            for (LONG x = r.left; x < r.right; ++x) {
                std::uint32_t sp = srow[ax.Map(x)], dp = row[x];
                // A source without its own alpha counts as 0. In constant mode SCA 128 then takes
                // a destination alpha of 255 to 127.
                unsigned sa = srcAlpha ? sp >> 24 : 0, da = dp >> 24;
                std::uint32_t out = 0;
                if (!perPixel) {
                    for (int shift = 0; shift <= 16; shift += 8)
                        out |= ((((sp >> shift) & 0xFF) * sca + ((dp >> shift) & 0xFF) * (255 - sca) + 127) /
                                255)
                               << shift;
                    da = (sa * sca + da * (255 - sca) + 127) / 255;
                } else {
                    // Example with SCA 255: premultiplied 0x80800000 over 0x0000FF gives a = 128,
                    // red 128 + 0 and blue 0 + 127, so 0x80007F.
                    unsigned a = scaled(sa, sca);
                    for (int shift = 0; shift <= 16; shift += 8) {
                        unsigned c =
                            scaled((sp >> shift) & 0xFF, sca) + scaled((dp >> shift) & 0xFF, 255 - a);
                        // A colour larger than its alpha can push the sum past 255, and without
                        // the cap the carry would spill into the next channel.
                        out |= std::min(c, 255u) << shift;
                    }
                    da = std::min(a + scaled(da, 255 - a), 255u);
                }
                if (dstAlpha)
                    out |= da << 24;
                else
                    out = (mono ? ToMono(out) : out) | xbyte;
                row[x] = out;
            }
        }
    }
    d->Changed(area);
    return TRUE;
}

} // extern "C"
