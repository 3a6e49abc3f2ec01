// Shared pieces of the standard controls: class registration, the classic 3D look, the
// default font and the notification senders.
#include "platform/controls/control_common.h"

#include <algorithm>
#include <array>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace platform::controls {

namespace {

// Collects window-class registrations until the library loads, and supplies the controls with
// drawing and parent notifications. Namespace-scope initialisers feed one shared registry, which
// is drained once; a registration that comes later runs at once. Drawing rests on one-pixel
// FillRect lines: Draw3dRect combines them into edges, the edge functions return the rectangle
// left inside, and the check box fills that. Colours come from GetSysColor or the brush cache
// behind SysBrush. The senders use SendMessageW, so the parent's code runs before they return.
struct Registry {
    std::mutex lock;
    std::vector<std::function<void()>> pending;
    // Set under the lock in the same step that empties `pending`, so nothing can be queued after
    // the drain and be lost.
    bool done = false;
};

// The function-local static is built on first use, so initialisers of other files may call in
// before this file's own have run.
Registry& Reg() {
    static Registry* r = new Registry; // lives as long as the classes it registered
    return *r;
}

// Runs `registration` now when the classes are registered already, else with them.
bool AddRegistration(std::function<void()> registration) {
    Registry& r = Reg();
    {
        std::lock_guard guard(r.lock);
        if (!r.done) {
            r.pending.push_back(std::move(registration));
            return true;
        }
    }
    // Runs after the guard is gone: the mutex is not recursive, and a registration may itself add
    // another class.
    registration();
    return true;
}

// The library's own initialisation: the classes exist before any code can create a window.
const bool registeredAtLoad = (RegisterStandardControls(), true);

// x1 is exclusive, as FillRect leaves out the right and bottom edges: x0 = 2, x1 = 5 paints pixels
// 2, 3 and 4.
void HLine(HDC dc, int x0, int x1, int y, COLORREF c) {
    RECT r{x0, y, x1, y + 1};
    HBRUSH b = CreateSolidBrush(c);
    FillRect(dc, &r, b);
    DeleteObject(b);
}

void VLine(HDC dc, int x, int y0, int y1, COLORREF c) {
    RECT r{x, y0, x + 1, y1};
    HBRUSH b = CreateSolidBrush(c);
    FillRect(dc, &r, b);
    DeleteObject(b);
}

} // namespace

void RegisterStandardControls() {
    Registry& r = Reg();
    std::vector<std::function<void()>> run;
    {
        std::lock_guard guard(r.lock);
        if (r.done) return;
        // The flag is set and the list taken before any registration runs, so a nested call
        // returns at the check above instead of starting a second round.
        r.done = true;
        run.swap(r.pending);
    }
    for (auto& fn : run)
        fn();
}

// True means the registration was queued or run. The lambda keeps the `name` and `cursor`
// pointers, not copies, and may use them much later.
bool AddControlClass(LPCWSTR name, WNDPROC proc, UINT style, LPCWSTR cursor) {
    if (!name || !proc) return false;
    return AddRegistration([name, proc, style, cursor] {
        WNDCLASSW wc{};
        wc.style = style | CS_GLOBALCLASS;
        wc.lpfnWndProc = proc;
        wc.hCursor = LoadCursorW(nullptr, cursor);
        wc.lpszClassName = name;
        RegisterClassW(&wc);
    });
}

bool AddControlClass(void (*registerClass)()) {
    if (!registerClass) return false;
    return AddRegistration(registerClass);
}

// Brushes are made on first request and shared by all callers; an index outside the table gives
// null. If creation fails the slot stays null, so the next call tries again.
HBRUSH SysBrush(int colorIndex) {
    static std::array<HBRUSH, 31> brushes{};
    static std::mutex lock;
    if (colorIndex < 0 || colorIndex >= static_cast<int>(brushes.size())) return nullptr;
    std::lock_guard guard(lock);
    HBRUSH& b = brushes[static_cast<std::size_t>(colorIndex)];
    if (!b) b = CreateSolidBrush(GetSysColor(colorIndex));
    return b;
}

// The top/left lines stop one pixel short, so the top-right and bottom-left corners take
// `bottomRight`. For {0,0,10,10} the top line covers x 0 to 8, and column 9 and row 9 belong to
// the other colour. An empty rectangle draws nothing.
void Draw3dRect(HDC dc, const RECT& r, COLORREF topLeft, COLORREF bottomRight) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    HLine(dc, r.left, r.right - 1, r.top, topLeft);
    VLine(dc, r.left, r.top, r.bottom - 1, topLeft);
    HLine(dc, r.left, r.right, r.bottom - 1, bottomRight);
    VLine(dc, r.right - 1, r.top, r.bottom - 1, bottomRight);
}

// Both states use up two pixels a side, so the content area is the same pressed or not:
// {0,0,20,20} answers {2,2,18,18}.
RECT DrawRaisedEdge(HDC dc, const RECT& r, bool pressed) {
    RECT in = r;
    if (pressed) {
        Draw3dRect(dc, in, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DDKSHADOW));
        InflateBy(in, -1, -1);
        Draw3dRect(dc, in, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
    } else {
        Draw3dRect(dc, in, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_3DDKSHADOW));
        InflateBy(in, -1, -1);
        Draw3dRect(dc, in, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_BTNSHADOW));
    }
    InflateBy(in, -1, -1);
    return in;
}

