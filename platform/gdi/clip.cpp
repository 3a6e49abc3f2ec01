// The clip region of a DC.
#include "platform/gdi/region.h"

#include <algorithm>

#include "platform/gdi/dc_object.h"
#include "platform/gdi/region_object.h"
#include "platform/kernel/error.h"

using namespace platform::gdi;

namespace {

// The clip region to narrow: the DC's, or its whole surface when it has none.
RectRegion currentClip(DeviceContext& dc) {
    return dc.state.clip ? *dc.state.clip : RectRegion(dc.DeviceBounds());
}

RECT deviceRect(DeviceContext& dc, int left, int top, int right, int bottom) {
    POINT a = dc.ToDevice(left, top), b = dc.ToDevice(right, bottom);
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

int setClip(DeviceContext& dc, RectRegion region) {
    int kind = region.Complexity();
    dc.state.clip = std::move(region);
    dc.ClipChanged();
    return kind;
}

} // namespace

extern "C" {

PLATFORM_API int WINAPI SelectClipRgn(HDC hdc, HRGN hrgn) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc) return RGN_ERROR;
    if (hrgn == nullptr) {
        dc->state.clip.reset();
        dc->ClipChanged();
        return SIMPLEREGION;
    }
    auto r = LookupAs<RegionObject>(hrgn, ObjectKind::Region);
    if (!r) return RGN_ERROR;
    return setClip(*dc, r->region);
}

PLATFORM_API int WINAPI GetClipRgn(HDC hdc, HRGN hrgn) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    auto r = LookupAs<RegionObject>(hrgn, ObjectKind::Region);
    if (!dc || !r) return -1;
    if (!dc->state.clip) return 0;
    r->region = *dc->state.clip;
    return 1;
}

PLATFORM_API int WINAPI IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc) return RGN_ERROR;
    return setClip(*dc, currentClip(*dc).Intersected(deviceRect(*dc, left, top, right, bottom)));
}

PLATFORM_API int WINAPI ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc) return RGN_ERROR;
    RectRegion cut(deviceRect(*dc, left, top, right, bottom));
    return setClip(*dc, RectRegion::Combine(currentClip(*dc), cut, RectRegion::Op::Diff));
}

PLATFORM_API int WINAPI GetClipBox(HDC hdc, LPRECT lprect) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc || lprect == nullptr) return RGN_ERROR;
    RectRegion r(dc->DeviceBounds());
    if (dc->visible) r = RectRegion::Combine(r, *dc->visible, RectRegion::Op::And);
    if (dc->state.clip) r = RectRegion::Combine(r, *dc->state.clip, RectRegion::Op::And);
    RECT box = r.Box();
    if (r.Empty()) {
        *lprect = RECT{0, 0, 0, 0};
        return NULLREGION;
    }
    POINT a = dc->ToLogical(box.left, box.top), b = dc->ToLogical(box.right, box.bottom);
    *lprect = RECT{a.x, a.y, b.x, b.y};
    return r.Complexity();
}

} // extern "C"
