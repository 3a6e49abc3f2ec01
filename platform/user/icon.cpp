// Icons and image cursors from bitmaps, their bitmaps back, and drawing them.
//
// An icon is kept as a cursor is (platform/wm/cursor_table.h): straight-alpha ARGB where a
// pixel of alpha 0 with colour bits set inverts what lies under it, which is how a mask bit
// of 1 over a non-black colour draws on Windows.
#include "platform/user/icon.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gdi/bitmap_object.h"
#include "platform/gdi/blt.h"
#include "platform/gdi/brush.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/gdi_object_table.h"
#include "platform/kernel/error.h"
#include "platform/user/icon_image.h"
#include "platform/user/input.h"
#include "platform/user/system_metrics.h"
#include "platform/user/window.h"
#include "platform/wm/cursor_table.h"

namespace platform::user {

namespace {

using platform::gdi::BitmapObject;
using platform::gdi::GdiGuard;
using platform::gdi::GdiLock;
using platform::gdi::LookupAs;
using platform::gdi::ObjectKind;
using platform::wm::CursorShape;

// Limits each side that DrawIconEx draws, after defaults are filled in. At 4 bytes a pixel the
// scratch bitmap stays within 4096 x 4096 x 4 bytes, or 64 MiB.
constexpr int kMaxDrawSide = 4096;

// A set mask bit reads as a pixel with all 24 colour bits on; the fourth byte is masked off so
// that its content cannot matter. The caller holds the GDI lock and keeps x and y inside the
// bitmap.
bool White(BitmapObject& b, int x, int y) {
    return (b.Row(y)[x] & 0xFFFFFFu) == 0xFFFFFFu;
}

// The picture of ICONINFO's bitmaps; false when they are missing or do not fit together.
bool ShapeOf(const ICONINFO& info, CursorShape* shape) {
    // Held until the return, because the rows of both bitmaps are read all the way through.
    GdiGuard guard(GdiLock());
    auto mask = LookupAs<BitmapObject>(info.hbmMask, ObjectKind::Bitmap);
    auto colour = info.hbmColor ? LookupAs<BitmapObject>(info.hbmColor, ObjectKind::Bitmap) : nullptr;
    if (!mask || (info.hbmColor && !colour)) return false;
    const int w = colour ? colour->Width() : mask->Width();
    // A mask on its own holds two pictures stacked, so a 32 x 64 mask describes a 32 x 32 image.
    const int h = colour ? colour->Height() : mask->Height() / 2;
    if (w <= 0 || h <= 0 || w > kMaxIconSide || h > kMaxIconSide) return false;
    // Beside a colour bitmap the mask may be larger, and just its top left w x h part is read.
    // Alone, it must split into two equal halves.
    if (colour ? (mask->Width() < w || mask->Height() < h) : mask->Height() % 2 != 0) return false;
    shape->width = w;
    shape->height = h;
    shape->argb.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    if (colour) colour->Prepare(RECT{0, 0, w, h}); // an 8- or 24-bit section keeps its own rows
    // A 32-bit colour bitmap with alpha in its fourth bytes speaks for itself.
    bool alpha = false;
    // One non-zero fourth byte settles it for the whole picture and ends both loops. If all are 0,
    // the bytes are taken as unused and the mask decides.
    if (colour && colour->BitsPixel() == 32)
        for (int y = 0; y < h && !alpha; ++y)
            for (int x = 0; x < w && !alpha; ++x)
                alpha = (colour->Row(y)[x] >> 24) != 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            DWORD& px = shape->argb[static_cast<std::size_t>(y) * w + x];
            if (!colour) { // the AND mask above the XOR mask
                // The two bits give four results: keep and flip 0x00FFFFFF (invert), keep alone 0
                // (screen unchanged), flip alone opaque white, neither opaque black.
                const bool keep = White(*mask, x, y);
                const bool flip = White(*mask, x, y + h);
                px = keep ? (flip ? 0x00FFFFFFu : 0u) : (flip ? 0xFFFFFFFFu : 0xFF000000u);
                continue;
            }
            const std::uint32_t word = colour->Row(y)[x];
            const std::uint32_t rgb = word & 0xFFFFFFu;
            if (alpha) {
                // Colour left under alpha 0 would count as an inverting pixel, so it is cleared.
                px = (word >> 24) == 0 ? 0u : word;
            } else {
                // Under a white mask pixel the colour stays with alpha 0: black leaves the screen
                // as it is, other colours invert it.
                px = White(*mask, x, y) ? rgb : (0xFF000000u | rgb);
            }
        }
    }
    return true;
}

