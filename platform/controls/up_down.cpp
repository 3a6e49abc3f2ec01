// The up-down control "msctls_updown32": two arrow buttons that step a position within a
// range, shown in a buddy window's text (UDS_SETBUDDYINT).
//
// A step, and what the parent hears: UDN_DELTAPOS with the position and the proposed change
// (TRUE refuses the step); then, when the position moved, WM_VSCROLL (WM_HSCROLL with
// UDS_HORZ) with SB_THUMBPOSITION and the new position; releasing the arrow (or the key)
// sends SB_ENDSCROLL. The up (right) arrow moves towards the maximum: with the default
// range, 100 to 0, it counts down. Past an end the position stops there, or with UDS_WRAP
// goes to the other end.
//
// A held arrow repeats on the repeat timer: the first repeat after kFirstDelay, then every
// kRepeatDelay, the step growing as the accelerations say (by default 1, after 2 s 5,
// after 5 s 20). The time held is counted in timer ticks, not read from a clock, so the
// steps follow the ticks that arrive.
//
// Index: the record - position and buddy text - steps - buddy - painting - mouse - messages.
#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "platform/controls/control_window.h"

namespace platform::controls {

namespace {

constexpr UINT kFirstDelay = 500;  // ms before a held arrow repeats
constexpr UINT kRepeatDelay = 100; // ms between repeats
constexpr std::size_t kMaxAccels = 64;
constexpr UINT kKeyStep = WM_USER + 150; // the buddy's Up or Down key: wParam +1 or -1
constexpr UINT kKeyEnd = WM_USER + 151;  // the buddy's key came up
constexpr UINT_PTR kBuddySubclass = 0x5544;

enum class Part { None, Up, Down };

struct UpDown : ControlRecord {
    static constexpr WCHAR kProp[] = L"Quarnel.UpDown";
    int minimum = 100; // as UDM_SETRANGE names them: the up arrow moves towards the maximum
    int maximum = 0;
    int pos = 0;
    int base = 10;
    std::vector<UDACCEL> accels{{0, 1}, {2, 5}, {5, 20}};
    HWND buddy = nullptr;
    bool subclassed = false;
    Part pressed = Part::None;
    bool inside = false;
    int ticks = 0; // repeat-timer ticks since the press
};

DWORD UpDownStyle(const UpDown& u) {
    return static_cast<DWORD>(GetWindowLongW(u.hwnd, GWL_STYLE));
}

// ---- position and buddy text ----

std::wstring Format(const UpDown& u, int value) {
    if (u.base == 16) {
        wchar_t buffer[16];
        swprintf(buffer, 16, L"0x%X", static_cast<unsigned>(value));
        return buffer;
    }
    std::wstring digits =
        std::to_wstring(value < 0 ? -static_cast<long long>(value) : static_cast<long long>(value));
    if (!(UpDownStyle(u) & UDS_NOTHOUSANDS))
        for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
            digits.insert(static_cast<std::size_t>(at), 1, L',');
    return value < 0 ? L"-" + digits : digits;
}

// The number a buddy's text holds, in the control's base; false when it holds none.
bool Parse(const UpDown& u, const std::wstring& text, long long* value) {
    std::wstring s;
    for (wchar_t c : text)
        if (c != L' ' && c != L',') s += c;
    bool negative = false;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == L'-' || s[i] == L'+')) negative = s[i++] == L'-';
    if (u.base == 16 && s.size() >= i + 2 && s[i] == L'0' && (s[i + 1] == L'x' || s[i + 1] == L'X')) i += 2;
    if (i >= s.size() || s.size() - i > 12) return false;
    long long v = 0;
    for (; i < s.size(); ++i) {
        const wchar_t c = s[i];
        int d;
        if (c >= L'0' && c <= L'9')
            d = c - L'0';
        else if (u.base == 16 && c >= L'a' && c <= L'f')
            d = c - L'a' + 10;
        else if (u.base == 16 && c >= L'A' && c <= L'F')
            d = c - L'A' + 10;
        else
            return false;
        v = v * u.base + d;
    }
    *value = negative ? -v : v;
    return true;
}

int Low(const UpDown& u) {
    return std::min(u.minimum, u.maximum);
}

int High(const UpDown& u) {
    return std::max(u.minimum, u.maximum);
}

bool BuddyInt(const UpDown& u) {
    return u.buddy && IsWindow(u.buddy) && (UpDownStyle(u) & UDS_SETBUDDYINT);
}

