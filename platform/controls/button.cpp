// The "Button" window class: push buttons (default or not), check boxes (plain, automatic,
// three-state), radio buttons (plain and automatic, with their group), group boxes and
// owner-drawn buttons.
//
// A click is a press and a release inside the button, by the left mouse button (with the
// capture held in between) or by the space bar; it sends BN_CLICKED to the parent after an
// automatic button has taken its new check state, so the parent reads the new state.
//
// Index: state - drawing - click and check logic - window procedure - registration.
#include <algorithm>

#include "platform/controls/control_common.h"
#include "platform/controls/paint_message.h"

namespace platform::controls {

namespace {

constexpr LPCWSTR kStateProp = L"Quarnel.Button";

struct ButtonState {
    UINT check = BST_UNCHECKED; // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE
    bool pushed = false;        // drawn pressed (BST_PUSHED)
    bool focused = false;
    bool mouseDown = false; // a left press is being tracked with the capture
    bool spaceDown = false; // the space bar is held
    HFONT font = nullptr;
};

ButtonState* State(HWND hwnd) {
    return StateOf<ButtonState>(hwnd, kStateProp);
}

UINT TypeOf(HWND hwnd) {
    return static_cast<UINT>(GetWindowLongW(hwnd, GWL_STYLE)) & BS_TYPEMASK;
}

bool IsCheckType(UINT type) {
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}

bool IsRadioType(UINT type) {
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

bool IsPushType(UINT type) {
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_PUSHBOX || type == BS_USERBUTTON;
}

HFONT FontOf(const ButtonState& s) {
    return s.font ? s.font : DefaultControlFont();
}

// ---- drawing ----

UINT TextFormat(DWORD style, UINT type) {
    UINT format = 0;
    if (!(style & BS_MULTILINE))
        format |= DT_SINGLELINE;
    else
        format |= DT_WORDBREAK;
    const DWORD horz = style & BS_CENTER;
    if (horz == BS_CENTER)
        format |= DT_CENTER;
    else if (horz == BS_RIGHT)
        format |= DT_RIGHT;
    else if (horz == 0 && IsPushType(type))
        format |= DT_CENTER; // push buttons centre by default
    const DWORD vert = style & BS_VCENTER;
    if (vert == BS_TOP)
        format |= DT_TOP;
    else if (vert == BS_BOTTOM)
        format |= DT_BOTTOM;
    else
        format |= DT_VCENTER;
    return format;
}

// The text rectangle a format would fill: DrawTextW with DT_CALCRECT, placed inside `box`.
RECT PlacedText(HDC dc, const std::wstring& text, const RECT& box, UINT format) {
    RECT calc = box;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &calc,
              (format & ~(DT_VCENTER | DT_BOTTOM)) | DT_CALCRECT);
    const int w = calc.right - calc.left;
    const int h = calc.bottom - calc.top;
    RECT r;
    if (format & DT_CENTER)
        r.left = box.left + (box.right - box.left - w) / 2;
    else if (format & DT_RIGHT)
        r.left = box.right - w;
    else
        r.left = box.left;
    if (format & DT_VCENTER)
        r.top = box.top + (box.bottom - box.top - h) / 2;
    else if (format & DT_BOTTOM)
        r.top = box.bottom - h;
    else
        r.top = box.top;
    r.right = r.left + w;
    r.bottom = r.top + h;
    return r;
}

// In the background mode the DC has: the parent's choice for labels beside a glyph.
void DrawLabel(HDC dc, const std::wstring& text, RECT box, UINT format, bool enabled) {
    if (text.empty()) return;
    if (enabled)
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, format);
    else
        DrawDisabledText(dc, text, box, format);
}

void PaintPush(HWND hwnd, HDC dc, const ButtonState& s, DWORD style) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    // A push button asks, but is drawn in the system colours: its face, light and shadow
    // cannot all come from the one brush the parent answers (owner-drawn buttons use it).
    ControlColor(hwnd, dc, WM_CTLCOLORBTN, COLOR_BTNFACE, COLOR_BTNTEXT);
    HBRUSH face = SysBrush(COLOR_BTNFACE);
    const bool isDefault = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    RECT r = rc;
    if (isDefault) {
        FrameRect(dc, &r, SysBrush(COLOR_WINDOWFRAME));
        InflateBy(r, -1, -1);
    }
    FillRect(dc, &r, face);
    RECT inner = DrawRaisedEdge(dc, r, s.pushed);
    const std::wstring text = WindowText(hwnd);
    const UINT format = TextFormat(style, style & BS_TYPEMASK);
    RECT textBox = inner;
    InflateBy(textBox, -1, -1);
    if (s.pushed) OffsetBy(textBox, 1, 1);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    SetBkMode(dc, TRANSPARENT);
    DrawLabel(dc, text, textBox, format, IsWindowEnabled(hwnd) != FALSE);
    if (s.focused) {
        RECT focus = inner;
        InflateBy(focus, -1, -1);
        DrawFocus(dc, focus);
    }
}

