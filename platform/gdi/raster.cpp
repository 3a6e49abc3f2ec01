// Coverage masks painted through binary raster operations, and the raster operation tables.
#include "platform/gdi/raster.h"

#include <algorithm>

namespace platform::gdi {

// Turns shapes into pixels on a DC's surface. A caller builds a PaintSource with SolidSource or
// BrushSource, then either fills a Coverage mask for PaintCoverage or hands a rectangle to
// PaintRect. Both painters cut the work down to the DC's DrawBox and DrawRects, prepare the
// surface before they touch its rows, combine source and old pixel through Rop2, and report the
// area with Changed at the end. They work in surface coordinates, which SurfaceRect derives from
// logical ones.
void Coverage::Reset(const RECT& r) {
    box = r;
    if (RectEmpty(r)) {
        box = RECT{0, 0, 0, 0};
        stride = 0;
        alpha.clear();
        return;
    }
    stride = ((r.right - r.left) + 3) & ~3;
    alpha.assign(static_cast<std::size_t>(stride) * static_cast<std::size_t>(r.bottom - r.top), 0);
}

namespace {

// Position of v inside a repeating tile of n pixels, in 0..n-1 on both sides of the origin. C++
// remainders take the sign of the dividend, so v = -1, origin = 0, n = 8 gives -1, which is lifted
// to 7. The 64-bit difference cannot overflow; n must not be 0.
LONG wrap(LONG v, LONG origin, int n) {
    long long d = (static_cast<long long>(v) - origin) % n;
    return static_cast<LONG>(d < 0 ? d + n : d);
}

// Mixes each 8-bit channel by a/255; the 127 rounds to nearest. With d = 100, p = 200, a = 64 a
// channel becomes (19100 + 12800 + 127) / 255 = 125. The top byte is dropped, so the caller has to
// put it back.
std::uint32_t blend(std::uint32_t d, std::uint32_t p, unsigned a) {
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        unsigned dc = (d >> shift) & 0xFF, pc = (p >> shift) & 0xFF;
        out |= ((dc * (255 - a) + pc * a + 127) / 255) << shift;
    }
    return out;
}

// 8 x 8 hatch patterns, bit 7 of each row byte being column 0.
const std::uint8_t kHatch[6][8] = {
    {0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}, // HS_HORIZONTAL
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08}, // HS_VERTICAL
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, // HS_FDIAGONAL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}, // HS_BDIAGONAL
    {0x08, 0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08}, // HS_CROSS
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, // HS_DIAGCROSS
};

} // namespace

// The weights add up to 1000, so the threshold is a brightness of 128: grey 0x808080 gives exactly
// 128000 and turns white, 0x7F7F7F gives 127000 and turns black.
std::uint32_t ToMono(std::uint32_t p) {
    unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return (r * 299 + g * 587 + b * 114) >= 128000 ? 0xFFFFFF : 0;
}

// On false, out is left unset and the caller must skip the pixel.
bool PaintSource::At(LONG x, LONG y, std::uint32_t& out) const {
    if (none) return false;
    if (tile.empty()) {
        out = color;
        return true;
    }
    std::size_t i = static_cast<std::size_t>(wrap(y, origin.y, tileH)) * tileW + wrap(x, origin.x, tileW);
    if (!tileMask.empty() && !tileMask[i]) return false;
    out = tile[i];
    return true;
}

PaintSource SolidSource(COLORREF color) {
    PaintSource s;
    s.color = PixelFromColor(color);
    return s;
}

