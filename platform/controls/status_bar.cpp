// The status bar ("msctls_statusbar32"): a row of parts with texts along the bottom (or, with
// CCS_TOP, the top) of its parent, and an optional size grip. Every WM_SIZE it receives
// (the parent forwards its own) docks it again across the parent's client area at the
// height its font needs. Part texts may hold tabs: what follows the first tab is centred,
// what follows the second is right-aligned. The grip is drawn only: dragging it does not
// size the window. Owner-drawn parts (SBT_OWNERDRAW) are not offered and stay empty.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/controls/control_common.h"
#include "platform/controls/paint_message.h"

namespace platform::controls {

namespace {

constexpr WCHAR kProp[] = L"Quarnel.StatusBar";
constexpr int kMaxParts = 256;
constexpr int kTopBorder = 2; // above the parts
constexpr int kSpacing = 2;   // between two parts
constexpr int kTextIndent = 3;

struct Part {
    std::wstring text;
    UINT type = 0; // SBT_* drawing type
};

struct StatusBar {
    HWND hwnd = nullptr;
    DWORD style = 0;
    std::vector<int> rights{-1};
    std::vector<Part> parts{1};
    Part simplePart;
    bool simple = false;
    HFONT font = nullptr;
    bool placing = false;
};

StatusBar* Get(HWND hwnd) {
    return StateOf<StatusBar>(hwnd, kProp);
}

HFONT FontOf(const StatusBar& s) {
    return s.font ? s.font : DefaultControlFont();
}

int BarHeight(const StatusBar& s) {
    return std::max(1, FontLineHeight(FontOf(s))) + 8;
}

// Docks the bar in its parent.
void Place(HWND hwnd) {
    StatusBar* s = Get(hwnd);
    if (!s || s->placing || (s->style & CCS_NORESIZE)) return;
    HWND parent = GetParent(hwnd);
    if (!parent) return;
    RECT pc{};
    GetClientRect(parent, &pc);
    RECT mine{};
    GetWindowRect(hwnd, &mine);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&mine), 2);
    const int height = BarHeight(*s);
    int x = 0, y = pc.bottom - height, width = pc.right;
    const DWORD align = s->style & CCS_BOTTOM;
    if (align == CCS_TOP)
        y = 0;
    else if (align == CCS_NOMOVEY)
        y = mine.top;
    if (s->style & CCS_NOPARENTALIGN) {
        x = mine.left;
        y = mine.top;
        width = mine.right - mine.left;
    }
    if (mine.left == x && mine.top == y && mine.right - mine.left == width &&
        mine.bottom - mine.top == height)
        return;
    s->placing = true;
    SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    if ((s = Get(hwnd)) != nullptr) s->placing = false;
}

RECT PartRect(const StatusBar& s, int i) {
    RECT client{};
    GetClientRect(s.hwnd, &client);
    if (s.simple) return RECT{0, kTopBorder, client.right, client.bottom};
    const auto at = [&](int k) {
        return s.rights[static_cast<std::size_t>(k)] < 0 ? client.right
                                                         : s.rights[static_cast<std::size_t>(k)];
    };
    const int left = i == 0 ? 0 : at(i - 1) + kSpacing;
    const int right = std::max(left, at(i));
    return RECT{left, kTopBorder, right, client.bottom};
}

Part* PartAt(StatusBar& s, int i) {
    if (i == SB_SIMPLEID) return &s.simplePart;
    if (i < 0 || i >= static_cast<int>(s.parts.size())) return nullptr;
    return &s.parts[static_cast<std::size_t>(i)];
}

// ---- painting ----

void StatusBarPaintText(HDC dc, const Part& part, RECT r) {
    r.left += kTextIndent;
    r.right -= kTextIndent;
    const UINT base = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (part.type & SBT_NOTABPARSING) {
        DrawTextW(dc, part.text.c_str(), static_cast<int>(part.text.size()), &r, base | DT_LEFT);
        return;
    }
    static constexpr UINT kAlign[] = {DT_LEFT, DT_CENTER, DT_RIGHT};
    std::size_t start = 0;
    for (int column = 0; column < 3 && start <= part.text.size(); ++column) {
        std::size_t end = column < 2 ? part.text.find(L'\t', start) : std::wstring::npos;
        if (end == std::wstring::npos) end = part.text.size();
        const std::wstring piece = part.text.substr(start, end - start);
        if (!piece.empty())
            DrawTextW(dc, piece.c_str(), static_cast<int>(piece.size()), &r, base | kAlign[column]);
        start = end + 1;
    }
}

int GripSize(const RECT& client) {
    return std::min(static_cast<int>(client.bottom - kTopBorder), GetSystemMetrics(SM_CXVSCROLL));
}

void PaintGrip(HDC dc, const RECT& client) {
    const int size = GripSize(client);
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), dark = GetSysColor(COLOR_BTNSHADOW);
    // Three ridges, each a highlight diagonal followed by two shadow diagonals.
    for (int ridge = 0; ridge < 3; ++ridge) {
        for (int k = 0; k < 3; ++k) {
            const int off = ridge * 4 + k + 1;
            if (off > size) break;
            for (int i = 0; i < off; ++i)
                SetPixel(dc, client.right - off + i, client.bottom - 1 - i, k == 0 ? light : dark);
        }
    }
}

