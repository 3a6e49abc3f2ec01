// DeleteObject, SelectObject, GetObjectW and the stock objects.
#include "platform/gdi/gdi_object.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc_object.h"
#include "platform/gdi/region.h"
#include "platform/gdi/region_object.h"
#include "platform/kernel/error.h"

using namespace platform::gdi;

namespace {

// Copies at most c bytes and answers how many were copied, so a short buffer gets a truncated
// structure rather than an error: a 16-byte LOGPEN with c = 8 copies its first 8 bytes and answers
// 8.
int copyOut(const void* data, int size, int c, LPVOID pv) {
    // Tested before c, so a caller asking only for the size may pass c = 0.
    if (pv == nullptr) return size;
    if (c <= 0) return 0;
    int n = std::min(c, size);
    std::memcpy(pv, data, static_cast<std::size_t>(n));
    return n;
}

// For one bit per pixel the row length is worked out here, rounded up to whole 16-bit words: width
// 17 gives (17 + 15) / 16 = 2 words, so 4 bytes. Other depths report the storage stride. The pixel
// address is handed out only for DIB sections; other bitmaps answer null there.
BITMAP describe(BitmapObject& b) {
    BITMAP bm{};
    bm.bmWidth = b.Width();
    bm.bmHeight = b.Height();
    bm.bmPlanes = 1;
    bm.bmBitsPixel = static_cast<WORD>(b.BitsPixel());
    bm.bmWidthBytes = b.BitsPixel() == 1 ? ((b.Width() + 15) / 16) * 2 : static_cast<LONG>(b.StorageStride());
    bm.bmBits = b.DibSection() ? b.Storage() : nullptr;
    return bm;
}

} // namespace

