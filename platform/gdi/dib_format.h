// Device-independent rows: what a BITMAPINFO describes, and rows of 8, 24 or 32 bits to and
// from the 32-bit words GDI draws on. Internal to the layer.
//
// Rows as the DIB functions read and write them (BI_RGB):
//   bit count | a pixel                                   | row size
//   8         | an index into the colour table            | width rounded up to 4 bytes
//   24        | B, G, R                                   | width * 3 rounded up to 4 bytes
//   32        | B, G, R, A (A is kept by 32-bit bitmaps)  | width * 4
//   rows run from the bottom up when biHeight > 0, from the top down when it is negative.
// The colour table (RGBQUAD: B, G, R, 0) follows the header at biSize bytes; it holds
// biClrUsed entries, or 256 when biClrUsed is 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi/bitmap.h"

namespace platform::gdi {

struct DibFormat {
    int width = 0, height = 0; // height: number of rows
    bool bottomUp = true;
    int bitCount = 0;
    std::size_t stride = 0;
    std::vector<std::uint32_t> colors; // 8-bit: the colour table as 0x00RRGGBB words
};

// Bytes in one row of `bits` bits per pixel, padded to 4 bytes.
std::size_t DibStride(int width, int bits);
// The format a BITMAPINFO describes, or false for what is not offered (other depths,
// compression, DIB_PAL_COLORS) or is absurd (sides beyond 65536, a short header).
bool ParseDib(const BITMAPINFO* bmi, UINT usage, DibFormat& f);

// The palette of an 8-bit row for a bitmap without a colour table of its own: the 6 x 6 x 6
// colour cube (index r * 36 + g * 6 + b, levels 0, 51, ... 255) followed by 40 greys.
const std::vector<std::uint32_t>& DefaultPalette();
// The entry nearest to a colour (0x00RRGGBB), the first of equal ones.
std::uint8_t NearestIndex(const std::vector<std::uint32_t>& table, std::uint32_t rgb);

// One stored row to words; `alpha` keeps the fourth byte of 32-bit rows (else it is 0).
// Indices beyond the table read as black.
void UnpackRow(const DibFormat& f, const std::uint8_t* src, std::uint32_t* dst, int count, bool alpha);
// Words to one stored row (8 bits: the nearest entry of f.colors; 32 bits: with the fourth byte).
void PackRow(const DibFormat& f, const std::uint32_t* src, std::uint8_t* dst, int count);

} // namespace platform::gdi