PaintSource BrushSource(DeviceContext& dc, const BrushObject* brush) {
    PaintSource s;
    if (brush == nullptr || brush->style == BS_NULL) {
        s.none = true;
        return s;
    }
    // Set before the style is looked at: a style that fills no tile below leaves the source solid
    // in this colour.
    s.color = PixelFromColor(brush->color);
    s.origin = POINT{dc.SurfaceX(dc.state.brushOrg.x), dc.SurfaceY(dc.state.brushOrg.y)};
    if (brush->style == BS_HATCHED) {
        // Keeps an unknown hatch number from indexing outside kHatch.
        int h = std::clamp(brush->hatch, 0, 5);
        s.tileW = s.tileH = 8;
        s.tile.assign(64, s.color);
        s.tileMask.assign(64, 1);
        bool opaque = dc.state.bkMode == OPAQUE;
        std::uint32_t bk = PixelFromColor(dc.state.bkColor);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // A set bit is a line pixel and keeps the brush colour. In row 4 of HS_HORIZONTAL
                // (0xFF) all eight stay; the other rows are gaps, painted in the background colour
                // or masked out by the background mode.
                if (kHatch[h][y] & (0x80 >> x)) continue;
                if (opaque)
                    s.tile[y * 8 + x] = bk;
                else
                    s.tileMask[y * 8 + x] = 0;
            }
        // An empty mask means that every tile pixel is painted, so At skips the mask test.
        if (opaque) s.tileMask.clear();
    } else if (brush->style == BS_PATTERN && brush->pattern) {
        // The pixels are copied into the tile, with a monochrome pattern coloured from the DC as
        // it is now; later changes to the DC's colours do not reach this source.
        BitmapObject& b = *brush->pattern;
        s.tileW = b.Width();
        s.tileH = b.Height();
        s.tile.resize(static_cast<std::size_t>(s.tileW) * s.tileH);
        std::uint32_t fg = PixelFromColor(dc.state.textColor), bg = PixelFromColor(dc.state.bkColor);
        for (int y = 0; y < s.tileH; ++y) {
            const std::uint32_t* row = b.Row(y);
            for (int x = 0; x < s.tileW; ++x) {
                std::uint32_t p = row[x] & 0xFFFFFF;
                // Zero bits take the text colour and set bits the background colour.
                if (b.Monochrome()) p = p ? bg : fg;
                s.tile[static_cast<std::size_t>(y) * s.tileW + x] = p;
            }
        }
    }
    return s;
}

// The code minus 1 is a truth table with one bit for each pair of pen and destination bits.
// R2_XORPEN is 7, so t = 6 selects ~p & d and p & ~d, which together are XOR. R2_NOT is 6, so t =
// 5 leaves ~d whatever the pen is. A code out of range acts as R2_COPYPEN.
std::uint32_t Rop2(int rop2, std::uint32_t p, std::uint32_t d) {
    unsigned t = (rop2 >= R2_BLACK && rop2 <= R2_WHITE) ? static_cast<unsigned>(rop2 - 1) : R2_COPYPEN - 1;
    std::uint32_t r = 0;
    if (t & 1) r |= ~p & ~d;
    if (t & 2) r |= ~p & d;
    if (t & 4) r |= p & ~d;
    if (t & 8) r |= p & d;
    return r & 0xFFFFFF;
}

std::uint32_t Rop3(std::uint8_t rop, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
    // Shortcuts for source copy, pattern copy and the two XORs; the loop below would give the same
    // results.
    switch (rop) {
    case 0xCC:
        return s & 0xFFFFFF;
    case 0xF0:
        return p & 0xFFFFFF;
    case 0x66:
        return (s ^ d) & 0xFFFFFF;
    case 0x5A:
        return (p ^ d) & 0xFFFFFF;
    default:
        break;
    }
    std::uint32_t r = 0;
    // Bit i of the code says whether the result is 1 for the inputs p, s, d read as the binary
    // digits of i. For 0x88 bits 3 and 7 are set, giving ~p & s & d and p & s & d, which together
    // are s & d.
    for (int i = 0; i < 8; ++i) {
        if (!(rop & (1 << i))) continue;
        std::uint32_t term = ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
        r |= term;
    }
    return r & 0xFFFFFF;
}