extern "C" {

// The shared_ptr is declared after the guard and so is destroyed first: if it holds the last
// reference, the object dies while the lock is still held.
PLATFORM_API BOOL WINAPI DeleteObject(HGDIOBJ ho) {
    GdiGuard guard(GdiLock());
    std::shared_ptr<GdiObject> o = LookupObject(ho);
    // A DC lives in the same handle table but is refused here as if the handle were unknown.
    if (!o || o->Kind() == ObjectKind::Dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Must come before the selections test, so that a stock object answers TRUE even while a DC
    // has it selected.
    if (o->stock) return TRUE;
    if (o->selections > 0) return FALSE;
    // Drops only the table's reference. From here on every lookup of ho fails.
    RemoveObject(ho);
    return TRUE;
}

// Changes are made on a copy of the DC's state and installed by one SetState at the end, so each
// early return leaves the DC as it was. A null answer can also mean that nothing of that kind was
// selected before.
PLATFORM_API HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h) {
    GdiGuard guard(GdiLock());
    std::shared_ptr<DeviceContext> dc = LookupDc(hdc);
    std::shared_ptr<GdiObject> o = LookupObject(h);
    if (!dc || !o) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    DcState next = dc->state;
    HGDIOBJ previous = nullptr;
    switch (o->Kind()) {
    case ObjectKind::Pen:
        previous = next.pen ? next.pen->handle : nullptr;
        next.pen = std::static_pointer_cast<PenObject>(o);
        break;
    case ObjectKind::Brush:
        previous = next.brush ? next.brush->handle : nullptr;
        next.brush = std::static_pointer_cast<BrushObject>(o);
        break;
    case ObjectKind::Font:
        previous = next.font ? next.font->handle : nullptr;
        next.font = std::static_pointer_cast<FontObject>(o);
        break;
    case ObjectKind::Bitmap: {
        auto b = std::static_pointer_cast<BitmapObject>(o);
        if (dc->type != DeviceContext::Type::Memory) return nullptr;
        // A bitmap belongs to at most one DC at a time. Selecting it again into the DC that
        // already holds it passes this test and answers its own handle.
        if (b->selectedInto != nullptr && b->selectedInto != dc.get()) return nullptr;
        previous = next.bitmap ? next.bitmap->handle : nullptr;
        next.bitmap = b;
        break;
    }
    case ObjectKind::Region: {
        // SelectClipRgn works on the DC itself through its handle, so this case returns without
        // installing the copy in next. Its own locking is harmless because the lock is recursive.
        int kind = SelectClipRgn(hdc, static_cast<HRGN>(h));
        // The answer is a small number dressed as a handle, not an object: it must not be selected
        // back or deleted. Failure is HGDI_ERROR here, not null as in the other cases.
        return kind == RGN_ERROR ? HGDI_ERROR : reinterpret_cast<HGDIOBJ>(static_cast<LONG_PTR>(kind));
    }
    case ObjectKind::Dc:
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    dc->SetState(std::move(next));
    return previous;
}

// Builds the public structure on the stack from the object's own fields and lets copyOut apply the
// size rules, so callers never get a pointer to the live object, apart from the pixel address of a
// DIB section.
PLATFORM_API int WINAPI GetObjectW(HANDLE h, int c, LPVOID pv) {
    GdiGuard guard(GdiLock());
    std::shared_ptr<GdiObject> o = LookupObject(h);
    if (!o) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    switch (o->Kind()) {
    case ObjectKind::Pen: {
        LOGPEN lp = static_cast<PenObject&>(*o).log;
        return copyOut(&lp, sizeof lp, c, pv);
    }
    case ObjectKind::Brush: {
        auto& b = static_cast<BrushObject&>(*o);
        LOGBRUSH lb{b.style, b.color, b.style == BS_HATCHED ? static_cast<ULONG_PTR>(b.hatch) : 0};
        return copyOut(&lb, sizeof lb, c, pv);
    }
    case ObjectKind::Font: {
        LOGFONTW lf = static_cast<FontObject&>(*o).log;
        return copyOut(&lf, sizeof lf, c, pv);
    }
    case ObjectKind::Bitmap: {
        auto& b = static_cast<BitmapObject&>(*o);
        // A DIB section has two descriptions. The size query and a buffer of at least
        // sizeof(DIBSECTION) get the long one; a smaller buffer, such as one of sizeof(BITMAP),
        // falls through to the plain BITMAP below.
        if (b.DibSection() && (pv == nullptr || c >= static_cast<int>(sizeof(DIBSECTION)))) {
            DIBSECTION ds{};
            ds.dsBm = describe(b);
            ds.dsBmih.biSize = sizeof(BITMAPINFOHEADER);
            ds.dsBmih.biWidth = b.Width();
            // The sign carries the row order: 20 rows stored bottom-up give 20, stored top-down
            // give -20.
            ds.dsBmih.biHeight = b.BottomUp() ? b.Height() : -b.Height();
            ds.dsBmih.biPlanes = 1;
            ds.dsBmih.biBitCount = static_cast<WORD>(b.BitsPixel());
            ds.dsBmih.biCompression = BI_RGB;
            ds.dsBmih.biSizeImage =
                static_cast<DWORD>(b.StorageStride() * static_cast<std::size_t>(b.Height()));
            ds.dsBmih.biClrUsed = static_cast<DWORD>(b.ColorTable().size());
            return copyOut(&ds, sizeof ds, c, pv);
        }
        BITMAP bm = describe(b);
        return copyOut(&bm, sizeof bm, c, pv);
    }
    case ObjectKind::Region:
    case ObjectKind::Dc:
        break;
    }
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
}

// Brushes, pens and fonts share one range of indexes without overlap, so at most one helper should
// match and the order of the tries does not matter.
PLATFORM_API HGDIOBJ WINAPI GetStockObject(int i) {
    GdiGuard guard(GdiLock());
    if (auto b = StockBrush(i)) return b->handle;
    if (auto p = StockPen(i)) return p->handle;
    if (auto f = StockFont(i)) return f->handle;
    return nullptr;
}

PLATFORM_API HGDIOBJ WINAPI GetCurrentObject(HDC hdc, UINT type) {
    GdiGuard guard(GdiLock());
    std::shared_ptr<DeviceContext> dc = LookupDc(hdc);
    if (!dc) return nullptr;
    const DcState& s = dc->state;
    switch (type) {
    case OBJ_PEN:
        return s.pen ? s.pen->handle : nullptr;
    case OBJ_BRUSH:
        return s.brush ? s.brush->handle : nullptr;
    case OBJ_FONT:
        return s.font ? s.font->handle : nullptr;
    case OBJ_BITMAP:
        return s.bitmap ? s.bitmap->handle : nullptr;
    default:
        return nullptr;
    }
}

} // extern "C"
