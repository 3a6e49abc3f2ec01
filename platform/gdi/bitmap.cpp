// Bitmap creation, DIB sections and the device-independent rows of GetDIBits and SetDIBits
// (their formats are described in dib_format.h).
//
// CreateBitmap rows (device-dependent bits):
//   1         | 8 pixels a byte, bit 7 leftmost, set = white | width rounded up to 16 bits
//   32        | B, G, R, X          | width * 4
#include "platform/gdi/bitmap.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/gdi/bitmap_object.h"
#include "platform/gdi/dc_object.h"
#include "platform/gdi/dib_format.h"
#include "platform/gdi/raster.h"
#include "platform/kernel/error.h"

using namespace platform::gdi;

namespace {

// Creates bitmaps and moves their pixels in and out as DIB rows. Each exported function takes the
// GDI lock first, then checks its arguments. Creation builds a BitmapObject and hands it to the
// object table here, where a null object, whether too large or out of memory, becomes
// ERROR_NOT_ENOUGH_MEMORY. Row copies call Prepare before they touch the 32-bit words, and writers
// call Changed afterwards, because 8- and 24-bit sections also keep packed rows that their owner
// can write directly.
HBITMAP insert(const std::shared_ptr<BitmapObject>& b) {
    if (!b) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return static_cast<HBITMAP>(InsertObject(b));
}

// Zero-sized requests share this one handle, so two such calls return the same bitmap.
HBITMAP stockBitmap() {
    return static_cast<HBITMAP>(BitmapObject::Stock()->handle);
}

// The bitmap row that scan line `line` of the DIB stands for, or -1.
int bitmapRow(const DibFormat& f, BitmapObject& b, long long line) {
    long long row = f.bottomUp ? static_cast<long long>(b.Height()) - 1 - line : line;
    // A line must exist in both the DIB and the bitmap; callers skip the -1 ones without counting
    // them.
    if (line < 0 || line >= f.height || row < 0 || row >= b.Height()) return -1;
    return static_cast<int>(row);
}

} // namespace

