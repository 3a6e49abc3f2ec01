// The toolbar's input: the hot button under the pointer (TBN_HOTITEMCHANGE, flat toolbars),
// the tip of the button the pointer rests on, presses and releases that send WM_COMMAND,
// check buttons and groups, and drop-down buttons.
//
// A press on an enabled button draws it pushed; releasing it over the same button flips a
// check button (a group button is checked and its neighbours unchecked) and then sends
// WM_COMMAND (BN_CLICKED) to the toolbar's parent, so a parent reading the check state in
// its command handler sees the new one. A press on a drop-down arrow (or anywhere on a
// whole drop-down button) sends TBN_DROPDOWN at once, with the arrow drawn pushed while the
// parent shows its menu; TBDDRET_TREATPRESSED carries on as a press of the button.
//
// The tip of a button shows when the tip timer fires while the pointer rests on it (and at
// once when the pointer moves on from a shown tip): the text of a button that shows none,
// else what the parent answers to TTN_GETDISPINFOW (idFrom the command).
#include "platform/controls/toolbar_internal.h"

namespace platform::controls::toolbar {

namespace {

bool Enabled(const Toolbar& t, int i) {
    return Valid(t, i) && (t.buttons[static_cast<std::size_t>(i)].state & TBSTATE_ENABLED) &&
           IsWindowEnabled(t.hwnd);
}

void InvalidateButton(Toolbar& t, int i) {
    if (!Valid(t, i) || t.dead) return;
    RECT r = t.buttons[static_cast<std::size_t>(i)].rect;
    InvalidateRect(t.hwnd, &r, TRUE);
}

TTTOOLINFOW Tool(const Toolbar& t) {
    TTTOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    ti.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    ti.hwnd = t.hwnd;
    ti.uId = 0;
    return ti;
}

std::wstring TipText(Toolbar& t, int i) {
    const Button& b = t.buttons[static_cast<std::size_t>(i)];
    if (!b.text.empty() && !TextShown(t, b)) return b.text;
    NMTTDISPINFOW info{};
    info.lpszText = info.szText;
    info.hdr.hwndFrom = t.tooltip;
    info.hdr.idFrom = static_cast<UINT_PTR>(b.command);
    info.hdr.code = TTN_GETDISPINFOW;
    if (!t.notify) return {};
    SendMessageW(t.notify, WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
    if (t.dead) return {};
    info.szText[79] = L'\0';
    const auto value = reinterpret_cast<ULONG_PTR>(info.lpszText);
    if (info.hinst && value && value >> 16 == 0) {
        WCHAR buffer[512];
        const int n = LoadStringW(info.hinst, static_cast<UINT>(value), buffer, 512);
        return std::wstring(buffer, static_cast<std::size_t>(n > 0 ? n : 0));
    }
    if (!info.lpszText || info.lpszText == LPSTR_TEXTCALLBACKW || value >> 16 == 0) return {};
    return info.lpszText;
}

void ShowTip(Toolbar& t, int i) {
    if (!t.tooltip || !IsWindow(t.tooltip) || !Valid(t, i)) return;
    const std::wstring text = TipText(t, i);
    if (t.dead || t.hot != i || !Valid(t, i)) return;
    if (text.empty()) {
        HideTip(t);
        return;
    }
    TTTOOLINFOW ti = Tool(t);
    ti.lpszText = const_cast<LPWSTR>(text.c_str());
    SendMessageW(t.tooltip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
    // Under the button, from its left edge.
    const RECT& r = t.buttons[static_cast<std::size_t>(i)].rect;
    POINT at{r.left, r.bottom + 2};
    ClientToScreen(t.hwnd, &at);
    SendMessageW(t.tooltip, TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y));
    SendMessageW(t.tooltip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&ti));
    t.tipShown = true;
}

TBBUTTON Record(const Button& b) {
    TBBUTTON out{};
    out.iBitmap = b.image;
    out.idCommand = b.command;
    out.fsState = b.state;
    out.fsStyle = b.style;
    out.dwData = b.data;
    out.iString = b.stringRef;
    return out;
}

} // namespace

int HitTest(Toolbar& t, POINT pt) {
    Layout(t);
    for (std::size_t i = 0; i < t.buttons.size(); ++i) {
        const Button& b = t.buttons[i];
        if (!(b.state & TBSTATE_HIDDEN) && !(b.style & BTNS_SEP) && Contains(b.rect, pt))
            return static_cast<int>(i);
    }
    return -1;
}

void HideTip(Toolbar& t) {
    KillTimer(t.hwnd, kToolbarTipTimer);
    if (t.tipShown && t.tooltip && IsWindow(t.tooltip)) {
        TTTOOLINFOW ti = Tool(t);
        SendMessageW(t.tooltip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&ti));
    }
    t.tipShown = false;
}

