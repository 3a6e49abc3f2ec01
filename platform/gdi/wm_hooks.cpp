// GDI's side of the window manager's DC hooks: DCs on window surfaces, the fills the window
// manager does itself, the frames of captioned windows, and the rectangles of regions.
// Registered when the library loads.
#include <algorithm>

#include "platform/gdi/draw.h"
#include "platform/gdi/non_client_frame.h"
#include "platform/gdi/rect_region.h"
#include "platform/gdi/region_object.h"
#include "platform/gdi/window_dc.h"
#include "platform/gdi/window_surface.h"
#include "platform/wm/dc_hooks.h"

namespace platform::gdi {

namespace {

// Gives the window manager its way into GDI as a table of function pointers, which the initialiser
// of `registered` fills and hands to SetGdiHooks. For a window DC, the request becomes a
// WindowDcTarget whose area is the bounding box that boxOf finds around the visible rectangles.
// The remaining hooks are mostly thin adapters over GDI calls.
RECT boxOf(const std::vector<RECT>& rects) {
    RECT box{0, 0, 0, 0};
    bool first = true;
    for (const RECT& r : rects) {
        if (RectEmpty(r)) continue;
        // The first non-empty rectangle replaces the zero box; merging with it would stretch the
        // result to (0, 0). {10, 10, 20, 20} and {30, 5, 40, 15} give {10, 5, 40, 20}.
        if (first) {
            box = r;
            first = false;
            continue;
        }
        box.left = std::min(box.left, r.left);
        box.top = std::min(box.top, r.top);
        box.right = std::max(box.right, r.right);
        box.bottom = std::max(box.bottom, r.bottom);
    }
    return box;
}

HDC createWindowDC(const platform::wm::WindowDCRequest& request) {
    WindowDcTarget target;
    target.hwnd = request.hwnd;
    target.surface = MakeWindowSurface(request.surface);
    target.origin = request.origin;
    target.area = boxOf(request.visible);
    target.visible = request.visible;
    // If the old handle is no longer a window DC, a new one is made, so the caller must go on with
    // the handle returned here.
    if (request.reuse && RetargetWindowDc(request.reuse, target)) return request.reuse;
    return CreateWindowDc(target);
}

void releaseWindowDC(HDC hdc) {
    ReleaseWindowDc(hdc);
}

BOOL fillRect(HDC hdc, const RECT& rect, HBRUSH brush) {
    return FillRect(hdc, &rect, brush) != 0;
}

void invertRect(HDC hdc, const RECT& rect) {
    InvertRect(hdc, &rect);
}

bool regionRects(HRGN region, std::vector<RECT>* rects) {
    // Held until the rectangles are copied out, so the region cannot change halfway. On failure
    // the caller's vector is left untouched.
    GdiGuard guard(GdiLock());
    auto r = LookupAs<RegionObject>(region, ObjectKind::Region);
    if (!r || rects == nullptr) return false;
    *rects = r->region.Rects();
    return true;
}

const bool registered = [] {
    platform::wm::GdiHooks hooks;
    hooks.createWindowDC = &createWindowDC;
    hooks.releaseWindowDC = &releaseWindowDC;
    hooks.fillRect = &fillRect;
    hooks.invertRect = &invertRect;
    hooks.paintNonClient = &PaintNonClientFrame;
    hooks.regionRects = &regionRects;
    platform::wm::SetGdiHooks(hooks);
    return true;
}();

} // namespace

} // namespace platform::gdi