// A 32-bit top-down DIB section in a memory DC, for pixel work.
struct Scratch {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    std::uint32_t* bits = nullptr;
    Scratch(int w, int h) {
        BITMAPINFO bmi{};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = w;
        // The negative height makes the rows run top-down, so bits[y * w + x] is the same pixel as
        // argb[y * w + x] of a shape.
        bmi.bmiHeader.biHeight = -h;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        bmi.bmiHeader.biCompression = BI_RGB;
        void* p = nullptr;
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &p, nullptr, 0);
        bits = static_cast<std::uint32_t*>(p);
        if (dc && bitmap) previous = SelectObject(dc, bitmap);
    }
    // The DC gets its old bitmap back first, since a bitmap still selected into a DC cannot be
    // deleted. Each handle is tested, so a half-built object is released too.
    ~Scratch() {
        if (previous) SelectObject(dc, previous);
        if (bitmap) DeleteObject(bitmap);
        if (dc) DeleteDC(dc);
    }
    // A copy would release the same handles a second time.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    // The constructor reports no failure itself, so this has to be checked before bits is used.
    bool Ok() const { return dc && bitmap && bits && previous; }
};

// Mixes each channel by alpha out of 255, with 127 added to round to nearest: 200 over 100 at
// alpha 128 is (25600 + 12700 + 127) / 255 = 150. The top byte of the result is 0.
std::uint32_t Blend(std::uint32_t over, std::uint32_t under, std::uint32_t alpha) {
    auto channel = [&](int shift) {
        const std::uint32_t o = (over >> shift) & 0xFF, u = (under >> shift) & 0xFF;
        return ((o * alpha + u * (255 - alpha) + 127) / 255) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

} // namespace

} // namespace platform::user

using namespace platform::user;

