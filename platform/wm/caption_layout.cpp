// The layout of captions and sizing borders, their hit-test codes, and the caption button
// held down.
#include "platform/wm/caption_layout.h"

#include <mutex>
#include <unordered_map>

#include "platform/wm/frame_state.h"
#include "platform/wm/metrics.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

struct Pressed {
    std::mutex lock;
    std::unordered_map<HWND, int> buttons;
};

Pressed& PressedButtons() {
    static Pressed* pressed = new Pressed; // painting may run while threads end at exit
    return *pressed;
}

int PressedButton(HWND hwnd) {
    Pressed& p = PressedButtons();
    std::lock_guard guard(p.lock);
    auto it = p.buttons.find(hwnd);
    return it == p.buttons.end() ? 0 : it->second;
}

RECT Box(LONG left, LONG top, LONG right, LONG bottom) {
    return RECT{left, top, right, bottom};
}

} // namespace

CaptionLayout LayoutCaption(HWND hwnd) {
    CaptionLayout l;
    DWORD style, exStyle;
    RECT window, client;
    {
        UserGuard lock(UserLock());
        const Window* w = Find(hwnd);
        if (!w) return l;
        style = w->style;
        exStyle = w->exStyle;
        window = w->window;
        client = w->client;
        if (w->cls) l.iconHandle = w->cls->iconSmall ? w->cls->iconSmall : w->cls->icon;
    }
    if ((style & WS_CAPTION) != WS_CAPTION) return l;
    const bool tool = (exStyle & WS_EX_TOOLWINDOW) != 0;
    const int outer = (style & WS_THICKFRAME) ? kSizeFrame : kFixedFrame;
    const int edges = ((exStyle & WS_EX_STATICEDGE) ? kBorder : 0) + ((exStyle & WS_EX_CLIENTEDGE) ? kEdge : 0);
    const int caption = tool ? kSmallCaption : kCaption;
    int left = client.left - window.left;
    if ((style & WS_VSCROLL) && (exStyle & WS_EX_LEFTSCROLLBAR)) left -= kScrollBar;
    const int top = client.top - window.top;
    // Only a frame the window manager reserved (a menu bar may lie between caption and client);
    // a display that decorates the window itself leaves none.
    if (left != outer + edges || top < outer + edges + caption) return l;
    l.drawn = true;
    const LONG width = window.right - window.left;
    l.bar = Box(outer, outer, width - outer, outer + caption - 1);
    l.zoomed = (style & WS_MAXIMIZE) != 0;
    l.pressed = PressedButton(hwnd);
    if (!(style & WS_SYSMENU)) {
        l.iconHandle = nullptr;
        return l;
    }
    const LONG height = caption - 6;
    const LONG side = height + 2;
    const LONG top2 = l.bar.top + 2;
    l.close = Box(l.bar.right - 2 - side, top2, l.bar.right - 2, top2 + height);
    if (!tool && (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))) {
        l.maximize = Box(l.close.left - 2 - side, top2, l.close.left - 2, top2 + height);
        l.minimize = Box(l.maximize.left - side, top2, l.maximize.left, top2 + height);
        l.maximizeEnabled = (style & WS_MAXIMIZEBOX) != 0;
        l.minimizeEnabled = (style & WS_MINIMIZEBOX) != 0;
    }
    if (tool || (exStyle & WS_EX_DLGMODALFRAME) || !l.iconHandle) {
        l.iconHandle = nullptr;
    } else {
        const LONG y = l.bar.top + (caption - 1 - 16) / 2;
        l.icon = Box(l.bar.left + 2, y, l.bar.left + 18, y + 16);
    }
    // Buttons that would run into the text's start are left out, right to left.
    const LONG room = l.bar.left + 2 + (l.iconHandle ? 18 : 0);
    for (RECT* r : {&l.minimize, &l.maximize, &l.close})
        if (!RectIsEmpty(*r) && r->left <= room) *r = RECT{};
    return l;
}

LRESULT CaptionHitTest(HWND hwnd, POINT screen) {
    POINT corner;
    LONG clientTop;
    {
        UserGuard lock(UserLock());
        const Window* w = Find(hwnd);
        if (!w || (w->style & WS_CAPTION) != WS_CAPTION) return HTNOWHERE;
        const RECT r = WindowRectOnScreen(*w);
        corner = POINT{r.left, r.top};
        clientTop = ClientOriginOnScreen(*w).y;
    }
    const CaptionLayout l = LayoutCaption(hwnd);
    // A frame the layer does not draw (the window's own WM_NCCALCSIZE shaped it): everything
    // above the client area is caption.
    if (!l.drawn) return screen.y < clientTop ? HTCAPTION : HTNOWHERE;
    const POINT p{screen.x - corner.x, screen.y - corner.y};
    // The caption's face-coloured last row belongs to it too.
    const RECT caption{l.bar.left, l.bar.top, l.bar.right, l.bar.bottom + 1};
    if (!RectContains(caption, p)) return HTNOWHERE;
    if (RectContains(l.close, p)) return HTCLOSE;
    if (RectContains(l.maximize, p)) return HTMAXBUTTON;
    if (RectContains(l.minimize, p)) return HTMINBUTTON;
    if (RectContains(l.icon, p)) return HTSYSMENU;
    return HTCAPTION;
}

LRESULT SizingBorderHitTest(const RECT& window, DWORD style, POINT pt) {
    if (!(style & WS_THICKFRAME) || (style & (WS_MAXIMIZE | WS_MINIMIZE))) return HTNOWHERE;
    if (!RectContains(window, pt)) return HTNOWHERE;
    const bool left = pt.x < window.left + kSizeFrame;
    const bool right = pt.x >= window.right - kSizeFrame;
    const bool top = pt.y < window.top + kSizeFrame;
    const bool bottom = pt.y >= window.bottom - kSizeFrame;
    if (!left && !right && !top && !bottom) return HTNOWHERE;
    // Along each edge the corner grips reach as far as a caption is high, so a corner is easy
    // to take hold of.
    const int reach = kCaption + kSizeFrame;
    const bool nearLeft = pt.x < window.left + reach;
    const bool nearRight = pt.x >= window.right - reach;
    const bool nearTop = pt.y < window.top + reach;
    const bool nearBottom = pt.y >= window.bottom - reach;
    if ((top && nearLeft) || (left && nearTop)) return HTTOPLEFT;
    if ((top && nearRight) || (right && nearTop)) return HTTOPRIGHT;
    if ((bottom && nearLeft) || (left && nearBottom)) return HTBOTTOMLEFT;
    if ((bottom && nearRight) || (right && nearBottom)) return HTBOTTOMRIGHT;
    if (left) return HTLEFT;
    if (right) return HTRIGHT;
    if (top) return HTTOP;
    return HTBOTTOM;
}

void SetPressedCaptionButton(HWND hwnd, int hit) {
    {
        Pressed& p = PressedButtons();
        std::lock_guard guard(p.lock);
        if (hit)
            p.buttons[hwnd] = hit;
        else
            p.buttons.erase(hwnd);
    }
    RedrawCaption(hwnd);
}

} // namespace platform::wm