void ShowInBuddy(UpDown& u) {
    if (BuddyInt(u)) SetWindowTextW(u.buddy, Format(u, u.pos).c_str());
}

// Takes the position from the buddy's text; false (the position kept) when it holds no
// number in the range.
bool ReadBuddy(UpDown& u) {
    if (!BuddyInt(u)) return true;
    long long v = 0;
    if (!Parse(u, WindowText(u.buddy), &v) || v < Low(u) || v > High(u)) return false;
    u.pos = static_cast<int>(v);
    return true;
}

int SetPos(UpDown& u, long long value) {
    const int old = u.pos;
    u.pos = static_cast<int>(std::clamp<long long>(value, Low(u), High(u)));
    ShowInBuddy(u);
    return old;
}

// ---- steps ----

int Increment(const UpDown& u) {
    // The held time the ticks stand for picks the step.
    const long long held =
        u.ticks == 0 ? 0 : kFirstDelay + static_cast<long long>(u.ticks - 1) * kRepeatDelay;
    UINT inc = u.accels.empty() ? 1 : u.accels.front().nInc;
    UINT reached = 0;
    for (const UDACCEL& a : u.accels)
        if (static_cast<long long>(a.nSec) * 1000 <= held && a.nSec >= reached) {
            reached = a.nSec;
            inc = a.nInc;
        }
    return static_cast<int>(std::min<UINT>(inc, 0x7FFFFFFF));
}

