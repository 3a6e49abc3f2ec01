// BITMAPINFO parsing and the conversion of DIB rows to and from pixel words.
#include "platform/gdi/dib_format.h"

#include <climits>

namespace platform::gdi {

namespace {

// Turns a caller's BITMAPINFO into a checked DibFormat and converts rows between stored bytes and
// 32-bit pixel words. ParseDib comes first: UnpackRow and PackRow take depth and colours from its
// result and check neither buffer sizes nor the count, which the caller must keep within the row.
// For 8-bit rows, unpacking looks colours up in the table and packing searches it through
// NearestIndex. This limit on both sides also keeps stride and size arithmetic small.
constexpr int kMaxDibSide = 1 << 16;

} // namespace

// For example, 3 pixels of 24 bits are 72 bits; (72 + 31) / 32 = 3 words, so 12 bytes.
std::size_t DibStride(int width, int bits) {
    return ((static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32) * 4;
}

// On failure f may already be partly overwritten, so use it only when the answer is true.
bool ParseDib(const BITMAPINFO* bmi, UINT usage, DibFormat& f) {
    if (bmi == nullptr || usage != DIB_RGB_COLORS || bmi->bmiHeader.biSize < sizeof(BITMAPINFOHEADER))
        return false;
    const BITMAPINFOHEADER& h = bmi->bmiHeader;
    // INT_MIN is refused because a negative height is negated below, and its negation does not fit
    // in an int.
    if (h.biWidth <= 0 || h.biWidth > kMaxDibSide || h.biHeight == 0 || h.biHeight == INT_MIN) return false;
    if (h.biBitCount != 8 && h.biBitCount != 24 && h.biBitCount != 32) return false;
    if (h.biCompression != BI_RGB) return false;
    if (h.biSize > 4096) return false; // no header is that long; the colour table follows it
    f.width = h.biWidth;
    f.bottomUp = h.biHeight > 0;
    f.height = f.bottomUp ? h.biHeight : -h.biHeight;
    if (f.height > kMaxDibSide) return false;
    f.bitCount = h.biBitCount;
    f.stride = DibStride(f.width, f.bitCount);
    f.colors.clear();
    if (f.bitCount == 8) {
        if (h.biClrUsed > 256) return false;
        std::size_t n = h.biClrUsed == 0 ? 256 : h.biClrUsed;
        // The table is located by biSize rather than by the structure's own size, so longer
        // headers work too. The caller's memory must hold all n entries.
        const auto* table = reinterpret_cast<const std::uint8_t*>(bmi) + h.biSize;
        f.colors.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint8_t* q = table + i * sizeof(RGBQUAD);
            f.colors[i] = q[0] | (q[1] << 8) | (static_cast<std::uint32_t>(q[2]) << 16);
        }
    }
    return true;
}

const std::vector<std::uint32_t>& DefaultPalette() {
    static const std::vector<std::uint32_t> palette = [] {
        std::vector<std::uint32_t> p;
        for (std::uint32_t r = 0; r < 6; ++r)
            for (std::uint32_t g = 0; g < 6; ++g)
                for (std::uint32_t b = 0; b < 6; ++b)
                    p.push_back((r * 51) << 16 | (g * 51) << 8 | b * 51);
        // Adds the 40 greys to the cube's 216 entries, making exactly 256. They run from 1 * 255 /
        // 41 = 6 to 40 * 255 / 41 = 248; black and white are already in the cube.
        for (std::uint32_t i = 1; i <= 40; ++i) {
            std::uint32_t v = i * 255 / 41;
            p.push_back(v << 16 | v << 8 | v);
        }
        return p;
    }();
    return palette;
}

// Compares the sum of squared channel differences. In DefaultPalette, 0x808080 lands on grey 130
// at index 236, with distance 3 * 2 * 2 = 12. An empty table gives index 0.
std::uint8_t NearestIndex(const std::vector<std::uint32_t>& table, std::uint32_t rgb) {
    int best = 0;
    long bestDistance = LONG_MAX;
    for (std::size_t i = 0; i < table.size() && i < 256; ++i) {
        long d = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            long c = static_cast<long>((table[i] >> shift) & 0xFF) - static_cast<long>((rgb >> shift) & 0xFF);
            d += c * c;
        }
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
            if (d == 0) break;
        }
    }
    return static_cast<std::uint8_t>(best);
}

void UnpackRow(const DibFormat& f, const std::uint8_t* src, std::uint32_t* dst, int count, bool alpha) {
    for (int x = 0; x < count; ++x) {
        switch (f.bitCount) {
        case 8: {
            std::uint8_t i = src[x];
            dst[x] = i < f.colors.size() ? f.colors[i] : 0;
            break;
        }
        case 24: {
            const std::uint8_t* s = src + static_cast<std::size_t>(x) * 3;
            dst[x] = s[0] | (s[1] << 8) | (static_cast<std::uint32_t>(s[2]) << 16);
            break;
        }
        default: {
            const std::uint8_t* s = src + static_cast<std::size_t>(x) * 4;
            dst[x] = s[0] | (s[1] << 8) | (static_cast<std::uint32_t>(s[2]) << 16) |
                     (alpha ? static_cast<std::uint32_t>(s[3]) << 24 : 0);
            break;
        }
        }
    }
}

void PackRow(const DibFormat& f, const std::uint32_t* src, std::uint8_t* dst, int count) {
    // Runs of one colour are common (fills, backgrounds): remember the last lookup.
    std::uint32_t lastColor = 0xFFFFFFFF;
    std::uint8_t lastIndex = 0;
    for (int x = 0; x < count; ++x) {
        std::uint32_t p = src[x];
        switch (f.bitCount) {
        case 8:
            // The masked colour has a zero top byte and cannot equal the initial 0xFFFFFFFF, so
            // the first pixel always performs a lookup.
            if ((p & 0xFFFFFF) != lastColor) {
                lastColor = p & 0xFFFFFF;
                lastIndex = NearestIndex(f.colors, lastColor);
            }
            dst[x] = lastIndex;
            break;
        case 24: {
            std::uint8_t* d = dst + static_cast<std::size_t>(x) * 3;
            d[0] = static_cast<std::uint8_t>(p);
            d[1] = static_cast<std::uint8_t>(p >> 8);
            d[2] = static_cast<std::uint8_t>(p >> 16);
            break;
        }
        default: {
            std::uint8_t* d = dst + static_cast<std::size_t>(x) * 4;
            d[0] = static_cast<std::uint8_t>(p);
            d[1] = static_cast<std::uint8_t>(p >> 8);
            d[2] = static_cast<std::uint8_t>(p >> 16);
            d[3] = static_cast<std::uint8_t>(p >> 24);
            break;
        }
        }
    }
}

} // namespace platform::gdi
