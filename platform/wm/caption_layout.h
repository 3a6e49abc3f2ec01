// Where the parts of a window's frame lie: the caption bar, its buttons and icon, and the
// sizing borders; the hit-test codes of those parts; and which caption button is held down.
// The frame's painting and the default WM_NCHITTEST both work from this one layout, so a
// press lands on the button that is drawn there. Internal to the layer.
//
// Caption buttons, from the right end of the bar: the close box (with WS_SYSMENU), then,
// 2 pixels to its left, the maximize (or restore) box and the minimize box side by side
// (with WS_MINIMIZEBOX or WS_MAXIMIZEBOX; a box whose style is missing is drawn disabled).
// Tool windows have the close box only. The system-menu icon sits at the left end of the
// bar of a WS_SYSMENU window that is neither a tool window nor a dialog frame, when its
// class has an icon.
#pragma once

#include "platform/types.h"

namespace platform::wm {

struct CaptionLayout {
    bool drawn = false; // the layer draws this window's frame and caption (it has WS_CAPTION
                        // and the window manager reserved the room for them)
    RECT bar{};         // window coordinates: the caption bar, without the face-coloured row under it
    RECT icon{};        // the system-menu icon; empty when there is none
    HICON iconHandle = nullptr;
    RECT close{};       // the buttons; empty when absent
    RECT maximize{};
    RECT minimize{};
    bool maximizeEnabled = false;
    bool minimizeEnabled = false;
    bool zoomed = false;    // the maximize box shows "restore"
    int pressed = 0;        // HTCLOSE, HTMAXBUTTON or HTMINBUTTON while held down under the pointer
};

// The layout of a window's caption; `drawn` false for windows the layer draws none for.
// Called without the window manager's lock.
CaptionLayout LayoutCaption(HWND hwnd);

// Hit-test codes of the frame at a screen point: HTCLOSE, HTMAXBUTTON, HTMINBUTTON,
// HTSYSMENU or HTCAPTION on the caption; HTNOWHERE when the point is not on it. When the
// layer draws no caption for a WS_CAPTION window, all above its client area counts as caption.
LRESULT CaptionHitTest(HWND hwnd, POINT screen);
// HTLEFT ... HTBOTTOMRIGHT on the sizing border of a WS_THICKFRAME window that is not
// maximized (corners reach a caption's height along each edge); HTNOWHERE elsewhere.
LRESULT SizingBorderHitTest(const RECT& windowOnScreen, DWORD style, POINT screen);

// The caption button shown held down (0: none). Set while the default procedure tracks a
// press on one; the frame is redrawn at once.
void SetPressedCaptionButton(HWND hwnd, int hit);

} // namespace platform::wm
