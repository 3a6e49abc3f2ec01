// BitBlt, StretchBlt, PatBlt and TransparentBlt: ternary raster operations between surfaces.
//
// The fourth byte of a pixel: GDI's drawing leaves it 0 in bitmaps, but a plain copy (SRCCOPY,
// also stretched or through TransparentBlt) between two 32-bit colour bitmaps, DIB sections or
// not, moves whole 32-bit pixels, so the alpha of a premultiplied image survives being copied
// into another bitmap before AlphaBlend. Every other raster operation, and a copy from any
// other source (a window, a monochrome, 8- or 24-bit bitmap), leaves it 0; window surfaces
// stay opaque.
#include "platform/gdi/blt.h"

#include <algorithm>
#include <cstdlib>

#include "platform/gdi/blit_core.h"
#include "platform/gdi/raster.h"
#include "platform/kernel/error.h"

namespace platform::gdi {

namespace {

// Runs ternary raster operations between DC surfaces. The exported calls funnel into stretch,
// which takes the GDI lock and looks up the handles; StretchBetween maps the logical rectangles to
// surface axes, and blit does the pixels. The source part is copied by grab before the destination
// is written, so both may be the same surface. The operation code is a truth table of eight bits,
// numbered pattern * 4 + source * 2 + destination; an operand matters if flipping it changes some
// result, and small tests like this one decide what is fetched.
bool usesSource(std::uint8_t rop) {
    return ((rop >> 2) ^ rop) & 0x33;
}
// Compares the half of the table with pattern 1 against the half with pattern 0: 0xF0 differs and
// needs a brush, 0xCC has equal halves and needs none.
bool usesPattern(std::uint8_t rop) {
    return ((rop >> 4) ^ rop) & 0x0F;
}
// Compares neighbouring bits, which differ only in the destination: 0x66 (source XOR destination)
// gives 0x55, 0xCC gives 0.
bool usesDestination(std::uint8_t rop) {
    return ((rop >> 1) ^ rop) & 0x55;
}

// A copy of the source pixels a blit reads (so source and destination may overlap), already
// turned into the destination's colours.
struct SourceImage {
    // The part of the source surface that was really read, in surface coordinates; px holds it row
    // by row without padding.
    RECT box{0, 0, 0, 0};
    std::vector<std::uint32_t> px;