RECT DrawSunkenEdge(HDC dc, const RECT& r) {
    RECT in = r;
    Draw3dRect(dc, in, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    InflateBy(in, -1, -1);
    Draw3dRect(dc, in, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
    InflateBy(in, -1, -1);
    return in;
}

void DrawEtchedRect(HDC dc, const RECT& r) {
    RECT outer{r.left, r.top, r.right - 1, r.bottom - 1};
    RECT inner{r.left + 1, r.top + 1, r.right, r.bottom};
    // Highlight goes first because the two frames cross, for instance at (1,8) and (8,1) in a
    // 10x10 rectangle; the shadow drawn after it stays unbroken there.
    Draw3dRect(dc, inner, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNHIGHLIGHT));
    Draw3dRect(dc, outer, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
}

void DrawEtchedHorz(HDC dc, int left, int right, int y) {
    HLine(dc, left, right, y, GetSysColor(COLOR_BTNSHADOW));
    HLine(dc, left, right, y + 1, GetSysColor(COLOR_BTNHIGHLIGHT));
}

void DrawEtchedVert(HDC dc, int x, int top, int bottom) {
    VLine(dc, x, top, bottom, GetSysColor(COLOR_BTNSHADOW));
    VLine(dc, x + 1, top, bottom, GetSysColor(COLOR_BTNHIGHLIGHT));
}

void DrawFocus(HDC dc, const RECT& r) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    // Fixed black and white keep the dotted pattern independent of whatever colours the caller
    // left in the DC, which are put back afterwards.
    const COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
    const COLORREF oldBk = SetBkColor(dc, RGB(255, 255, 255));
    DrawFocusRect(dc, &r);
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBk);
}

void DrawCheckBoxGlyph(HDC dc, int x, int y, UINT state, bool pushed, bool disabled) {
    const RECT box{x, y, x + kCheckSize, y + kCheckSize};
    RECT field = DrawSunkenEdge(dc, box);
    // An indeterminate box gets the grey field even when enabled; its tick is still drawn, in
    // shadow colour. Pushing alone greys only the field.
    const bool grey = pushed || disabled || state == BST_INDETERMINATE;
    FillRect(dc, &field, SysBrush(grey ? COLOR_BTNFACE : COLOR_WINDOW));
    if (state == BST_UNCHECKED) return;
    // The tick: a 7-pixel wide, 3-pixel thick check mark.
    const COLORREF mark = (disabled || state == BST_INDETERMINATE) ? GetSysColor(COLOR_BTNSHADOW)
                                                                   : GetSysColor(COLOR_WINDOWTEXT);
    // The edge leaves a 9x9 field of the 13x13 box. The tick spans 7x7, as the lowest column
    // starts at row 4 and is 3 high, so a one-pixel margin remains all round.
    const int ox = field.left + 1;
    const int oy = field.top + 1;
    static constexpr int kTick[7] = {2, 3, 4, 3, 2, 1, 0}; // top row of each column
    for (int i = 0; i < 7; ++i)
        VLine(dc, ox + i, oy + kTick[i], oy + kTick[i] + 3, mark);
}

void DrawRadioGlyph(HDC dc, int x, int y, bool checked, bool pushed, bool disabled) {
    // Two rings, shadow and dark shadow on the upper-left half, highlight and light on the
    // lower-right, laid out pixel by pixel so the circle is the same on every device.
    const COLORREF field = GetSysColor((pushed || disabled) ? COLOR_BTNFACE : COLOR_WINDOW);
    const COLORREF dot = GetSysColor(disabled ? COLOR_BTNSHADOW : COLOR_WINDOWTEXT);
    for (int row = 0; row < 12; ++row) {
        for (int col = 0; col < 12; ++col) {
            // The centre of a 12x12 grid lies between pixels 5 and 6, hence 5.5; this keeps the
            // circle symmetric.
            const double dx = col - 5.5;
            const double dy = row - 5.5;
            const double d2 = dx * dx + dy * dy;
            const bool upperLeft = col + row < 11;
            int color;
            // Pixels outside the circle are left untouched, so the background shows at the
            // corners: (0,0) has d2 = 60.5.
            if (d2 >= 36.0) continue;
            if (d2 >= 4.6 * 4.6) color = upperLeft ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT;
            else if (d2 >= 3.6 * 3.6) color = upperLeft ? COLOR_3DDKSHADOW : COLOR_3DLIGHT;
            else color = -1;
            COLORREF c = color < 0 ? field : GetSysColor(color);
            // Within the field (`color` is -1) the dot is a 4x4 block without its corners: (4,5)
            // gives 2.5 and is painted, (4,4) gives 4.5 and is not.
            if (color < 0 && checked && d2 < 4.0) c = dot;
            SetPixel(dc, x + col, y + row, c);
        }
    }
}