void PaintCheckOrRadio(HWND hwnd, HDC dc, const ButtonState& s, DWORD style, UINT type) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    HBRUSH bk = ControlColor(hwnd, dc, WM_CTLCOLORSTATIC, COLOR_BTNFACE, COLOR_WINDOWTEXT);
    FillRect(dc, &rc, bk);
    const bool enabled = IsWindowEnabled(hwnd) != FALSE;
    const bool leftText = (style & BS_LEFTTEXT) != 0;
    const int glyph = IsRadioType(type) ? kCheckSize - 1 : kCheckSize;
    int gy;
    const DWORD vert = style & BS_VCENTER;
    if (vert == BS_TOP)
        gy = rc.top + 1;
    else if (vert == BS_BOTTOM)
        gy = rc.bottom - glyph - 1;
    else
        gy = rc.top + (rc.bottom - rc.top - glyph) / 2;
    const int gx = leftText ? rc.right - glyph : rc.left;
    if (IsRadioType(type))
        DrawRadioGlyph(dc, gx, gy, s.check == BST_CHECKED, s.pushed, !enabled);
    else
        DrawCheckBoxGlyph(dc, gx, gy, s.check, s.pushed, !enabled);

    RECT textBox = rc;
    if (leftText)
        textBox.right = gx - 4;
    else
        textBox.left = gx + glyph + 4;
    const std::wstring text = WindowText(hwnd);
    const UINT format = TextFormat(style, type);
    DrawLabel(dc, text, textBox, format, enabled);
    if (s.focused && !text.empty()) {
        RECT focus = PlacedText(dc, text, textBox, format);
        InflateBy(focus, 1, 1);
        focus.left = std::max(focus.left, rc.left);
        focus.right = std::min(focus.right, rc.right);
        focus.top = std::max(focus.top, rc.top);
        focus.bottom = std::min(focus.bottom, rc.bottom);
        DrawFocus(dc, focus);
    }
}

void PaintGroupBox(HWND hwnd, HDC dc, DWORD style) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    HBRUSH bk = ControlColor(hwnd, dc, WM_CTLCOLORSTATIC, COLOR_BTNFACE, COLOR_WINDOWTEXT);
    // Every window keeps its own pixels here, so the box paints its inside as well: nothing
    // of the parent shows through it.
    FillRect(dc, &rc, bk);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    const std::wstring text = WindowText(hwnd);
    // The frame runs through the middle of the caption line.
    RECT frame = rc;
    frame.top += tm.tmHeight / 2;
    DrawEtchedRect(dc, frame);
    if (text.empty()) return;
    RECT box{rc.left + 8, rc.top, rc.right - 8, rc.top + tm.tmHeight};
    UINT format = DT_SINGLELINE | DT_TOP;
    const DWORD horz = style & BS_CENTER;
    if (horz == BS_CENTER)
        format |= DT_CENTER;
    else if (horz == BS_RIGHT)
        format |= DT_RIGHT;
    RECT textRect = PlacedText(dc, text, box, format);
    textRect.left -= 2;
    textRect.right += 2;
    FillRect(dc, &textRect, bk); // the caption interrupts the frame line
    DrawLabel(dc, text, box, format, IsWindowEnabled(hwnd) != FALSE);
}