    // A coordinate off the source surface reads as 0, so a plain copy paints black there instead
    // of failing.
    std::uint32_t At(LONG x, LONG y) const {
        if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) return 0;
        return px[static_cast<std::size_t>(y - box.top) * (box.right - box.left) + (x - box.left)];
    }
};

// `raw` keeps the source's own colours (for TransparentBlt's colour key).
bool bltKeepsAlpha(DeviceContext& dc) {
    return dc.type == DeviceContext::Type::Memory && dc.state.bitmap && dc.state.bitmap->KeepsAlpha();
}

SourceImage grab(DeviceContext& src, DeviceContext& dst, const RECT& want, std::vector<std::uint32_t>* raw) {
    SourceImage img;
    PixelSurface* s = src.Surface();
    if (s == nullptr) return img;
    // The request may reach past the surface; only the part inside is copied, and At answers for
    // the rest.
    img.box = IntersectRects(want, RECT{0, 0, s->Width(), s->Height()});
    if (RectEmpty(img.box)) return img;
    s->Prepare(img.box);
    PixelSurface* d = dst.Surface();
    bool srcMono = s->Monochrome(), dstMono = d != nullptr && d->Monochrome();
    // The colours for expanding a monochrome source belong to the destination DC, not to the
    // source DC.
    std::uint32_t fg = PixelFromColor(dst.state.textColor), bg = PixelFromColor(dst.state.bkColor);
    std::uint32_t srcBk = PixelFromColor(src.state.bkColor);
    std::uint32_t alphaMask = bltKeepsAlpha(src) ? 0xFF000000u : 0;
    LONG w = img.box.right - img.box.left;
    img.px.resize(static_cast<std::size_t>(w) * (img.box.bottom - img.box.top));
    if (raw) raw->resize(img.px.size());
    for (LONG y = img.box.top; y < img.box.bottom; ++y) {
        const std::uint32_t* row = s->Row(y);
        for (LONG x = img.box.left; x < img.box.right; ++x) {
            std::uint32_t p = row[x] & 0xFFFFFF;
            std::size_t i = static_cast<std::size_t>(y - img.box.top) * w + (x - img.box.left);
            // Stored before any colour conversion and without the fourth byte, so the colour key
            // is compared with the source's own 24-bit colour.
            if (raw) (*raw)[i] = p;
            p |= row[x] & alphaMask;
            // Monochrome to colour: set (white) pixels take the background colour, black ones the
            // text colour.
            if (srcMono && !dstMono)
                p = p ? bg : fg;
            else if (!srcMono && dstMono)
                p = p == srcBk ? 0xFFFFFF : 0;
            img.px[i] = p;
        }
    }
    return img;
}

// The core: rop over the destination surface rectangle dstRect, reading the source through
// the two axis maps. `key` skips source pixels of that colour (TransparentBlt).
BOOL blit(DeviceContext& dst, const RECT& dstRect, std::uint8_t rop, DeviceContext* src, const BlitAxis* ax,
          const BlitAxis* ay, const std::uint32_t* key) {
    PixelSurface* surface = dst.Surface();
    RECT area = IntersectRects(dstRect, dst.DrawBox());
    if (surface == nullptr || RectEmpty(area)) return TRUE;
    PaintSource pattern;
    bool withPattern = usesPattern(rop);
    if (withPattern) {
        pattern = BrushSource(dst, dst.state.brush.get());
        // A brush that paints nothing ends the operation before any surface is prepared.
        if (pattern.none) return TRUE;
    }
    SourceImage img;
    std::vector<std::uint32_t> raw;
    if (src) {
        // Map runs steadily in one direction, so the first and last destination pixel bound every
        // source pixel needed. On a mirrored axis they come out swapped, hence the min and max
        // below.
        LONG sx0 = ax->Map(area.left), sx1 = ax->Map(area.right - 1);
        LONG sy0 = ay->Map(area.top), sy1 = ay->Map(area.bottom - 1);
        RECT want{std::min(sx0, sx1), std::min(sy0, sy1), std::max(sx0, sx1) + 1, std::max(sy0, sy1) + 1};
        // Must come before the destination is prepared or written: when both are one surface, the
        // loop would otherwise read pixels it had already replaced.
        img = grab(*src, dst, want, key ? &raw : nullptr);
    }
    // A copy (SRCCOPY, and any operation of the source alone) that no key, hatch gap or clip
    // leaves a pixel out of sets every pixel of the area without reading one.
    if (!usesDestination(rop) && !withPattern && !key && dst.DrawsAll(area))
        surface->PrepareToOverwrite(area);
    else
        surface->Prepare(area);
    bool mono = surface->Monochrome();
    std::uint32_t xbyte = surface->XByte();
    // 0xCC is the code of SRCCOPY, the one operation that carries the fourth byte over, and only
    // between two 32-bit bitmaps.
    bool alpha = src && rop == 0xCC && bltKeepsAlpha(dst) && bltKeepsAlpha(*src);
    // Source columns are the same on every row, so the division in Map is done once per column and
    // not once per pixel.
    std::vector<LONG> sxs;
    if (src) {
        sxs.resize(static_cast<std::size_t>(area.right - area.left));
        for (LONG x = area.left; x < area.right; ++x)
            sxs[static_cast<std::size_t>(x - area.left)] = ax->Map(x);
    }
    LONG imgW = img.box.right - img.box.left;
    for (const RECT& clip : dst.DrawRects()) {
        RECT r = IntersectRects(area, clip);
        if (RectEmpty(r)) continue;
        for (LONG y = r.top; y < r.bottom; ++y) {
            std::uint32_t* row = surface->Row(y);
            LONG sy = src ? ay->Map(y) : 0;
            for (LONG x = r.left; x < r.right; ++x) {
                std::uint32_t s = 0, p = 0;
                if (src) {
                    LONG sx = sxs[static_cast<std::size_t>(x - area.left)];
                    s = img.At(sx, sy);
                    if (key) {
                        // With a key, a pixel off the source surface leaves the destination alone;
                        // without this test it would be drawn black, and raw would be indexed out
                        // of range.
                        bool inside = sx >= img.box.left && sx < img.box.right && sy >= img.box.top &&
                                      sy < img.box.bottom;
                        if (!inside ||
                            raw[static_cast<std::size_t>(sy - img.box.top) * imgW + (sx - img.box.left)] ==
                                *key)
                            continue;
                    }
                }
                if (withPattern && !pattern.At(x, y, p)) continue; // a hatch gap in transparent mode
                std::uint32_t out = Rop3(rop, p, s, row[x]);
                if (alpha)
                    out |= s & 0xFF000000u;
                else
                    out = (mono ? ToMono(out) : out) | xbyte;
                // The old value of row[x] went into Rop3 above, so each destination pixel must be
                // visited once; overlapping clip rectangles would apply an XOR twice.
                row[x] = out;
            }
        }
    }
    // Hands the drawn words back to the surface; an 8- or 24-bit section would otherwise keep its
    // old packed rows.
    surface->Changed(area);
    return TRUE;
}

BOOL stretch(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc,
             int wSrc, int hSrc, DWORD rop, const UINT* transparent) {
    GdiGuard guard(GdiLock());
    auto dst = LookupDc(hdcDest);
    if (!dst) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::shared_ptr<DeviceContext> src;
    // The code sits in bits 16 to 23: SRCCOPY, 0x00CC0020, gives 0xCC. An operation without a
    // source ignores hdcSrc completely, so an invalid handle there does no harm.
    if (usesSource(static_cast<std::uint8_t>(rop >> 16)) || transparent) {
        src = LookupDc(hdcSrc);
        if (!src) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
    }
    return StretchBetween(*dst, xDest, yDest, wDest, hDest, src.get(), xSrc, ySrc, wSrc, hSrc, rop,
                          transparent);
}

} // namespace