extern "C" {

PLATFORM_API HBITMAP WINAPI CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount,
                                         const void* lpBits) {
    GdiGuard guard(GdiLock());
    if (nWidth < 0 || nHeight < 0 || nPlanes != 1 || (nBitCount != 1 && nBitCount != 32)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (nWidth == 0 || nHeight == 0) return stockBitmap();
    auto b = BitmapObject::Make(nWidth, nHeight, static_cast<int>(nBitCount));
    // Make zeroes the pixels, so without bits the bitmap is simply left black.
    if (b && lpBits) {
        const auto* bytes = static_cast<const std::uint8_t*>(lpBits);
        if (nBitCount == 1) {
            // Rows are padded to whole 16-bit units: a width of 17 gives (32 / 16) * 2 = 4 bytes.
            std::size_t stride = ((static_cast<std::size_t>(nWidth) + 15) / 16) * 2;
            for (int y = 0; y < nHeight; ++y) {
                const std::uint8_t* src = bytes + stride * static_cast<std::size_t>(y);
                std::uint32_t* row = b->Row(y);
                // Pixel 10, for example, is read from byte 1 with the mask 0x80 >> 2 = 0x20.
                for (int x = 0; x < nWidth; ++x)
                    row[x] = (src[x / 8] & (0x80 >> (x % 8))) ? 0xFFFFFF : 0;
            }
        } else {
            for (int y = 0; y < nHeight; ++y) {
                std::uint32_t* row = b->Row(y);
                std::memcpy(row, bytes + static_cast<std::size_t>(y) * nWidth * 4,
                            static_cast<std::size_t>(nWidth) * 4);
                // The fourth byte of the caller's pixels is padding here. Clearing it keeps stray
                // values from being taken as alpha later, since KeepsAlpha holds for this depth.
                for (int x = 0; x < nWidth; ++x)
                    row[x] &= 0xFFFFFF;
            }
        }
    }
    return insert(b);
}

PLATFORM_API HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc || cx < 0 || cy < 0) {
        // A missing DC is reported ahead of a negative size when both are wrong.
        SetLastError(dc ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (cx == 0 || cy == 0) return stockBitmap();
    // Only a memory DC is asked for its bitmap; with other DCs the result is 32-bit.
    bool mono = dc->type == DeviceContext::Type::Memory && dc->state.bitmap && dc->state.bitmap->Monochrome();
    return insert(BitmapObject::Make(cx, cy, mono ? 1 : 32));
}

PLATFORM_API HBITMAP WINAPI CreateDIBSection(HDC hdc, const BITMAPINFO* pbmi, UINT usage, void** ppvBits,
                                             HANDLE hSection, DWORD offset) {
    (void)hdc;
    (void)offset;
    GdiGuard guard(GdiLock());
    // Cleared before the checks, so a failed call leaves the caller a null pointer and not an old
    // one.
    if (ppvBits) *ppvBits = nullptr;
    DibFormat f;
    if (hSection != nullptr || !ParseDib(pbmi, usage, f)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto b = BitmapObject::Make(f.width, f.height, f.bitCount, true, f.bottomUp);
    if (b && f.bitCount == 8) {
        // The table has to be in place before Prepare, which turns the zeroed indices into colour
        // words through it.
        b->ColorTable() = f.colors;
        b->Prepare(RECT{0, 0, f.width, f.height}); // index 0 is the table's first colour
    }
    HBITMAP h = insert(b);
    // For 8 and 24 bits this is the packed copy, for 32 bits the drawing words themselves.
    if (h && ppvBits) *ppvBits = b->Storage();
    return h;
}

PLATFORM_API int WINAPI GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, LPVOID lpvBits,
                                  LPBITMAPINFO lpbmi, UINT usage) {
    (void)hdc;
    GdiGuard guard(GdiLock());
    auto b = LookupAs<BitmapObject>(hbm, ObjectKind::Bitmap);
    // biSize is checked before anything else uses it, because writeTable takes it as the byte
    // offset of the colour table.
    if (!b || lpbmi == nullptr || usage != DIB_RGB_COLORS ||
        lpbmi->bmiHeader.biSize < sizeof(BITMAPINFOHEADER) || lpbmi->bmiHeader.biSize > 4096) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // The colours an 8-bit row refers to: the section's own table, else the fixed palette.
    const std::vector<std::uint32_t>& table = b->BitsPixel() == 8 ? b->ColorTable() : DefaultPalette();
    // Writes the table as blue, green, red, 0 right behind the header, so the caller's buffer
    // needs room for table.size() entries there. The word 0x00FF8000 becomes the bytes 00 80 FF
    // 00.
    auto writeTable = [&] {
        auto* out = reinterpret_cast<std::uint8_t*>(lpbmi) + lpbmi->bmiHeader.biSize;
        for (std::size_t i = 0; i < table.size(); ++i) {
            RGBQUAD q{static_cast<BYTE>(table[i]), static_cast<BYTE>(table[i] >> 8),
                      static_cast<BYTE>(table[i] >> 16), 0};
            std::memcpy(out + i * sizeof(RGBQUAD), &q, sizeof q);
        }
        // In a DIB header 0 stands for the full 256 entries of an 8-bit image, so only shorter
        // tables store their count.
        lpbmi->bmiHeader.biClrUsed = table.size() == 256 ? 0 : static_cast<DWORD>(table.size());
    };
    if (lpvBits == nullptr) {
        BITMAPINFOHEADER& h = lpbmi->bmiHeader;
        // Has to be read before biBitCount is filled in below; otherwise a caller who passed 0
        // would also get a colour table written.
        bool askedDepth = h.biBitCount != 0;
        h.biWidth = b->Width();
        // The positive height describes a bottom-up image, so a later call with this same header
        // gets its rows in that order.
        h.biHeight = b->Height();
        h.biPlanes = 1;
        if (!askedDepth) h.biBitCount = static_cast<WORD>(b->BitsPixel());
        h.biCompression = BI_RGB;
        h.biSizeImage =
            static_cast<DWORD>(DibStride(b->Width(), h.biBitCount) * static_cast<std::size_t>(b->Height()));
        if (askedDepth && h.biBitCount == 8) writeTable();
        return b->Height();
    }
    DibFormat f;
    if (!ParseDib(lpbmi, usage, f)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Pixels must be matched against the table that writeTable hands back, not against whatever
    // colours the caller's header carried.
    f.colors = table;
    // Copying indices unchanged matters when a table holds the same colour twice: a nearest-colour
    // search could not tell which entry was meant.
    bool sameIndices = f.bitCount == 8 && b->BitsPixel() == 8;
    // The section's owner may have written through its pointer since the last drawing, so the
    // words are refreshed before Row is read.
    b->Prepare(RECT{0, 0, b->Width(), b->Height()});
    auto* out = static_cast<std::uint8_t*>(lpvBits);
    int copied = 0;
    int w = std::min(f.width, b->Width());
    // Counting in long long keeps start + cLines from wrapping at 32 bits.
    for (long long line = start; line < static_cast<long long>(start) + cLines; ++line) {
        int row = bitmapRow(f, *b, line);
        if (row < 0) continue;
        // The buffer begins at scan line `start`, and skipped lines still occupy their place in
        // it.
        std::uint8_t* dst = out + static_cast<std::size_t>(line - start) * f.stride;
        // Zeroes the padding and the columns past the bitmap's width when the DIB is wider.
        std::memset(dst, 0, f.stride);
        if (sameIndices) {
            // Undoes the top-down numbering: in a bottom-up section 10 rows high, row 0 is stored
            // as row 9.
            std::size_t stored = static_cast<std::size_t>(b->BottomUp() ? b->Height() - 1 - row : row);
            std::memcpy(dst, static_cast<std::uint8_t*>(b->Storage()) + stored * b->StorageStride(),
                        static_cast<std::size_t>(w));
        } else {
            PackRow(f, b->Row(row), dst, w);
        }
        ++copied;
    }
    if (f.bitCount == 8) writeTable();
    return copied;
}

PLATFORM_API int WINAPI SetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, const void* lpBits,
                                  const BITMAPINFO* lpbmi, UINT ColorUse) {
    (void)hdc;
    GdiGuard guard(GdiLock());
    auto b = LookupAs<BitmapObject>(hbm, ObjectKind::Bitmap);
    DibFormat f;
    if (!b || lpBits == nullptr || !ParseDib(lpbmi, ColorUse, f)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const RECT all{0, 0, b->Width(), b->Height()};
    // Changed repacks the whole bitmap at the end, so the words must first hold what the owner
    // wrote. Without this, rows outside the copied lines would be overwritten with stale pixels.
    b->Prepare(all);
    const auto* in = static_cast<const std::uint8_t*>(lpBits);
    int copied = 0;
    int w = std::min(f.width, b->Width());
    bool mono = b->Monochrome();
    for (long long line = start; line < static_cast<long long>(start) + cLines; ++line) {
        int row = bitmapRow(f, *b, line);
        if (row < 0) continue;
        const std::uint8_t* src = in + static_cast<std::size_t>(line - start) * f.stride;
        std::uint32_t* dst = b->Row(row);
        UnpackRow(f, src, dst, w, b->KeepsAlpha());
        if (mono)
            for (int x = 0; x < w; ++x) {
                std::uint32_t p = dst[x];
                // White starts at an average channel value of 128 (384 / 3): grey 128 sums to 384
                // and turns white, pure red sums to 255 and turns black.
                dst[x] = ((p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF) >= 384) ? 0xFFFFFF : 0;
            }
        ++copied;
    }
    if (copied) b->Changed(all);
    return copied;
}

PLATFORM_API UINT WINAPI SetDIBColorTable(HDC hdc, UINT iStart, UINT cEntries, const RGBQUAD* prgbq) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    BitmapObject* b = dc && dc->type == DeviceContext::Type::Memory ? dc->state.bitmap.get() : nullptr;
    if (b == nullptr || b->BitsPixel() != 8 || prgbq == nullptr) return 0;
    std::vector<std::uint32_t>& table = b->ColorTable();
    // This test must precede the subtraction below, which would wrap for a start beyond the table.
    if (iStart >= table.size()) return 0;
    // With 256 entries, iStart 250 and cEntries 20, six entries are set.
    UINT n = std::min<UINT>(cEntries, static_cast<UINT>(table.size()) - iStart);
    for (UINT i = 0; i < n; ++i)
        table[iStart + i] =
            prgbq[i].rgbBlue | (prgbq[i].rgbGreen << 8) | (static_cast<std::uint32_t>(prgbq[i].rgbRed) << 16);
    // The stored indices now stand for the new colours.
    b->Prepare(RECT{0, 0, b->Width(), b->Height()});
    return n;
}

PLATFORM_API UINT WINAPI GetDIBColorTable(HDC hdc, UINT iStart, UINT cEntries, RGBQUAD* prgbq) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    BitmapObject* b = dc && dc->type == DeviceContext::Type::Memory ? dc->state.bitmap.get() : nullptr;
    if (b == nullptr || b->BitsPixel() != 8 || prgbq == nullptr) return 0;
    // Only the table is read, so the pixel words need no Prepare here.
    const std::vector<std::uint32_t>& table = b->ColorTable();
    if (iStart >= table.size()) return 0;
    UINT n = std::min<UINT>(cEntries, static_cast<UINT>(table.size()) - iStart);
    for (UINT i = 0; i < n; ++i) {
        std::uint32_t c = table[iStart + i];
        prgbq[i] = RGBQUAD{static_cast<BYTE>(c), static_cast<BYTE>(c >> 8), static_cast<BYTE>(c >> 16), 0};
    }
    return n;
}

} // extern "C"