void SendScroll(UpDown& u, WORD code) {
    HWND parent = GetParent(u.hwnd);
    if (!parent) return;
    const UINT msg = (UpDownStyle(u) & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
    SendMessageW(parent, msg, MAKEWPARAM(code, static_cast<WORD>(u.pos)), reinterpret_cast<LPARAM>(u.hwnd));
}

// One step of the up (+1) or down (-1) arrow.
void Step(UpDown& u, int direction) {
    ReadBuddy(u);
    const long long delta =
        static_cast<long long>(direction) * Increment(u) * (u.maximum < u.minimum ? -1 : 1);
    NMUPDOWN nm{};
    nm.iPos = u.pos;
    nm.iDelta = static_cast<int>(std::clamp<long long>(delta, -0x7FFFFFFFLL, 0x7FFFFFFFLL));
    if (NotifyParent(u.hwnd, nm.hdr, UDN_DELTAPOS) != 0 || u.dead) return;
    long long next = static_cast<long long>(u.pos) + nm.iDelta;
    if (next > High(u))
        next = (UpDownStyle(u) & UDS_WRAP) ? Low(u) : High(u);
    else if (next < Low(u))
        next = (UpDownStyle(u) & UDS_WRAP) ? High(u) : Low(u);
    if (next == u.pos) return;
    SetPos(u, next);
    if (!u.dead) SendScroll(u, SB_THUMBPOSITION);
}

// ---- buddy ----

LRESULT CALLBACK BuddyProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR ref) {
    const HWND updown = reinterpret_cast<HWND>(ref);
    switch (msg) {
    case WM_GETDLGCODE:
        return DefSubclassProc(hwnd, msg, wParam, lParam) | DLGC_WANTARROWS;
    case WM_KEYDOWN:
        if ((wParam == VK_UP || wParam == VK_DOWN) && IsWindow(updown)) {
            SendMessageW(updown, kKeyStep, wParam == VK_UP ? 1 : static_cast<WPARAM>(-1), 0);
            return 0;
        }
        break;
    case WM_KEYUP:
        if ((wParam == VK_UP || wParam == VK_DOWN) && IsWindow(updown)) {
            SendMessageW(updown, kKeyEnd, 0, 0);
            return 0;
        }
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(hwnd, BuddyProc, id);
        break;
    default:
        break;
    }
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

void Unsubclass(UpDown& u) {
    if (u.subclassed && u.buddy && IsWindow(u.buddy))
        RemoveWindowSubclass(u.buddy, BuddyProc, kBuddySubclass);
    u.subclassed = false;
}

// Sits beside the buddy, which gives up the room (UDS_ALIGNRIGHT, UDS_ALIGNLEFT).
void Align(UpDown& u) {
    const DWORD style = UpDownStyle(u);
    if (!(style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) || !u.buddy) return;
    HWND parent = GetParent(u.hwnd);
    RECT b{}, mine{};
    GetWindowRect(u.buddy, &b);
    GetWindowRect(u.hwnd, &mine);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&b), 2);
    int width = mine.right - mine.left;
    if (width <= 0) width = GetSystemMetrics(SM_CXVSCROLL);
    width = std::min<int>(width, b.right - b.left);
    const int height = b.bottom - b.top;
    if (style & UDS_ALIGNRIGHT) {
        SetWindowPos(u.buddy, nullptr, b.left, b.top, b.right - b.left - width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(u.hwnd, nullptr, b.right - width, b.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        SetWindowPos(u.buddy, nullptr, b.left + width, b.top, b.right - b.left - width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(u.hwnd, nullptr, b.left, b.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

HWND SetBuddy(UpDown& u, HWND buddy) {
    const HWND old = u.buddy;
    Unsubclass(u);
    u.buddy = (buddy && IsWindow(buddy)) ? buddy : nullptr;
    if (!u.buddy) return old;
    if (UpDownStyle(u) & UDS_ARROWKEYS)
        u.subclassed = SetWindowSubclass(u.buddy, BuddyProc, kBuddySubclass,
                                         reinterpret_cast<DWORD_PTR>(u.hwnd)) != FALSE;
    Align(u);
    ShowInBuddy(u);
    return old;
}

// ---- painting ----

RECT PartRect(const UpDown& u, Part part) {
    RECT c{};
    GetClientRect(u.hwnd, &c);
    if (UpDownStyle(u) & UDS_HORZ) {
        const int mid = c.right / 2;
        return part == Part::Down ? RECT{0, 0, mid, c.bottom} : RECT{mid, 0, c.right, c.bottom};
    }
    const int mid = c.bottom / 2;
    return part == Part::Up ? RECT{0, 0, c.right, mid} : RECT{0, mid, c.right, c.bottom};
}

void Paint(UpDown& u, HDC dc, const RECT& area) {
    FillRect(dc, &area, SysBrush(COLOR_BTNFACE));
    const bool enabled = IsWindowEnabled(u.hwnd) != FALSE;
    const bool horizontal = (UpDownStyle(u) & UDS_HORZ) != 0;
    for (Part part : {Part::Up, Part::Down}) {
        const RECT r = PartRect(u, part);
        const bool down = u.pressed == part && u.inside;
        RECT inner = DrawRaisedEdge(dc, r, down);
        if (down) OffsetBy(inner, 1, 1);
        const Arrow arrow = part == Part::Up ? (horizontal ? Arrow::Right : Arrow::Up)
                                             : (horizontal ? Arrow::Left : Arrow::Down);
        // The glyph follows the longer side: a short arrow button still gets a 5-pixel arrow.
        const int side = std::max(inner.right - inner.left, inner.bottom - inner.top) + 1;
        const int cx = (inner.left + inner.right) / 2, cy = (inner.top + inner.bottom) / 2;
        DrawArrowGlyph(dc, RECT{cx - side / 2, cy - side / 2, cx - side / 2 + side, cy - side / 2 + side},
                       arrow, !enabled);
    }
}

// ---- mouse ----

Part HitPart(const UpDown& u, POINT pt) {
    for (Part part : {Part::Up, Part::Down})
        if (Contains(PartRect(u, part), pt)) return part;
    return Part::None;
}

void EndPress(UpDown& u) {
    if (u.pressed == Part::None) return;
    KillTimer(u.hwnd, kUpDownRepeatTimer);
    u.pressed = Part::None;
    u.inside = false;
    if (GetCapture() == u.hwnd) ReleaseCapture();
    InvalidateRect(u.hwnd, nullptr, FALSE);
    if (!u.dead) SendScroll(u, SB_ENDSCROLL);
}

void OnButtonDown(UpDown& u, POINT pt) {
    const Part part = HitPart(u, pt);
    if (part == Part::None || !IsWindowEnabled(u.hwnd)) return;
    if (u.buddy && IsWindow(u.buddy) && GetFocus() != u.buddy) SetFocus(u.buddy);
    if (u.dead) return;
    u.pressed = part;
    u.inside = true;
    u.ticks = 0;
    SetCapture(u.hwnd);
    InvalidateRect(u.hwnd, nullptr, FALSE);
    Step(u, part == Part::Up ? 1 : -1);
    if (!u.dead && u.pressed == part) SetTimer(u.hwnd, kUpDownRepeatTimer, kFirstDelay, nullptr);
}

void OnRepeat(UpDown& u) {
    if (u.pressed == Part::None) {
        KillTimer(u.hwnd, kUpDownRepeatTimer);
        return;
    }
    if (++u.ticks == 1) SetTimer(u.hwnd, kUpDownRepeatTimer, kRepeatDelay, nullptr);
    if (u.inside) Step(u, u.pressed == Part::Up ? 1 : -1);
}

// ---- messages ----

LRESULT UpDownDispatch(UpDown& u, UINT msg, WPARAM wParam, LPARAM lParam) {
    const HWND hwnd = u.hwnd;
    if (PaintMessage(hwnd, msg, wParam, [&](HDC dc, const RECT& area) { Paint(u, dc, area); }))
        return PaintAnswer(msg);
    switch (msg) {
    case UDM_SETRANGE:
        u.minimum = static_cast<short>(HIWORD(lParam));
        u.maximum = static_cast<short>(LOWORD(lParam));
        SetPos(u, u.pos);
        return 0;
    case UDM_GETRANGE:
        return MAKELONG(static_cast<WORD>(u.maximum), static_cast<WORD>(u.minimum));
    case UDM_SETRANGE32:
        u.minimum = static_cast<int>(wParam);
        u.maximum = static_cast<int>(lParam);
        SetPos(u, u.pos);
        return 0;
    case UDM_GETRANGE32:
        if (auto* low = reinterpret_cast<int*>(wParam)) *low = u.minimum;
        if (auto* high = reinterpret_cast<int*>(lParam)) *high = u.maximum;
        return 0;
    case UDM_SETPOS:
        return SetPos(u, static_cast<short>(LOWORD(lParam)));
    case UDM_SETPOS32:
        return SetPos(u, static_cast<int>(lParam));
    case UDM_GETPOS: {
        const bool ok = ReadBuddy(u);
        return MAKELONG(static_cast<WORD>(u.pos), ok ? 0 : 1);
    }
    case UDM_GETPOS32: {
        const bool ok = ReadBuddy(u);
        if (auto* error = reinterpret_cast<BOOL*>(lParam)) *error = ok ? FALSE : TRUE;
        return u.pos;
    }
    case UDM_SETBUDDY:
        return reinterpret_cast<LRESULT>(SetBuddy(u, reinterpret_cast<HWND>(wParam)));
    case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(u.buddy);
    case UDM_SETACCEL: {
        const auto* accels = reinterpret_cast<const UDACCEL*>(lParam);
        if (!accels || wParam == 0) return FALSE;
        u.accels.assign(accels, accels + std::min<std::size_t>(wParam, kMaxAccels));
        return TRUE;
    }
    case UDM_GETACCEL: {
        auto* out = reinterpret_cast<UDACCEL*>(lParam);
        if (out) std::copy_n(u.accels.begin(), std::min<std::size_t>(wParam, u.accels.size()), out);
        return static_cast<LRESULT>(u.accels.size());
    }
    case UDM_SETBASE: {
        if (wParam != 10 && wParam != 16) return 0;
        const int old = u.base;
        u.base = static_cast<int>(wParam);
        ShowInBuddy(u);
        return old;
    }
    case UDM_GETBASE:
        return u.base;
    case kKeyStep:
        if (IsWindowEnabled(hwnd)) Step(u, static_cast<int>(wParam) > 0 ? 1 : -1);
        return 0;
    case kKeyEnd:
        SendScroll(u, SB_ENDSCROLL);
        return 0;

    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnButtonDown(u, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_MOUSEMOVE:
        if (u.pressed != Part::None) {
            const bool inside = HitPart(u, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) == u.pressed;
            if (inside != u.inside) {
                u.inside = inside;
                InvalidateRect(hwnd, nullptr, FALSE);
            }
        }
        return 0;
    case WM_LBUTTONUP:
        EndPress(u);
        return 0;
    case WM_TIMER:
        if (wParam == kUpDownRepeatTimer) {
            OnRepeat(u);
            return 0;
        }
        break;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != hwnd) EndPress(u);
        return 0;
    case WM_CANCELMODE:
        EndPress(u);
        return 0;
    case WM_ENABLE:
    case WM_SIZE:
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_CREATE:
        if (UpDownStyle(u) & UDS_AUTOBUDDY) SetBuddy(u, GetWindow(hwnd, GW_HWNDPREV));
        break;
    case WM_DESTROY:
        KillTimer(hwnd, kUpDownRepeatTimer);
        Unsubclass(u);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

const bool registered = AddControlClass(UPDOWN_CLASSW, &RecordProc<UpDown, UpDownDispatch>, CS_DBLCLKS);

} // namespace

} // namespace platform::controls
