// Putting shapes on pixels: a coverage mask (what a shape covers) painted with a colour or
// a brush pattern through a binary raster operation, inside the DC's drawable rectangles.
// Every GDI drawing call ends here, so raster operations such as XOR are exact per pixel.
// Internal to the layer.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/dc_object.h"

namespace platform::gdi {

// A mask over `box` (surface coordinates): 0 not covered, 255 fully covered, between for
// antialiased text.
struct Coverage {
    RECT box{0, 0, 0, 0};
    int stride = 0;
    std::vector<std::uint8_t> alpha;

    // Zero-filled mask over box; stride rounded up to 4 bytes, as cairo wants for A8.
    void Reset(const RECT& r);
    bool Empty() const { return RectEmpty(box); }
    std::uint8_t* Row(LONG y) { return alpha.data() + static_cast<std::size_t>(y - box.top) * stride; }
    void Set(LONG x, LONG y) {
        if (x >= box.left && x < box.right && y >= box.top && y < box.bottom) Row(y)[x - box.left] = 255;
    }
};

// A colour or a tiled pattern to paint with (pixel words 0x00RRGGBB).
struct PaintSource {
    std::uint32_t color = 0;
    // A tile of tileW x tileH pixels repeating from `origin` (surface coordinates);
    // tileMask, when not empty, leaves pixels with mask 0 unpainted (hatch gaps).
    std::vector<std::uint32_t> tile;
    std::vector<std::uint8_t> tileMask;
    int tileW = 0, tileH = 0;
    POINT origin{0, 0};
    bool none = false; // the null brush: paints nothing

    bool Solid() const { return tile.empty(); }
    // Pixel at (x, y) and whether it is painted.
    bool At(LONG x, LONG y, std::uint32_t& out) const;
};

PaintSource SolidSource(COLORREF color);
// The DC's brush (or the given one) as a source, patterns aligned to the brush origin.
PaintSource BrushSource(DeviceContext& dc, const BrushObject* brush);

// A monochrome bitmap holds only black and white; other colours go to the nearer one.
std::uint32_t ToMono(std::uint32_t pixel);

// The binary raster operation (R2_*) on two pixel words.
std::uint32_t Rop2(int rop2, std::uint32_t pen, std::uint32_t dst);
// The ternary raster operation (bits 16-23 of a ROP3 code) on three pixel words.
std::uint32_t Rop3(std::uint8_t rop, std::uint32_t pattern, std::uint32_t source, std::uint32_t dst);

// Paints a mask. Partial coverage blends the colour (R2_COPYPEN) or counts as covered from
// one half up (other operations, so that drawing twice with R2_XORPEN restores the pixels).
// `limit` (surface coordinates) restricts further when given.
void PaintCoverage(DeviceContext& dc, const Coverage& c, const PaintSource& src, int rop2,
                   const RECT* limit = nullptr);
// Paints every pixel of a rectangle (surface coordinates).
void PaintRect(DeviceContext& dc, const RECT& r, const PaintSource& src, int rop2);

// Surface rectangle of a logical rectangle, ordered, right and bottom exclusive.
RECT SurfaceRect(DeviceContext& dc, LONG left, LONG top, LONG right, LONG bottom);

} // namespace platform::gdi