void PaintOwnerDraw(HWND hwnd, HDC dc, const ButtonState& s) {
    HWND parent = GetParent(hwnd);
    if (!parent) return;
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    dis.itemAction = ODA_DRAWENTIRE;
    if (s.pushed) dis.itemState |= ODS_SELECTED;
    if (s.focused) dis.itemState |= ODS_FOCUS;
    if (!IsWindowEnabled(hwnd)) dis.itemState |= ODS_DISABLED;
    dis.hwndItem = hwnd;
    dis.hDC = dc;
    GetClientRect(hwnd, &dis.rcItem);
    // The parent paints on a DC with the button's colours already chosen.
    ControlColor(hwnd, dc, WM_CTLCOLORBTN, COLOR_BTNFACE, COLOR_BTNTEXT);
    SendMessageW(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

void Paint(HWND hwnd, HDC dc, const ButtonState& s) {
    const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
    const UINT type = style & BS_TYPEMASK;
    const int saved = SaveDC(dc);
    SelectObject(dc, FontOf(s));
    if (type == BS_OWNERDRAW)
        PaintOwnerDraw(hwnd, dc, s);
    else if (type == BS_GROUPBOX)
        PaintGroupBox(hwnd, dc, style);
    else if (IsCheckType(type) || IsRadioType(type))
        PaintCheckOrRadio(hwnd, dc, s, style, type);
    else
        PaintPush(hwnd, dc, s, style);
    RestoreDC(dc, saved);
}

// Every window keeps its own pixels here, so a group box above the controls it frames would
// hide them: it goes below its siblings. Tab order and radio groups follow the order of the
// siblings, so a box that starts a group (WS_GROUP) keeps its place; one without it is no
// tab stop and its place decides nothing.
void KeepGroupBoxBelowSiblings(HWND hwnd) {
    if (GetWindowLongW(hwnd, GWL_STYLE) & WS_GROUP) return;
    if (GetWindow(hwnd, GW_HWNDLAST) == hwnd) return;
    SetWindowPos(hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Redraw(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, FALSE);
}

// ---- click and check logic ----

void SetPushed(HWND hwnd, ButtonState& s, bool pushed) {
    if (s.pushed == pushed) return;
    s.pushed = pushed;
    Redraw(hwnd);
}

// Unchecks the other automatic radio buttons of the button's group: the siblings from the
// nearest one at or before it that starts a group (WS_GROUP) up to the next group start.
void UncheckGroupSiblings(HWND hwnd) {
    HWND first = hwnd;
    while (!(GetWindowLongW(first, GWL_STYLE) & WS_GROUP)) {
        HWND prev = GetWindow(first, GW_HWNDPREV);
        if (!prev) break;
        first = prev;
    }
    for (HWND h = first; h; h = GetWindow(h, GW_HWNDNEXT)) {
        if (h != first && (GetWindowLongW(h, GWL_STYLE) & WS_GROUP)) break;
        if (h == hwnd) continue;
        const UINT type = static_cast<UINT>(GetWindowLongW(h, GWL_STYLE)) & BS_TYPEMASK;
        if (type != BS_AUTORADIOBUTTON) continue;
        if (!State(h)) continue; // not one of ours
        SendMessageW(h, BM_SETCHECK, BST_UNCHECKED, 0);
    }
}

// What a completed click does before it is announced.
void Click(HWND hwnd) {
    ButtonState* s = State(hwnd);
    if (!s) return;
    switch (TypeOf(hwnd)) {
    case BS_AUTOCHECKBOX:
        SendMessageW(hwnd, BM_SETCHECK, s->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
        break;
    case BS_AUTO3STATE:
        SendMessageW(hwnd, BM_SETCHECK, (s->check + 1) % 3, 0);
        break;
    case BS_AUTORADIOBUTTON:
        SendMessageW(hwnd, BM_SETCHECK, BST_CHECKED, 0);
        UncheckGroupSiblings(hwnd);
        break;
    default:
        break;
    }
    NotifyParent(hwnd, BN_CLICKED);
}

bool WantsDoubleClickNotice(HWND hwnd) {
    const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
    const UINT type = style & BS_TYPEMASK;
    return (style & BS_NOTIFY) || type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON ||
           type == BS_OWNERDRAW || type == BS_USERBUTTON;
}

bool PointInClient(HWND hwnd, LPARAM lParam) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    return Contains(rc, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
}

LRESULT GetDlgCode(HWND hwnd) {
    switch (TypeOf(hwnd)) {
    case BS_DEFPUSHBUTTON:
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON:
    case BS_PUSHBOX:
    case BS_USERBUTTON:
    case BS_OWNERDRAW:
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
        return DLGC_STATIC;
    default:
        return DLGC_BUTTON;
    }
}

// ---- window procedure ----

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    ButtonState* s = State(hwnd);
    if (!s && msg != WM_NCCREATE) return DefWindowProcW(hwnd, msg, wParam, lParam);
    switch (msg) {
    case WM_NCCREATE:
        if (!AttachState(hwnd, kStateProp, std::make_unique<ButtonState>())) return FALSE;
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_NCDESTROY:
        ReleaseState<ButtonState>(hwnd, kStateProp);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_NCHITTEST:
        // A group box is only a frame: clicks go to what lies under it.
        if (TypeOf(hwnd) == BS_GROUPBOX) return HTTRANSPARENT;
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_ERASEBKGND:
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintMessage(hwnd, msg, wParam, [&](HDC dc, const RECT&) { Paint(hwnd, dc, *s); });
        if (msg == WM_PAINT && !wParam && TypeOf(hwnd) == BS_GROUPBOX) KeepGroupBoxBelowSiblings(hwnd);
        return PaintAnswer(msg);
    case WM_SETTEXT: {
        const LRESULT r = DefWindowProcW(hwnd, msg, wParam, lParam);
        Redraw(hwnd);
        return r;
    }
    case WM_SETFONT:
        s->font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam)) Redraw(hwnd);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s->font);
    case WM_ENABLE:
        Redraw(hwnd);
        return 0;
    case WM_GETDLGCODE:
        return GetDlgCode(hwnd);
    case WM_SETFOCUS:
        s->focused = true;
        Redraw(hwnd);
        if (GetWindowLongW(hwnd, GWL_STYLE) & BS_NOTIFY) NotifyParent(hwnd, BN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        s->focused = false;
        s->spaceDown = false;
        if (s->mouseDown && GetCapture() == hwnd) ReleaseCapture();
        s->mouseDown = false;
        SetPushed(hwnd, *s, false);
        Redraw(hwnd);
        if (GetWindowLongW(hwnd, GWL_STYLE) & BS_NOTIFY) NotifyParent(hwnd, BN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (WantsDoubleClickNotice(hwnd)) {
            NotifyParent(hwnd, BN_DOUBLECLICKED);
            return 0;
        }
        [[fallthrough]]; // a double click on anything else is a second press
    case WM_LBUTTONDOWN:
        if (TypeOf(hwnd) == BS_GROUPBOX) return 0;
        SetFocus(hwnd);
        s = State(hwnd); // the focus change ran our procedure
        if (!s) return 0;
        SetCapture(hwnd);
        s->mouseDown = true;
        SetPushed(hwnd, *s, true);
        return 0;
    case WM_MOUSEMOVE:
        if (s->mouseDown && GetCapture() == hwnd) SetPushed(hwnd, *s, PointInClient(hwnd, lParam));
        return 0;
    case WM_LBUTTONUP: {
        if (!s->mouseDown) return 0;
        const bool inside = PointInClient(hwnd, lParam);
        s->mouseDown = false;
        SetPushed(hwnd, *s, false);
        if (GetCapture() == hwnd) ReleaseCapture();
        if (inside) Click(hwnd);
        return 0;
    }
    case WM_CAPTURECHANGED:
        if (s->mouseDown && reinterpret_cast<HWND>(lParam) != hwnd) {
            s->mouseDown = false;
            SetPushed(hwnd, *s, false);
        }
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && TypeOf(hwnd) != BS_GROUPBOX) {
            if (!s->spaceDown) {
                s->spaceDown = true;
                SetPushed(hwnd, *s, true);
            }
            return 0;
        }
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_KEYUP:
        if (wParam == VK_SPACE && s->spaceDown) {
            s->spaceDown = false;
            SetPushed(hwnd, *s, false);
            Click(hwnd);
            return 0;
        }
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_SYSKEYUP:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case BM_GETCHECK: {
        const UINT type = TypeOf(hwnd);
        return (IsCheckType(type) || IsRadioType(type)) ? s->check : BST_UNCHECKED;
    }
    case BM_SETCHECK: {
        const UINT type = TypeOf(hwnd);
        if (!IsCheckType(type) && !IsRadioType(type)) return 0;
        UINT check = static_cast<UINT>(wParam);
        if (check == BST_INDETERMINATE && type != BS_3STATE && type != BS_AUTO3STATE) check = BST_CHECKED;
        if (check > BST_INDETERMINATE) check = BST_CHECKED;
        if (s->check != check) {
            s->check = check;
            Redraw(hwnd);
        }
        return 0;
    }
    case BM_GETSTATE: {
        const UINT type = TypeOf(hwnd);
        UINT state = (IsCheckType(type) || IsRadioType(type)) ? s->check : 0;
        if (s->pushed) state |= BST_PUSHED;
        if (s->focused) state |= BST_FOCUS;
        return state;
    }
    case BM_SETSTATE:
        SetPushed(hwnd, *s, wParam != 0);
        return 0;
    case BM_SETSTYLE: {
        const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
        const DWORD next =
            (style & ~static_cast<DWORD>(BS_TYPEMASK)) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
        if (next != style) SetWindowLongW(hwnd, GWL_STYLE, static_cast<LONG>(next));
        if (LOWORD(lParam)) Redraw(hwnd);
        return 0;
    }
    case BM_CLICK:
        // A press and a release at the button's corner, as the mouse would make them; a
        // disabled button takes no clicks.
        if (!IsWindowEnabled(hwnd)) return 0;
        SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        if (IsWindow(hwnd)) SendMessageW(hwnd, WM_LBUTTONUP, 0, 0);
        return 0;
    case WM_STYLECHANGED:
        Redraw(hwnd);
        return 0;
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

const bool registered = AddControlClass(WC_BUTTONW, ButtonProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);

} // namespace

} // namespace platform::controls