void DrawArrowGlyph(HDC dc, const RECT& r, Arrow dir, bool disabled) {
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    const bool vertical = dir == Arrow::Up || dir == Arrow::Down;
    // Arrow size follows the smaller side: 4 rows for a 16-pixel button.
    const int side = std::min(w, h);
    // A 10-pixel side gives 2 rows; the clamp keeps one row for tiny buttons and stops at 4 for
    // large ones.
    const int rows = std::clamp((side - 4) / 3, 1, 4);
    // The triangle is 2 * rows - 1 across its base and `rows` deep. An up arrow in a 16x16 button
    // at the origin has rows = 4, cx = 4 and cy = 6: its tip is at (7,6) and its base covers x 4
    // to 10 at y 9.
    const int cx = r.left + (w - (vertical ? 2 * rows - 1 : rows)) / 2;
    const int cy = r.top + (h - (vertical ? rows : 2 * rows - 1)) / 2;
    auto draw = [&](int dx, int dy, COLORREF c) {
        for (int i = 0; i < rows; ++i) {
            // Row i of the triangle counted from its tip.
            const int len = 2 * i + 1;
            switch (dir) {
            case Arrow::Up: HLine(dc, cx + dx + rows - 1 - i, cx + dx + rows - 1 - i + len, cy + dy + i, c); break;
            case Arrow::Down:
                HLine(dc, cx + dx + rows - 1 - i, cx + dx + rows - 1 - i + len, cy + dy + rows - 1 - i, c);
                break;
            case Arrow::Left: VLine(dc, cx + dx + i, cy + dy + rows - 1 - i, cy + dy + rows - 1 - i + len, c); break;
            case Arrow::Right:
                VLine(dc, cx + dx + rows - 1 - i, cy + dy + rows - 1 - i, cy + dy + rows - 1 - i + len, c);
                break;
            }
        }
    };
    if (disabled) {
        // The highlight copy must come first, so the shadow copy covers it and only its
        // lower-right rim shows.
        draw(1, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
        draw(0, 0, GetSysColor(COLOR_BTNSHADOW));
    } else {
        draw(0, 0, GetSysColor(COLOR_BTNTEXT));
    }
}

HFONT DefaultControlFont() {
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

std::wstring WindowText(HWND hwnd) {
    const int n = static_cast<int>(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0));
    if (n <= 0) return {};
    // One extra character holds the terminator that WM_GETTEXT writes; the resize below drops it.
    std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
    const int got = static_cast<int>(SendMessageW(hwnd, WM_GETTEXT, static_cast<WPARAM>(n + 1),
                                                  reinterpret_cast<LPARAM>(text.data())));
    // The two messages are separate calls, so the copied count may differ from the announced
    // length; the clamp keeps it within the buffer.
    text.resize(static_cast<std::size_t>(std::clamp(got, 0, n)));
    return text;
}

void DrawDisabledText(HDC dc, const std::wstring& text, RECT r, UINT format) {
    const COLORREF old = SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
    // With an opaque background the second copy would wipe out parts of the highlight beneath it.
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    RECT shifted = r;
    OffsetBy(shifted, 1, 1);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &shifted, format);
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, format);
    SetTextColor(dc, old);
    SetBkMode(dc, oldMode);
}

// The id travels in the low word of wParam and the code in the high word. The parent may destroy
// the control during the call, so check the handle before using it again.
LRESULT NotifyParent(HWND control, UINT code) {
    HWND parent = GetParent(control);
    if (!parent) return 0;
    const int id = GetDlgCtrlID(control);
    return SendMessageW(parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}

// `header` is normally the first member of a larger notification record; the parent gets its
// address and can write answers into that record before the call returns.
LRESULT NotifyParent(HWND control, NMHDR& header, UINT code) {
    HWND parent = GetParent(control);
    if (!parent) return 0;
    header.hwndFrom = control;
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(control));
    header.code = code;
    return SendMessageW(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

HBRUSH ControlColor(HWND control, HDC dc, UINT msg, int defaultColor, int defaultTextColor) {
    // Defaults go into the DC before the parent is asked, so colours the parent sets replace them.
    SetTextColor(dc, GetSysColor(defaultTextColor));
    SetBkColor(dc, GetSysColor(defaultColor));
    HWND parent = GetParent(control);
    if (parent) {
        const LRESULT answer =
            SendMessageW(parent, msg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
        // This brush comes from the parent and the fallback from the shared cache, so the caller
        // must delete neither.
        if (answer) return reinterpret_cast<HBRUSH>(answer);
    }
    return SysBrush(defaultColor);
}

// Negative amounts shrink: -1, -1 turns {0,0,13,13} into {1,1,12,12}. Nothing stops a small
// rectangle from turning inside out.
void InflateBy(RECT& r, int dx, int dy) {
    r.left -= dx;
    r.top -= dy;
    r.right += dx;
    r.bottom += dy;
}

void OffsetBy(RECT& r, int dx, int dy) {
    r.left += dx;
    r.top += dy;
    r.right += dx;
    r.bottom += dy;
}

// Right and bottom are exclusive: {0,0,10,10} holds (9,9) but not (10,10), and an empty rectangle
// holds no point.
bool Contains(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

} // namespace platform::controls