void MapLogicalRect(DeviceContext& dc, int x, int y, int w, int h, LONG& x0, LONG& dx, LONG& y0, LONG& dy) {
    POINT a = dc.ToDevice(x, y);
    // The far corner is added in 64 bits and clamped, since x + w may not fit an int.
    POINT b =
        dc.ToDevice(ClampCoord(static_cast<long long>(x) + w), ClampCoord(static_cast<long long>(y) + h));
    x0 = dc.SurfaceX(a.x);
    y0 = dc.SurfaceY(a.y);
    // Sizes are differences of device points, so they turn negative when the DC's mapping flips an
    // axis, and the surface offset plays no part in them.
    dx = ClampCoord(static_cast<long long>(b.x) - a.x);
    dy = ClampCoord(static_cast<long long>(b.y) - a.y);
}

LONG BlitAxis::Map(LONG v) const {
    long long k = static_cast<long long>(v) - dstLo;
    // Samples at the centre of each destination pixel. Stretching 2 to 4 gives 0, 0, 1, 1 and
    // shrinking 4 to 2 gives 1, 3. dstLen must not be 0, which callers rule out beforehand.
    long long s = (2 * k + 1) * srcLen / (2 * static_cast<long long>(dstLen));
    // Mirroring counts from the other end, so 0, 0, 1, 1 becomes 1, 1, 0, 0.
    if (mirror) s = srcLen - 1 - s;
    return ClampCoord(srcLo + s);
}

BlitAxis MakeBlitAxis(LONG dst, LONG dstSize, LONG src, LONG srcSize) {
    BlitAxis a;
    // A negative size covers the pixels before its origin: origin 10 with size -4 becomes 6 to 9.
    a.dstLo = dstSize < 0 ? ClampCoord(static_cast<long long>(dst) + dstSize) : dst;
    a.dstLen = static_cast<LONG>(std::llabs(static_cast<long long>(dstSize)));
    a.srcLo = srcSize < 0 ? ClampCoord(static_cast<long long>(src) + srcSize) : src;
    a.srcLen = static_cast<LONG>(std::llabs(static_cast<long long>(srcSize)));
    // Two negative sizes cancel out and the picture is not mirrored.
    a.mirror = (dstSize < 0) != (srcSize < 0);
    return a;
}

