// The hooks by which the GDI floor makes the DCs of windows and draws the few things the
// window manager draws itself (erased backgrounds, the caret). Internal to the layer.
//
// The core knows nothing of GDI objects: GetDC, GetDCEx, GetWindowDC and BeginPaint work out
// which window, which surface, where the DC's origin lies and what it may touch, and hand
// that to `createWindowDC`; ReleaseDC and EndPaint hand the DC back to `releaseWindowDC`.
// The GDI floor registers its hooks once at load time, from a static initializer:
//     static const bool registered = (platform::wm::SetGdiHooks(hooks), true);
// Until it does, BeginPaint and GetDC answer placeholder DCs (non-null, accepted by
// ReleaseDC and EndPaint, good for nothing else) and nothing is drawn.
#pragma once

#include <vector>

#include "platform/types.h"
#include "platform/wm/driver.h"

namespace platform::wm {

struct WindowDCRequest {
    HWND hwnd = nullptr;   // the window; the desktop window for GetDC(nullptr)
    DWORD flags = 0;       // the DCX_* flags asked for (DCX_WINDOW: origin at the window's corner)
    bool paint = false;    // made by BeginPaint
    SurfaceInfo surface;   // what to draw on (Kind::None when the driver has no pixels)
    POINT origin{};        // where the DC's (0, 0) lies on the surface
    // The pixels the DC may touch, in DC coordinates, as disjoint rectangles: the client area
    // (or window) clipped by the ancestors' client areas and, for BeginPaint, by the update
    // region. Empty when the window is hidden.
    std::vector<RECT> visible;
    // A window's own DC (CS_OWNDC, CS_CLASSDC) to set up again for this request, keeping its
    // selected objects and attributes; null asks for a new DC.
    HDC reuse = nullptr;
};

struct GdiHooks {
    // A DC for the request (or `reuse`, set up again); null on failure.
    HDC (*createWindowDC)(const WindowDCRequest& request) = nullptr;
    // Frees a DC that createWindowDC answered (own DCs when their window is destroyed).
    void (*releaseWindowDC)(HDC hdc) = nullptr;
    // Fills a rectangle in DC coordinates as FillRect does: `brush` is a brush handle or a
    // system colour index + 1. Used for WM_ERASEBKGND's default.
    BOOL (*fillRect)(HDC hdc, const RECT& rect, HBRUSH brush) = nullptr;
    // Inverts a rectangle in DC coordinates (the caret blinks by inverting).
    void (*invertRect)(HDC hdc, const RECT& rect) = nullptr;
    // Draws the non-client frame of a window on a DCX_WINDOW DC (WM_NCPAINT's default).
    void (*paintNonClient)(HWND hwnd, HDC hdc) = nullptr;
    // The rectangles of a GDI region (InvalidateRgn, ValidateRgn, RedrawWindow).
    bool (*regionRects)(HRGN region, std::vector<RECT>* rects) = nullptr;
};

void SetGdiHooks(const GdiHooks& hooks);
const GdiHooks& CurrentGdiHooks();

// The screen's pixels per logical inch (GetDeviceCaps LOGPIXELSX/Y), from the driver.
int ScreenDpi();

} // namespace platform::wm
