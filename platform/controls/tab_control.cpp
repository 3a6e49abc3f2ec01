// The tab control ("SysTabControl32"): one row of tabs over a raised page frame. A click on
// another tab (or Left/Right with the focus) asks the parent first with TCN_SELCHANGING,
// whose non-zero answer keeps the current tab, and reports the change with TCN_SELCHANGE;
// TCM_SETCURSEL changes the tab without notices. The first tab inserted becomes the current
// one. Tabs that do not fit the width are cut off (no scroll arrows, no second row).
#include <algorithm>
#include <string>
#include <vector>

#include "platform/controls/control_common.h"
#include "platform/controls/paint_message.h"

namespace platform::controls {

namespace {

constexpr WCHAR kTabProp[] = L"Quarnel.TabControl";
constexpr int kPadding = 6; // between a tab's text and its sides
constexpr int kRowTop = 2;  // the selected tab rises this far above the others
constexpr int kSpread = 2;  // and is this much wider on each side
constexpr int kMargin = 4;  // from the control's edges to the display area
constexpr int kMinTabWidth = 42;

struct Tab {
    std::wstring text;
    int image = -1;
    LPARAM param = 0;
    DWORD state = 0;
};

struct TabControl {
    HWND hwnd = nullptr;
    DWORD style = 0;
    std::vector<Tab> tabs;
    int sel = -1;
    HFONT font = nullptr;
    bool focused = false;
};

TabControl* TabControlGet(HWND hwnd) {
    return StateOf<TabControl>(hwnd, kTabProp);
}
int Count(const TabControl& t) {
    return static_cast<int>(t.tabs.size());
}
bool Valid(const TabControl& t, int i) {
    return i >= 0 && i < Count(t);
}
HFONT TabControlFontOf(const TabControl& t) {
    return t.font ? t.font : DefaultControlFont();
}

// Height of the tabs (without the selected tab's rise).
int TabHeight(const TabControl& t) {
    return std::max(1, FontLineHeight(TabControlFontOf(t))) + 6;
}

int TextWidth(HDC dc, const std::wstring& text) {
    SIZE s{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &s);
    return s.cx;
}

// The tab rectangles in client coordinates, left to right.
std::vector<RECT> Layout(const TabControl& t) {
    std::vector<RECT> rects;
    HDC dc = GetDC(t.hwnd);
    if (!dc) return rects;
    HGDIOBJ old = SelectObject(dc, TabControlFontOf(t));
    std::vector<int> widths;
    for (const Tab& tab : t.tabs)
        widths.push_back(std::max(kMinTabWidth, TextWidth(dc, tab.text) + 2 * kPadding));
    SelectObject(dc, old);
    ReleaseDC(t.hwnd, dc);
    if ((t.style & TCS_FIXEDWIDTH) && !widths.empty()) {
        const int widest = *std::max_element(widths.begin(), widths.end());
        std::fill(widths.begin(), widths.end(), widest);
    }
    const int height = TabHeight(t);
    int x = kSpread;
    for (int w : widths) {
        rects.push_back(RECT{x, kRowTop, x + w, kRowTop + height});
        x += w;
    }
    return rects;
}

// The top of the page frame below the row of tabs.
int FrameTop(const TabControl& t) {
    return kRowTop + TabHeight(t);
}

int HitTest(const TabControl& t, POINT p) {
    const std::vector<RECT> rects = Layout(t);
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (Contains(rects[i], p)) return static_cast<int>(i);
    return -1;
}

void AdjustRect(const TabControl& t, bool larger, RECT* r) {
    const int top = FrameTop(t) + kMargin;
    if (larger) {
        r->left -= kMargin;
        r->right += kMargin;
        r->bottom += kMargin;
        r->top -= top;
    } else {
        r->left += kMargin;
        r->right -= kMargin;
        r->bottom -= kMargin;
        r->top += top;
    }
}

// ---- painting ----

void Line(HDC dc, int x0, int y0, int x1, int y1, int color) {
    // Horizontal or vertical runs, end exclusive.
    RECT r{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    if (r.left == r.right) ++r.right;
    if (r.top == r.bottom) ++r.bottom;
    FillRect(dc, &r, SysBrush(color));
}

void PaintTab(const TabControl& t, HDC dc, const RECT& r, int index, bool selected, bool enabled) {
    // Left and top in the highlight colour with a cut corner, right in shadow and dark shadow.
    Line(dc, r.left, r.top + 2, r.left, r.bottom, COLOR_BTNHIGHLIGHT);
    SetPixel(dc, r.left + 1, r.top + 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    Line(dc, r.left + 2, r.top, r.right - 2, r.top, COLOR_BTNHIGHLIGHT);
    SetPixel(dc, r.right - 2, r.top + 1, GetSysColor(COLOR_3DDKSHADOW));
    Line(dc, r.right - 1, r.top + 2, r.right - 1, r.bottom, COLOR_3DDKSHADOW);
    Line(dc, r.right - 2, r.top + 2, r.right - 2, r.bottom, COLOR_BTNSHADOW);
    const Tab& tab = t.tabs[static_cast<std::size_t>(index)];
    RECT text = r;
    text.top += selected ? 1 : 2;
    const UINT format = DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX;
    if (enabled) {
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        DrawTextW(dc, tab.text.c_str(), static_cast<int>(tab.text.size()), &text, format);
    } else {
        DrawDisabledText(dc, tab.text, text, format);
    }
    if (selected && t.focused) {
        RECT focus = r;
        InflateBy(focus, -3, -3);
        DrawFocus(dc, focus);
    }
}

void TabControlPaint(TabControl& t, HDC dc) {
    RECT client{};
    GetClientRect(t.hwnd, &client);
    FillRect(dc, &client, SysBrush(COLOR_BTNFACE));
    HGDIOBJ oldFont = SelectObject(dc, TabControlFontOf(t));
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const bool enabled = IsWindowEnabled(t.hwnd) != FALSE;
    const RECT frame{client.left, FrameTop(t), client.right, client.bottom};
    DrawRaisedEdge(dc, frame);
    const std::vector<RECT> rects = Layout(t);
    for (int i = 0; i < static_cast<int>(rects.size()); ++i)
        if (i != t.sel) PaintTab(t, dc, rects[static_cast<std::size_t>(i)], i, false, enabled);
    if (Valid(t, t.sel) && static_cast<std::size_t>(t.sel) < rects.size()) {
        RECT r = rects[static_cast<std::size_t>(t.sel)];
        r.left -= kSpread;
        r.right += kSpread;
        r.top -= kRowTop;
        r.bottom += 1;
        // The selected tab opens into the page: its area and the frame's top line under it.
        const RECT inside{r.left + 1, r.top + 1, r.right - 2, r.bottom + 1};
        FillRect(dc, &inside, SysBrush(COLOR_BTNFACE));
        PaintTab(t, dc, r, t.sel, true, enabled);
    }
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
}

// ---- selection ----

// A change asked for by the user: the parent may refuse it.
void UserSelect(HWND hwnd, int index) {
    TabControl* t = TabControlGet(hwnd);
    if (!t || !Valid(*t, index) || index == t->sel) return;
    NMHDR header{};
    if (NotifyParent(hwnd, header, TCN_SELCHANGING) != 0) return;
    if ((t = TabControlGet(hwnd)) == nullptr || !Valid(*t, index)) return;
    t->sel = index;
    InvalidateRect(hwnd, nullptr, TRUE);
    NMHDR changed{};
    NotifyParent(hwnd, changed, TCN_SELCHANGE);
}

// ---- items ----

void ApplyItem(Tab& tab, const TCITEMW& item) {
    if ((item.mask & TCIF_TEXT)) tab.text = item.pszText ? item.pszText : L"";
    if (item.mask & TCIF_IMAGE) tab.image = item.iImage;
    if (item.mask & TCIF_PARAM) tab.param = item.lParam;
    if (item.mask & TCIF_STATE)
        tab.state = (tab.state & ~item.dwStateMask) | (item.dwState & item.dwStateMask);
}

BOOL ReadItem(const Tab& tab, TCITEMW& item) {
    if (item.mask & TCIF_TEXT) {
        if (!item.pszText || item.cchTextMax <= 0) return FALSE;
        const std::size_t n =
            std::min<std::size_t>(tab.text.size(), static_cast<std::size_t>(item.cchTextMax - 1));
        std::copy_n(tab.text.begin(), n, item.pszText);
        item.pszText[n] = L'\0';
    }
    if (item.mask & TCIF_IMAGE) item.iImage = tab.image;
    if (item.mask & TCIF_PARAM) item.lParam = tab.param;
    if (item.mask & TCIF_STATE) item.dwState = tab.state & item.dwStateMask;
    return TRUE;
}

LRESULT CALLBACK TabProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CREATE) {
        auto state = std::make_unique<TabControl>();
        state->hwnd = hwnd;
        state->style = static_cast<DWORD>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->style);
        return AttachState(hwnd, kTabProp, std::move(state)) ? 0 : -1;
    }
    TabControl* t = TabControlGet(hwnd);
    if (!t) return DefWindowProcW(hwnd, msg, wParam, lParam);
    const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (msg) {
    case TCM_INSERTITEMW: {
        const auto* item = reinterpret_cast<const TCITEMW*>(lParam);
        if (!item || index < 0) return -1;
        const int at = std::min(index, Count(*t));
        Tab tab;
        ApplyItem(tab, *item);
        t->tabs.insert(t->tabs.begin() + at, std::move(tab));
        if (t->sel < 0)
            t->sel = 0;
        else if (at <= t->sel)
            ++t->sel;
        InvalidateRect(hwnd, nullptr, TRUE);
        return at;
    }
    case TCM_DELETEITEM:
        if (!Valid(*t, index)) return FALSE;
        t->tabs.erase(t->tabs.begin() + index);
        if (index == t->sel)
            t->sel = -1;
        else if (index < t->sel)
            --t->sel;
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    case TCM_DELETEALLITEMS:
        t->tabs.clear();
        t->sel = -1;
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    case TCM_GETITEMCOUNT:
        return Count(*t);
    case TCM_SETITEMW: {
        const auto* item = reinterpret_cast<const TCITEMW*>(lParam);
        if (!item || !Valid(*t, index)) return FALSE;
        ApplyItem(t->tabs[static_cast<std::size_t>(index)], *item);
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    }
    case TCM_GETITEMW: {
        auto* item = reinterpret_cast<TCITEMW*>(lParam);
        if (!item || !Valid(*t, index)) return FALSE;
        return ReadItem(t->tabs[static_cast<std::size_t>(index)], *item);
    }
    case TCM_GETCURSEL:
        return t->sel;
    case TCM_SETCURSEL: {
        if (!Valid(*t, index)) return -1;
        const int old = t->sel;
        t->sel = index;
        if (old != index) InvalidateRect(hwnd, nullptr, TRUE);
        return old;
    }
    case TCM_GETITEMRECT: {
        auto* r = reinterpret_cast<RECT*>(lParam);
        if (!r || !Valid(*t, index)) return FALSE;
        const std::vector<RECT> rects = Layout(*t);
        if (static_cast<std::size_t>(index) >= rects.size()) return FALSE;
        *r = rects[static_cast<std::size_t>(index)];
        return TRUE;
    }
    case TCM_HITTEST: {
        auto* info = reinterpret_cast<TCHITTESTINFO*>(lParam);
        if (!info) return -1;
        const int hit = HitTest(*t, info->pt);
        info->flags = hit >= 0 ? TCHT_ONITEM : TCHT_NOWHERE;
        return hit;
    }
    case TCM_ADJUSTRECT:
        if (lParam) AdjustRect(*t, wParam != 0, reinterpret_cast<RECT*>(lParam));
        return 0;
    case TCM_GETROWCOUNT:
        return 1;

    case WM_SETFONT:
        t->font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(t->font);
    case WM_LBUTTONDOWN: {
        const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        const int hit = HitTest(*t, p);
        if ((t->style & TCS_FOCUSONBUTTONDOWN) && hit >= 0 && GetFocus() != hwnd) {
            SetFocus(hwnd);
            if (!TabControlGet(hwnd)) return 0;
        }
        UserSelect(hwnd, hit);
        return 0;
    }
    case WM_KEYDOWN:
        if (wParam == VK_LEFT)
            UserSelect(hwnd, t->sel - 1);
        else if (wParam == VK_RIGHT)
            UserSelect(hwnd, t->sel + 1);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        t->focused = msg == WM_SETFOCUS;
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_SIZE:
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_ERASEBKGND:
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintMessage(hwnd, msg, wParam, [&](HDC dc, const RECT&) { TabControlPaint(*t, dc); });
        return PaintAnswer(msg);
    case WM_NCDESTROY:
        ReleaseState<TabControl>(hwnd, kTabProp);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

const bool tab_control_registered = AddControlClass(WC_TABCONTROLW, TabProc, CS_DBLCLKS);

} // namespace

} // namespace platform::controls
