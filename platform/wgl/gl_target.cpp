// Telling which kind of OpenGL context a DC takes.
#include "platform/wgl/gl_target.h"

#include "platform/gdi/dc_object.h"
#include "platform/user/window.h"
#include "platform/wgl/egl_display.h"
#include "platform/wgl/glx_connection.h"
#include "platform/wm/driver.h"

namespace platform::wgl {

namespace {

// GL on an X window covers the whole X window, which is the HWND's window rectangle: only a
// window without a frame of the layer's drawing has its client area there.
bool ClientIsWholeWindow(HWND hwnd) {
    RECT window{}, client{};
    if (!GetWindowRect(hwnd, &window) || !GetClientRect(hwnd, &client)) return false;
    POINT corner{0, 0};
    if (!ClientToScreen(hwnd, &corner)) return false;
    return corner.x == window.left && corner.y == window.top && client.right == window.right - window.left &&
           client.bottom == window.bottom - window.top;
}

} // namespace

DcFacts FactsOf(HDC hdc) {
    DcFacts facts;
    gdi::GdiGuard guard(gdi::GdiLock());
    std::shared_ptr<gdi::DeviceContext> dc = gdi::LookupDc(hdc);
    if (!dc) return facts;
    facts.valid = true;
    if (dc->type == gdi::DeviceContext::Type::Window) facts.hwnd = dc->hwnd;
    const RECT bounds = dc->DeviceBounds();
    facts.width = bounds.right - bounds.left;
    facts.height = bounds.bottom - bounds.top;
    gdi::PixelSurface* surface = dc->Surface();
    facts.hasPixels = surface && !surface->Monochrome();
    return facts;
}

Target TargetOf(HDC hdc) {
    Target t;
    t.hdc = hdc;
    t.dc = FactsOf(hdc);
    if (!t.dc.valid) return t;
    if (t.dc.hwnd) {
        const wm::GlWindowInfo native = wm::ActiveDriver().GetGlWindow(t.dc.hwnd);
        if (native.drawable && ClientIsWholeWindow(t.dc.hwnd)) {
            GlxVisual visual;
            std::shared_ptr<GlxConnection> conn = GlxConnection::ForThisThread();
            if (conn && conn->Visual(native.visualId, &visual) && visual.doubleBuffer) {
                t.kind = TargetKind::Window;
                t.xid = native.drawable;
                t.visualId = visual.id;
                return t;
            }
        }
    }
    if (t.dc.hasPixels && OffscreenDisplay()) t.kind = TargetKind::Offscreen;
    return t;
}

} // namespace platform::wgl
