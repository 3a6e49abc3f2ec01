// Bitmap creation and the device-independent row formats of GetDIBits and SetDIBits.
//
// DIB rows as GetDIBits writes and SetDIBits reads them (BI_RGB):
//   bit count | bytes per pixel     | row size
//   24        | B, G, R             | width * 3 rounded up to 4 bytes
//   32        | B, G, R, 0 (ignored) | width * 4
//   rows run from the bottom up when biHeight > 0, from the top down when it is negative.
// CreateBitmap rows (device-dependent bits):
//   1         | 8 pixels a byte, bit 7 leftmost, set = white | width rounded up to 16 bits
//   32        | B, G, R, X          | width * 4
#include "platform/gdi/bitmap.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/gdi/bitmap_object.h"
#include "platform/gdi/dc_object.h"
#include "platform/kernel/error.h"

using namespace platform::gdi;

namespace {

HBITMAP insert(const std::shared_ptr<BitmapObject>& b) {
    if (!b) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return static_cast<HBITMAP>(InsertObject(b));
}

HBITMAP stockBitmap() {
    return static_cast<HBITMAP>(BitmapObject::Stock()->handle);
}

struct DibFormat {
    int width = 0, height = 0; // height: number of rows
    bool bottomUp = true;
    int bitCount = 0;
    std::size_t stride = 0;
};

// The row format a BITMAPINFO describes, or false for what is not offered or is absurd.
bool dibFormat(const BITMAPINFO* bmi, DibFormat& f) {
    if (bmi == nullptr || bmi->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) return false;
    const BITMAPINFOHEADER& h = bmi->bmiHeader;
    if (h.biWidth <= 0 || h.biWidth > (1 << 16) || h.biHeight == 0 || h.biHeight == INT_MIN) return false;
    if (h.biBitCount != 24 && h.biBitCount != 32) return false;
    if (h.biCompression != BI_RGB) return false;
    f.width = h.biWidth;
    f.bottomUp = h.biHeight > 0;
    f.height = f.bottomUp ? h.biHeight : -h.biHeight;
    if (f.height > (1 << 16)) return false;
    f.bitCount = h.biBitCount;
    f.stride = ((static_cast<std::size_t>(f.width) * f.bitCount + 31) / 32) * 4;
    return true;
}

// The bitmap row that scan line `line` of the DIB stands for, or -1.
int bitmapRow(const DibFormat& f, BitmapObject& b, long long line) {
    long long row = f.bottomUp ? static_cast<long long>(b.Height()) - 1 - line : line;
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
    if (b && lpBits) {
        const auto* bytes = static_cast<const std::uint8_t*>(lpBits);
        if (nBitCount == 1) {
            std::size_t stride = ((static_cast<std::size_t>(nWidth) + 15) / 16) * 2;
            for (int y = 0; y < nHeight; ++y) {
                const std::uint8_t* src = bytes + stride * static_cast<std::size_t>(y);
                std::uint32_t* row = b->Row(y);
                for (int x = 0; x < nWidth; ++x)
                    row[x] = (src[x / 8] & (0x80 >> (x % 8))) ? 0xFFFFFF : 0;
            }
        } else {
            for (int y = 0; y < nHeight; ++y) {
                std::uint32_t* row = b->Row(y);
                std::memcpy(row, bytes + static_cast<std::size_t>(y) * nWidth * 4,
                            static_cast<std::size_t>(nWidth) * 4);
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
        SetLastError(dc ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (cx == 0 || cy == 0) return stockBitmap();
    bool mono = dc->type == DeviceContext::Type::Memory && dc->state.bitmap && dc->state.bitmap->Monochrome();
    return insert(BitmapObject::Make(cx, cy, mono ? 1 : 32));
}

PLATFORM_API HBITMAP WINAPI CreateDIBSection(HDC hdc, const BITMAPINFO* pbmi, UINT usage, void** ppvBits,
                                             HANDLE hSection, DWORD offset) {
    (void)hdc;
    (void)offset;
    GdiGuard guard(GdiLock());
    if (ppvBits) *ppvBits = nullptr;
    DibFormat f;
    if (usage != DIB_RGB_COLORS || hSection != nullptr || !dibFormat(pbmi, f) || f.bitCount != 32) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto b = BitmapObject::Make(f.width, f.height, 32, true, f.bottomUp);
    HBITMAP h = insert(b);
    if (h && ppvBits) *ppvBits = b->Storage();
    return h;
}

PLATFORM_API int WINAPI GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, LPVOID lpvBits,
                                  LPBITMAPINFO lpbmi, UINT usage) {
    (void)hdc;
    GdiGuard guard(GdiLock());
    auto b = LookupAs<BitmapObject>(hbm, ObjectKind::Bitmap);
    if (!b || lpbmi == nullptr || usage != DIB_RGB_COLORS ||
        lpbmi->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (lpvBits == nullptr) {
        BITMAPINFOHEADER& h = lpbmi->bmiHeader;
        h.biWidth = b->Width();
        h.biHeight = b->Height();
        h.biPlanes = 1;
        if (h.biBitCount == 0) h.biBitCount = static_cast<WORD>(b->BitsPixel() == 1 ? 1 : 32);
        h.biCompression = BI_RGB;
        h.biSizeImage = static_cast<DWORD>(((static_cast<std::size_t>(b->Width()) * h.biBitCount + 31) / 32) *
                                           4 * static_cast<std::size_t>(b->Height()));
        return b->Height();
    }
    DibFormat f;
    if (!dibFormat(lpbmi, f)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    auto* out = static_cast<std::uint8_t*>(lpvBits);
    int copied = 0;
    int w = std::min(f.width, b->Width());
    for (long long line = start; line < static_cast<long long>(start) + cLines; ++line) {
        int row = bitmapRow(f, *b, line);
        if (row < 0) continue;
        std::uint8_t* dst = out + static_cast<std::size_t>(line - start) * f.stride;
        std::memset(dst, 0, f.stride);
        const std::uint32_t* src = b->Row(row);
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = src[x];
            std::uint8_t* d = dst + static_cast<std::size_t>(x) * (f.bitCount / 8);
            d[0] = static_cast<std::uint8_t>(p);
            d[1] = static_cast<std::uint8_t>(p >> 8);
            d[2] = static_cast<std::uint8_t>(p >> 16);
        }
        ++copied;
    }
    return copied;
}

PLATFORM_API int WINAPI SetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, const void* lpBits,
                                  const BITMAPINFO* lpbmi, UINT ColorUse) {
    (void)hdc;
    GdiGuard guard(GdiLock());
    auto b = LookupAs<BitmapObject>(hbm, ObjectKind::Bitmap);
    DibFormat f;
    if (!b || lpBits == nullptr || ColorUse != DIB_RGB_COLORS || !dibFormat(lpbmi, f)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const auto* in = static_cast<const std::uint8_t*>(lpBits);
    int copied = 0;
    int w = std::min(f.width, b->Width());
    bool mono = b->Monochrome();
    for (long long line = start; line < static_cast<long long>(start) + cLines; ++line) {
        int row = bitmapRow(f, *b, line);
        if (row < 0) continue;
        const std::uint8_t* src = in + static_cast<std::size_t>(line - start) * f.stride;
        std::uint32_t* dst = b->Row(row);
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* s = src + static_cast<std::size_t>(x) * (f.bitCount / 8);
            std::uint32_t p = s[0] | (s[1] << 8) | (static_cast<std::uint32_t>(s[2]) << 16);
            if (mono) p = (s[0] + s[1] + s[2] >= 384) ? 0xFFFFFF : 0;
            dst[x] = p;
        }
        ++copied;
    }
    if (copied && b->selectedInto) b->Changed(RECT{0, 0, b->Width(), b->Height()});
    return copied;
}

} // extern "C"