extern "C" {

PLATFORM_API HICON WINAPI CreateIconIndirect(PICONINFO piconinfo) {
    CursorShape shape;
    if (!piconinfo || !piconinfo->hbmMask || !ShapeOf(*piconinfo, &shape)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const bool icon = piconinfo->fIcon != FALSE;
    // An icon ignores the given hot spot and takes its middle. A cursor's is clamped to the last
    // pixel: 40 on a width of 32 becomes 31. ShapeOf has ensured a side of at least 1, so the
    // subtraction cannot wrap.
    shape.hotX =
        icon ? shape.width / 2 : static_cast<int>(std::min<DWORD>(piconinfo->xHotspot, shape.width - 1));
    shape.hotY =
        icon ? shape.height / 2 : static_cast<int>(std::min<DWORD>(piconinfo->yHotspot, shape.height - 1));
    return platform::wm::CreateImageCursor(shape, icon);
}

// CreateIconIndirect makes icons and cursors through the same CreateImageCursor, so one way of
// destroying serves both.
PLATFORM_API BOOL WINAPI DestroyIcon(HICON hIcon) {
    return DestroyCursor(hIcon);
}

PLATFORM_API BOOL WINAPI GetIconInfo(HICON hIcon, PICONINFO piconinfo) {
    CursorShape shape;
    bool icon = false;
    if (!piconinfo || !platform::wm::FindCursorShape(hIcon, &shape, &icon) || shape.systemId != 0) {
        SetLastError(ERROR_INVALID_CURSOR_HANDLE);
        return FALSE;
    }
    const int w = shape.width, h = shape.height;
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = w;
    bmi.bmiHeader.biHeight = -h;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP colour = CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    // CreateBitmap expects rows padded to 16 bits: a width of 17 needs 4 bytes a row.
    const std::size_t maskStride = static_cast<std::size_t>((w + 15) / 16) * 2;
    std::vector<BYTE> maskBits(maskStride * static_cast<std::size_t>(h), 0);
    // Each pixel of alpha 0 sets its mask bit, inverting ones included. The leftmost pixel is the
    // highest bit: x = 10 sets 0x20 in byte 1 of its row.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((shape.argb[static_cast<std::size_t>(y) * w + x] >> 24) == 0)
                maskBits[static_cast<std::size_t>(y) * maskStride + x / 8] |=
                    static_cast<BYTE>(0x80 >> (x % 8));
    HBITMAP mask = CreateBitmap(w, h, 1, 1, maskBits.data());
    // Either bitmap may exist without the other, so each is freed by itself. The caller's
    // structure is not written until both are there.
    if (!colour || !bits || !mask) {
        if (colour) DeleteObject(colour);
        if (mask) DeleteObject(mask);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    // One flat copy is enough because 32-bit rows have no padding and the section runs top-down
    // like argb.
    std::copy(shape.argb.begin(), shape.argb.end(), static_cast<std::uint32_t*>(bits));
    piconinfo->fIcon = icon ? TRUE : FALSE;
    piconinfo->xHotspot = static_cast<DWORD>(shape.hotX);
    piconinfo->yHotspot = static_cast<DWORD>(shape.hotY);
    piconinfo->hbmMask = mask;
    piconinfo->hbmColor = colour;
    return TRUE;
}

PLATFORM_API BOOL WINAPI DrawIconEx(HDC hdc, int xLeft, int yTop, HICON hIcon, int cxWidth, int cyWidth, UINT,
                                    HBRUSH hbrFlickerFreeDraw, UINT diFlags) {
    CursorShape shape;
    bool icon = false;
    if (!hdc || !platform::wm::FindCursorShape(hIcon, &shape, &icon) || shape.systemId != 0) {
        SetLastError(ERROR_INVALID_CURSOR_HANDLE);
        return FALSE;
    }
    // DI_NORMAL is DI_IMAGE and DI_MASK together, so this refuses a call that sets neither of
    // them.
    if (!(diFlags & DI_NORMAL) || cxWidth < 0 || cyWidth < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const bool defaultSize = (diFlags & DI_DEFAULTSIZE) != 0;
    // Each side falls back separately: 48 x 0 on a 32 x 32 image without DI_DEFAULTSIZE draws 48 x
    // 32.
    const int w = cxWidth       ? cxWidth
                  : defaultSize ? GetSystemMetrics(icon ? SM_CXICON : SM_CXCURSOR)
                                : shape.width;
    const int h = cyWidth       ? cyWidth
                  : defaultSize ? GetSystemMetrics(icon ? SM_CYICON : SM_CYCURSOR)
                                : shape.height;
    if (w <= 0 || h <= 0 || w > kMaxDrawSide || h > kMaxDrawSide) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (w != shape.width || h != shape.height) shape = ScaleShape(shape, w, h);
    // ScaleShape answers an empty shape when it cannot scale. The check also guards the loop
    // below, which uses one index for both argb and the scratch bits.
    if (shape.argb.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // What lies under the image, composed with it here and put back in one transfer.
    Scratch under(w, h);
    if (!under.Ok()) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    if (hbrFlickerFreeDraw) {
        const RECT all{0, 0, w, h};
        FillRect(under.dc, &all, hbrFlickerFreeDraw);
    } else {
        BitBlt(under.dc, 0, 0, w, h, hdc, xLeft, yTop, SRCCOPY);
    }
    const bool image = (diFlags & DI_IMAGE) != 0, masked = (diFlags & DI_MASK) != 0;
    for (std::size_t i = 0; i < shape.argb.size(); ++i) {
        const std::uint32_t p = shape.argb[i];
        const std::uint32_t alpha = p >> 24, rgb = p & 0xFFFFFFu;
        std::uint32_t& d = under.bits[i];
        if (image && masked) {
            // Opaque pixels replace and partly transparent ones blend. At alpha 0 the XOR does
            // both remaining jobs: rgb 0 leaves the pixel alone, while 0xFFFFFF turns 0x123456
            // into 0xEDCBA9.
            d = alpha == 255 ? rgb : alpha == 0 ? ((d ^ rgb) & 0xFFFFFFu) : Blend(rgb, d, alpha);
        } else if (image) {
            // Alpha is ignored here, so transparent pixels paint their stored colour too, which is
            // black where it was cleared to 0.
            d = rgb;
        } else if (alpha != 0) {
            d = 0; // the mask alone: black where the image is
        }
    }
    return BitBlt(hdc, xLeft, yTop, w, h, under.dc, 0, 0, SRCCOPY);
}
}