void OnTipTimer(Toolbar& t) {
    KillTimer(t.hwnd, kToolbarTipTimer);
    if (t.press == Press::None && Valid(t, t.hot)) ShowTip(t, t.hot);
}

void SetHot(Toolbar& t, int i, DWORD why) {
    if (i == t.hot) return;
    if (Style(t) & TBSTYLE_FLAT) {
        NMTBHOTITEM nm{};
        nm.idOld = Valid(t, t.hot) ? t.buttons[static_cast<std::size_t>(t.hot)].command : 0;
        nm.idNew = Valid(t, i) ? t.buttons[static_cast<std::size_t>(i)].command : 0;
        nm.dwFlags = why | (t.hot < 0 ? HICF_ENTERING : 0) | (i < 0 ? HICF_LEAVING : 0);
        if (Notify(t, nm.hdr, TBN_HOTITEMCHANGE) != 0 || t.dead) return;
        if (!Valid(t, i)) i = -1;
    }
    const int old = t.hot;
    t.hot = i;
    InvalidateButton(t, old);
    InvalidateButton(t, i);
    if (!t.tooltip) return;
    const bool wasShown = t.tipShown;
    HideTip(t);
    if (i < 0) return;
    if (wasShown)
        ShowTip(t, i);
    else
        SetTimer(t.hwnd, kToolbarTipTimer, GetDoubleClickTime(), nullptr);
}

void OnMouseMove(Toolbar& t, WPARAM keys, POINT pt) {
    (void)keys;
    if (!t.leaveTracked) {
        TRACKMOUSEEVENT tme{sizeof(TRACKMOUSEEVENT), TME_LEAVE, t.hwnd, 0};
        t.leaveTracked = TrackMouseEvent(&tme) != FALSE;
    }
    const int i = HitTest(t, pt);
    if (t.press == Press::Button) {
        const bool inside = i == t.pressed;
        if (inside != t.pressInside) {
            t.pressInside = inside;
            InvalidateButton(t, t.pressed);
        }
        return;
    }
    if (t.press != Press::None) return;
    SetHot(t, Enabled(t, i) ? i : -1, HICF_MOUSE);
}

void OnMouseLeave(Toolbar& t) {
    t.leaveTracked = false;
    HideTip(t);
    if (t.press == Press::None) SetHot(t, -1, HICF_MOUSE);
}

void CancelPress(Toolbar& t) {
    if (t.press == Press::None) return;
    const int i = t.pressed;
    t.press = Press::None;
    t.pressed = -1;
    if (GetCapture() == t.hwnd) ReleaseCapture();
    InvalidateButton(t, i);
}

void OnButtonDown(Toolbar& t, POINT pt) {
    HideTip(t);
    CancelPress(t);
    const int i = HitTest(t, pt);
    if (!Enabled(t, i)) return;
    const Button& b = t.buttons[static_cast<std::size_t>(i)];
    const bool onArrow = ArrowPart(t, b) && pt.x >= b.rect.right - ArrowWidth();
    const bool dropDown =
        onArrow || (b.style & BTNS_WHOLEDROPDOWN) || ((b.style & BTNS_DROPDOWN) && !ArrowPart(t, b));
    if (dropDown) {
        t.press = Press::Arrow;
        t.pressed = i;
        t.pressInside = false;
        InvalidateButton(t, i);
        UpdateWindow(t.hwnd);
        NMTOOLBARW nm{};
        nm.iItem = b.command;
        nm.tbButton = Record(b);
        nm.rcButton = b.rect;
        const LRESULT answer = Notify(t, nm.hdr, TBN_DROPDOWN);
        if (t.dead) return;
        if (answer == TBDDRET_TREATPRESSED && t.press == Press::Arrow && t.pressed == i && Valid(t, i)) {
            t.press = Press::Button;
            t.pressInside = true;
            SetCapture(t.hwnd);
            InvalidateButton(t, i);
            return;
        }
        if (t.press == Press::Arrow) CancelPress(t);
        return;
    }
    t.press = Press::Button;
    t.pressed = i;
    t.pressInside = true;
    SetCapture(t.hwnd);
    InvalidateButton(t, i);
}

void OnButtonUp(Toolbar& t, POINT pt) {
    if (t.press != Press::Button) return;
    const int i = t.pressed;
    const bool inside = HitTest(t, pt) == i;
    CancelPress(t);
    if (!inside || !Enabled(t, i)) return;
    const Button& b = t.buttons[static_cast<std::size_t>(i)];
    if (b.style & BTNS_CHECK) {
        const bool group = (b.style & BTNS_CHECKGROUP) == BTNS_CHECKGROUP;
        SetChecked(t, i, group || !(b.state & TBSTATE_CHECKED));
    }
    const int command = t.buttons[static_cast<std::size_t>(i)].command;
    if (t.notify)
        SendMessageW(t.notify, WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), reinterpret_cast<LPARAM>(t.hwnd));
}

} // namespace platform::controls::toolbar