BOOL StretchBetween(DeviceContext& dst, int xDest, int yDest, int wDest, int hDest, DeviceContext* src,
                    int xSrc, int ySrc, int wSrc, int hSrc, DWORD rop, const UINT* transparent) {
    std::uint8_t code = static_cast<std::uint8_t>(rop >> 16);
    if (wDest == 0 || hDest == 0) return TRUE;
    LONG dx0, dw, dy0, dh;
    MapLogicalRect(dst, xDest, yDest, wDest, hDest, dx0, dw, dy0, dh);
    // The mapping can shrink a non-zero logical size to nothing; leaving here also protects the
    // division in Map.
    if (dw == 0 || dh == 0) return TRUE;
    // Source lengths are still unknown, so these axes serve only to normalise the destination
    // rectangle and are rebuilt below before Map is used.
    BlitAxis ax = MakeBlitAxis(dx0, dw, 0, 0), ay = MakeBlitAxis(dy0, dh, 0, 0);
    RECT dstRect{ax.dstLo, ay.dstLo, ClampCoord(static_cast<long long>(ax.dstLo) + ax.dstLen),
                 ClampCoord(static_cast<long long>(ay.dstLo) + ay.dstLen)};
    if (!usesSource(code) && !transparent)
        return blit(dst, dstRect, code, nullptr, nullptr, nullptr, nullptr);
    if (src == nullptr || wSrc == 0 || hSrc == 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    LONG sx0, sw, sy0, sh;
    MapLogicalRect(*src, xSrc, ySrc, wSrc, hSrc, sx0, sw, sy0, sh);
    if (sw == 0 || sh == 0) return TRUE;
    ax = MakeBlitAxis(dx0, dw, sx0, sw);
    ay = MakeBlitAxis(dy0, dh, sy0, sh);
    std::uint32_t key = transparent ? PixelFromColor(*transparent) : 0;
    // The key is passed as the address of a local, which is enough because blit finishes with it
    // before returning.
    return blit(dst, dstRect, code, src, &ax, &ay, transparent ? &key : nullptr);
}

} // namespace platform::gdi

using namespace platform::gdi;

extern "C" {

// Both sides get the same logical size, but each DC maps it by itself, so differing mappings still
// stretch the picture.
PLATFORM_API BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1,
                                DWORD rop) {
    return stretch(hdc, x, y, cx, cy, hdcSrc, x1, y1, cx, cy, rop, nullptr);
}

PLATFORM_API BOOL WINAPI StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc,
                                    int xSrc, int ySrc, int wSrc, int hSrc, DWORD rop) {
    return stretch(hdcDest, xDest, yDest, wDest, hDest, hdcSrc, xSrc, ySrc, wSrc, hSrc, rop, nullptr);
}

PLATFORM_API BOOL WINAPI PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
    std::uint8_t code = static_cast<std::uint8_t>(rop >> 16);
    // Refused here because no source DC can be given; PATCOPY (0xF0) passes, SRCCOPY does not.
    if (usesSource(code)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return stretch(hdc, x, y, w, h, nullptr, 0, 0, 0, 0, rop, nullptr);
}

PLATFORM_API BOOL WINAPI TransparentBlt(HDC hdcDest, int xoriginDest, int yoriginDest, int wDest, int hDest,
                                        HDC hdcSrc, int xoriginSrc, int yoriginSrc, int wSrc, int hSrc,
                                        UINT crTransparent) {
    // An empty destination is allowed and draws nothing, while an empty source is an error.
    if (wDest < 0 || hDest < 0 || wSrc <= 0 || hSrc <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Only the 24 colour bits take part in the comparison, so the top byte is dropped.
    UINT key = crTransparent & 0xFFFFFF;
    return stretch(hdcDest, xoriginDest, yoriginDest, wDest, hDest, hdcSrc, xoriginSrc, yoriginSrc, wSrc,
                   hSrc, SRCCOPY, &key);
}

} // extern "C"
