// The "Static" window class: text (left, centred, right, single-line centred vertically with
// SS_CENTERIMAGE), filled and framed rectangles, etched lines and frames, owner-drawn
// statics. Without SS_NOTIFY a static is transparent to the mouse, as on Windows, so clicks
// on a label reach the window beneath it.
#include "platform/controls/control_common.h"
#include "platform/controls/paint_message.h"

namespace platform::controls {

namespace {

constexpr LPCWSTR kStateProp = L"Quarnel.Static";

struct StaticState {
    HFONT font = nullptr;
};

StaticState* State(HWND hwnd) {
    return StateOf<StaticState>(hwnd, kStateProp);
}

UINT TextFormat(DWORD style) {
    UINT format = 0;
    switch (style & SS_TYPEMASK) {
    case SS_CENTER:
        format = DT_CENTER | DT_WORDBREAK;
        break;
    case SS_RIGHT:
        format = DT_RIGHT | DT_WORDBREAK;
        break;
    case SS_SIMPLE:
        format = DT_SINGLELINE;
        break;
    case SS_LEFTNOWORDWRAP:
        format = 0;
        break;
    default:
        format = DT_WORDBREAK;
        break;
    }
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    if (style & SS_CENTERIMAGE) format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    if ((style & SS_ELLIPSISMASK) == SS_ENDELLIPSIS) format |= DT_END_ELLIPSIS;
    return format;
}

void PaintText(HWND hwnd, HDC dc, DWORD style, const RECT& rc) {
    HBRUSH bk = ControlColor(hwnd, dc, WM_CTLCOLORSTATIC, COLOR_BTNFACE, COLOR_WINDOWTEXT);
    FillRect(dc, &rc, bk);
    const std::wstring text = WindowText(hwnd);
    if (text.empty()) return;
    RECT box = rc;
    const UINT format = TextFormat(style);
    // The text goes on in the colours and background mode the parent chose (opaque by default,
    // in the background colour it set).
    if (IsWindowEnabled(hwnd)) {
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, format);
    } else {
        DrawDisabledText(dc, text, box, format);
    }
}

void PaintOwnerDraw(HWND hwnd, HDC dc, const RECT& rc) {
    HWND parent = GetParent(hwnd);
    if (!parent) return;
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_STATIC;
    dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    dis.itemAction = ODA_DRAWENTIRE;
    if (!IsWindowEnabled(hwnd)) dis.itemState |= ODS_DISABLED;
    dis.hwndItem = hwnd;
    dis.hDC = dc;
    dis.rcItem = rc;
    ControlColor(hwnd, dc, WM_CTLCOLORSTATIC, COLOR_BTNFACE, COLOR_WINDOWTEXT);
    SendMessageW(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

void Paint(HWND hwnd, HDC dc, const StaticState& s) {
    const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
    RECT rc;
    GetClientRect(hwnd, &rc);
    const int saved = SaveDC(dc);
    SelectObject(dc, s.font ? s.font : DefaultControlFont());
    const DWORD type = style & SS_TYPEMASK;
    // Every window keeps its own pixels here: frames and lines paint what lies around them.
    if ((type >= SS_BLACKFRAME && type <= SS_WHITEFRAME) || (type >= SS_ETCHEDHORZ && type <= SS_ETCHEDFRAME))
        FillRect(dc, &rc, ControlColor(hwnd, dc, WM_CTLCOLORSTATIC, COLOR_BTNFACE, COLOR_WINDOWTEXT));
    switch (type) {
    case SS_BLACKRECT:
        FillRect(dc, &rc, SysBrush(COLOR_3DDKSHADOW));
        break;
    case SS_GRAYRECT:
        FillRect(dc, &rc, SysBrush(COLOR_BTNSHADOW));
        break;
    case SS_WHITERECT:
        FillRect(dc, &rc, SysBrush(COLOR_BTNHIGHLIGHT));
        break;
    case SS_BLACKFRAME:
        FrameRect(dc, &rc, SysBrush(COLOR_3DDKSHADOW));
        break;
    case SS_GRAYFRAME:
        FrameRect(dc, &rc, SysBrush(COLOR_BTNSHADOW));
        break;
    case SS_WHITEFRAME:
        FrameRect(dc, &rc, SysBrush(COLOR_BTNHIGHLIGHT));
        break;
    case SS_ETCHEDHORZ:
        DrawEtchedHorz(dc, rc.left, rc.right, rc.top);
        break;
    case SS_ETCHEDVERT:
        DrawEtchedVert(dc, rc.left, rc.top, rc.bottom);
        break;
    case SS_ETCHEDFRAME:
        DrawEtchedRect(dc, rc);
        break;
    case SS_OWNERDRAW:
        PaintOwnerDraw(hwnd, dc, rc);
        break;
    case SS_LEFT:
    case SS_CENTER:
    case SS_RIGHT:
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP:
        PaintText(hwnd, dc, style, rc);
        break;
    default:
        break; // images are not offered
    }
    RestoreDC(dc, saved);
}

LRESULT CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    StaticState* s = State(hwnd);
    if (!s && msg != WM_NCCREATE) return DefWindowProcW(hwnd, msg, wParam, lParam);
    switch (msg) {
    case WM_NCCREATE:
        if (!AttachState(hwnd, kStateProp, std::make_unique<StaticState>())) return FALSE;
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_NCDESTROY:
        ReleaseState<StaticState>(hwnd, kStateProp);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_NCHITTEST:
        if (!(GetWindowLongW(hwnd, GWL_STYLE) & SS_NOTIFY)) return HTTRANSPARENT;
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_ERASEBKGND:
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintMessage(hwnd, msg, wParam, [&](HDC dc, const RECT&) { Paint(hwnd, dc, *s); });
        return PaintAnswer(msg);
    case WM_SETTEXT: {
        const LRESULT r = DefWindowProcW(hwnd, msg, wParam, lParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return r;
    }
    case WM_SETFONT:
        s->font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s->font);
    case WM_ENABLE:
    case WM_STYLECHANGED:
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_LBUTTONDOWN:
        if (GetWindowLongW(hwnd, GWL_STYLE) & SS_NOTIFY) NotifyParent(hwnd, STN_CLICKED);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (GetWindowLongW(hwnd, GWL_STYLE) & SS_NOTIFY) NotifyParent(hwnd, STN_DBLCLK);
        return 0;
    case WM_SIZE:
        // Wrapped and centred text moves with the size.
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

const bool registered = AddControlClass(WC_STATICW, StaticProc, CS_DBLCLKS);

} // namespace

} // namespace platform::controls