void PaintCoverage(DeviceContext& dc, const Coverage& c, const PaintSource& src, int rop2,
                   const RECT* limit) {
    PixelSurface* surface = dc.Surface();
    if (surface == nullptr || src.none || c.Empty()) return;
    RECT area = c.box;
    if (limit) area = IntersectRects(area, *limit);
    // The area now lies inside both the mask's box and the drawable box, which keeps the mask
    // index below in range.
    area = IntersectRects(area, dc.DrawBox());
    if (RectEmpty(area)) return;
    surface->Prepare(area);
    bool mono = surface->Monochrome();
    std::uint32_t xbyte = surface->XByte();
    // An operation such as XOR relies on these rectangles not overlapping, since a shared pixel
    // would be combined twice.
    for (const RECT& clip : dc.DrawRects()) {
        RECT r = IntersectRects(area, clip);
        if (RectEmpty(r)) continue;
        for (LONG y = r.top; y < r.bottom; ++y) {
            std::uint32_t* row = surface->Row(y);
            // Mask rows count from the top of the mask's own box, not from the clipped area: with
            // box.top = 10, surface row 12 reads mask row 2.
            const std::uint8_t* mask = c.alpha.data() + static_cast<std::size_t>(y - c.box.top) * c.stride;
            for (LONG x = r.left; x < r.right; ++x) {
                unsigned a = mask[x - c.box.left];
                if (a == 0) continue;
                std::uint32_t p;
                if (!src.At(x, y, p)) continue;
                std::uint32_t d = row[x];
                std::uint32_t out;
                if (a == 255)
                    out = Rop2(rop2, p, d);
                else if (rop2 == R2_COPYPEN)
                    out = blend(d, p, a);
                else if (a >= 128)
                    out = Rop2(rop2, p, d);
                else
                    continue;
                // The operations work on 24-bit colour, so the surface's own top byte is put back
                // on each write.
                row[x] = (mono ? ToMono(out) : out & 0xFFFFFF) | xbyte;
            }
        }
    }
    surface->Changed(area);
}

void PaintRect(DeviceContext& dc, const RECT& rect, const PaintSource& src, int rop2) {
    PixelSurface* surface = dc.Surface();
    if (surface == nullptr || src.none) return;
    RECT area = IntersectRects(rect, dc.DrawBox());
    if (RectEmpty(area)) return;
    // A plain fill that no clip cuts into sets every pixel of the area and reads none.
    if (src.Solid() && rop2 == R2_COPYPEN && dc.DrawsAll(area))
        surface->PrepareToOverwrite(area);
    else
        surface->Prepare(area);
    bool mono = surface->Monochrome();
    std::uint32_t xbyte = surface->XByte();
    for (const RECT& clip : dc.DrawRects()) {
        RECT r = IntersectRects(area, clip);
        if (RectEmpty(r)) continue;
        for (LONG y = r.top; y < r.bottom; ++y) {
            std::uint32_t* row = surface->Row(y);
            // This test has to match the overwrite case above: after PrepareToOverwrite no old
            // pixel may be read, and std::fill reads none.
            if (src.Solid() && rop2 == R2_COPYPEN) {
                std::fill(row + r.left, row + r.right,
                          (mono ? ToMono(src.color) : src.color & 0xFFFFFF) | xbyte);
                continue;
            }
            for (LONG x = r.left; x < r.right; ++x) {
                std::uint32_t p;
                if (!src.At(x, y, p)) continue;
                std::uint32_t out = Rop2(rop2, p, row[x]);
                row[x] = (mono ? ToMono(out) : out) | xbyte;
            }
        }
    }
    surface->Changed(area);
}

// The corners are put in order after the mapping because an axis may run backwards: device x
// values 50 and 20 become left 20 and right 50.
RECT SurfaceRect(DeviceContext& dc, LONG left, LONG top, LONG right, LONG bottom) {
    POINT a = dc.ToDevice(left, top), b = dc.ToDevice(right, bottom);
    RECT r{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    return RECT{dc.SurfaceX(r.left), dc.SurfaceY(r.top), dc.SurfaceX(r.right), dc.SurfaceY(r.bottom)};
}

} // namespace platform::gdi
