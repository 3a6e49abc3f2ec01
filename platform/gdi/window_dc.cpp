// Window DCs for the window manager.
#include "platform/gdi/window_dc.h"

#include "platform/gdi/dc_object.h"

namespace platform::gdi {

namespace {

// Creates, re-aims and frees DCs that draw on window surfaces. CreateWindowDc and RetargetWindowDc
// both go through aim, which replaces the target fields, leaves dc.state alone and calls
// ClipChanged last, once the new area and visible region are in place. A target without a visible
// list leaves dc.visible unset, while an empty list gives an empty region.
void aim(DeviceContext& dc, const WindowDcTarget& target) {
    dc.hwnd = target.hwnd;
    dc.windowSurface = target.surface;
    dc.origin = target.origin;
    dc.area = NormalRect(target.area);
    dc.visible.reset();
    if (target.visible) {
        RectRegion v;
        for (const RECT& r : *target.visible)
            v = RectRegion::Combine(v, RectRegion(r), RectRegion::Op::Or);
        dc.visible = std::move(v);
    }
    dc.ClipChanged();
}

} // namespace

HDC CreateWindowDc(const WindowDcTarget& target) {
    GdiGuard guard(GdiLock());
    auto dc = std::make_shared<DeviceContext>(DeviceContext::Type::Window);
    aim(*dc, target);
    return static_cast<HDC>(InsertObject(dc));
}

BOOL RetargetWindowDc(HDC hdc, const WindowDcTarget& target) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc || dc->type != DeviceContext::Type::Window) return FALSE;
    aim(*dc, target);
    return TRUE;
}

BOOL ReleaseWindowDc(HDC hdc) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc || dc->type == DeviceContext::Type::Memory) return FALSE;
    // The local pointer keeps the DC alive for Release after its handle is gone.
    RemoveObject(hdc);
    dc->Release();
    return TRUE;
}

} // namespace platform::gdi