void StatusBarPaint(HWND hwnd, HDC dc) {
    StatusBar* s = Get(hwnd);
    RECT client{};
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, SysBrush(COLOR_BTNFACE));
    HGDIOBJ oldFont = SelectObject(dc, FontOf(*s));
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    const int count = s->simple ? 1 : static_cast<int>(s->parts.size());
    // No grip on a maximized window: there is nothing to size.
    const bool grip = (s->style & SBARS_SIZEGRIP) && !IsZoomed(GetAncestor(hwnd, GA_ROOT));
    for (int i = 0; i < count; ++i) {
        const Part& part = s->simple ? s->simplePart : s->parts[static_cast<std::size_t>(i)];
        const RECT r = PartRect(*s, i);
        if (!(part.type & SBT_NOBORDERS)) {
            if (part.type & SBT_POPOUT)
                Draw3dRect(dc, r, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
            else
                Draw3dRect(dc, r, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
        }
        RECT text = r;
        InflateBy(text, -1, -1);
        if (grip && text.right > client.right - GripSize(client))
            text.right = client.right - GripSize(client);
        StatusBarPaintText(dc, part, text);
    }
    if (grip) PaintGrip(dc, client);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
}

LRESULT CopyOut(const Part& part, WPARAM capacity, LPARAM buffer) {
    auto* out = reinterpret_cast<LPWSTR>(buffer);
    if (!out || capacity == 0) return 0;
    const std::size_t n = std::min<std::size_t>(part.text.size(), capacity - 1);
    std::copy_n(part.text.begin(), n, out);
    out[n] = L'\0';
    return static_cast<LRESULT>(n);
}

LRESULT CALLBACK StatusBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CREATE) {
        auto state = std::make_unique<StatusBar>();
        state->hwnd = hwnd;
        state->style = static_cast<DWORD>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->style);
        if (!AttachState(hwnd, kProp, std::move(state))) return -1;
        const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        if (cs->lpszName) Get(hwnd)->parts[0].text = cs->lpszName;
        Place(hwnd);
        return 0;
    }
    StatusBar* s = Get(hwnd);
    if (!s) return DefWindowProcW(hwnd, msg, wParam, lParam);
    switch (msg) {
    case SB_SETPARTS: {
        const int n = static_cast<int>(wParam);
        const auto* rights = reinterpret_cast<const int*>(lParam);
        if (n <= 0 || n > kMaxParts || !rights) return FALSE;
        s->rights.assign(rights, rights + n);
        s->parts.resize(static_cast<std::size_t>(n));
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    }
    case SB_GETPARTS: {
        auto* out = reinterpret_cast<int*>(lParam);
        const std::size_t n = std::min<std::size_t>(wParam, s->rights.size());
        if (out) std::copy_n(s->rights.begin(), n, out);
        return static_cast<LRESULT>(s->rights.size());
    }
    case SB_GETBORDERS: {
        if (auto* out = reinterpret_cast<int*>(lParam)) {
            out[0] = 0;
            out[1] = kTopBorder;
            out[2] = kSpacing;
        }
        return TRUE;
    }
    case SB_SETTEXTW: {
        Part* part = PartAt(*s, LOBYTE(wParam));
        if (!part) return FALSE;
        part->type = static_cast<UINT>(wParam & 0xFF00);
        // An owner-drawn part's lParam is the owner's value, not a text; such a part shows
        // nothing here.
        const auto* text = (part->type & SBT_OWNERDRAW) ? nullptr : reinterpret_cast<LPCWSTR>(lParam);
        part->text = text ? text : L"";
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    }
    case SB_GETTEXTW:
    case SB_GETTEXTLENGTHW: {
        const Part* part = PartAt(*s, LOBYTE(wParam));
        if (!part) return 0;
        if (msg == SB_GETTEXTW && lParam) {
            // The caller's buffer holds the whole text (ask SB_GETTEXTLENGTHW first).
            auto* out = reinterpret_cast<LPWSTR>(lParam);
            std::copy(part->text.begin(), part->text.end(), out);
            out[part->text.size()] = L'\0';
        }
        return MAKELRESULT(static_cast<WORD>(part->text.size()), static_cast<WORD>(part->type));
    }
    case SB_SIMPLE:
        s->simple = wParam != 0;
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case SB_ISSIMPLE:
        return s->simple ? TRUE : FALSE;
    case SB_GETRECT: {
        const int i = static_cast<int>(wParam);
        auto* out = reinterpret_cast<RECT*>(lParam);
        if (!out || i < 0 || i >= (s->simple ? 1 : static_cast<int>(s->parts.size()))) return FALSE;
        *out = PartRect(*s, i);
        return TRUE;
    }

    case WM_SETTEXT: {
        const auto* text = reinterpret_cast<LPCWSTR>(lParam);
        s->parts[0].text = text ? text : L"";
        s->parts[0].type = 0;
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    }
    case WM_GETTEXT:
        return CopyOut(s->parts[0], wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(s->parts[0].text.size());
    case WM_SETFONT:
        s->font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s->font);
    case WM_SIZE:
        if (!s->placing) Place(hwnd);
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_ERASEBKGND:
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintMessage(hwnd, msg, wParam, [&](HDC dc, const RECT&) { StatusBarPaint(hwnd, dc); });
        return PaintAnswer(msg);
    case WM_NCDESTROY:
        ReleaseState<StatusBar>(hwnd, kProp);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

const bool status_bar_registered = AddControlClass(STATUSCLASSNAMEW, StatusBarProc, CS_DBLCLKS);

} // namespace

} // namespace platform::controls
