// The tooltip control ("tooltips_class32"), as tracking tips: tools are added, changed and
// deleted by message; TTM_TRACKACTIVATE shows the tip of one tool at the position of
// TTM_TRACKPOSITION (kept on the screen) and hides it again. The tip never takes the
// activation or the mouse. Texts are copied; line feeds break lines, and TTM_SETMAXTIPWIDTH
// also wraps words at that width. Tips that appear by themselves when the pointer rests on a
// tool (TTF_SUBCLASS, TTM_RELAYEVENT) and texts asked of the tool's window
// (LPSTR_TEXTCALLBACKW) are not offered: such a tool shows no tip.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/controls/control_common.h"
#include "platform/controls/paint_message.h"

namespace platform::controls {

namespace {

constexpr WCHAR kTooltipProp[] = L"Quarnel.Tooltip";
constexpr int kPadX = 4; // between the frame and the text
constexpr int kPadY = 2;

// One registered tool, identified by hwnd and id together. Adding does not check for duplicates;
// lookups and deletion take the first match.
struct Tool {
    UINT flags = 0;
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    RECT rect{};
    HINSTANCE hinst = nullptr;
    std::wstring text;
    LPARAM param = 0;
};

// State of one tooltip window. The tracked tool is kept as a hwnd and id pair, not as a pointer,
// because adding or erasing tools can move the vector's elements.
struct Tooltip {
    HWND hwnd = nullptr;
    DWORD style = 0;
    std::vector<Tool> tools;
    bool active = true;
    bool tracking = false;
    HWND trackHwnd = nullptr; // the tracked tool
    UINT_PTR trackId = 0;
    POINT trackPos{};
    // Negative means no wrapping; zero or more is the wrap width in pixels.
    int maxWidth = -1;
    // Set by WM_SETFONT and not deleted here, so it stays the sender's. Null selects the default
    // control font.
    HFONT font = nullptr;
};

Tooltip* TooltipGet(HWND hwnd) {
    return StateOf<Tooltip>(hwnd, kTooltipProp);
}

HFONT TooltipFontOf(const Tooltip& t) {
    return t.font ? t.font : DefaultControlFont();
}

// The pointer is good only until the tools vector next changes. Null means no such tool.
Tool* Find(Tooltip& t, HWND hwnd, UINT_PTR id) {
    for (Tool& tool : t.tools)
        if (tool.hwnd == hwnd && tool.id == id) return &tool;
    return nullptr;
}

// Accepts records from the oldest layout upwards. That layout ends before lParam, so the field
// needs a size check of its own wherever it is read.
bool Usable(const TTTOOLINFOW* ti) {
    return ti && ti->cbSize >= TTTOOLINFOW_V1_SIZE;
}

// The text a tool record names: a string, a string resource of hinst, or none.
std::wstring TooltipTextOf(const TTTOOLINFOW& ti) {
    // An empty result makes Show hide the tip.
    if (!ti.lpszText || ti.lpszText == LPSTR_TEXTCALLBACKW) return {};
    const auto value = reinterpret_cast<ULONG_PTR>(ti.lpszText);
    // A pointer value that fits in 16 bits is a resource id, as MAKEINTRESOURCE makes it: 0x0065
    // is string 101. It must not be read as a string.
    if (value >> 16 == 0) {
        if (!ti.hinst) return {};
        WCHAR buffer[1024];
        // LoadStringW cuts longer strings to fit the buffer and returns 0 on failure, which gives
        // an empty text.
        const int n = LoadStringW(ti.hinst, static_cast<UINT>(value), buffer, 1024);
        return std::wstring(buffer, static_cast<std::size_t>(std::max(0, n)));
    }
    std::wstring text = ti.lpszText;
    // A carriage return before a line feed adds nothing.
    text.erase(std::remove(text.begin(), text.end(), L'\r'), text.end());
    return text;
}

// Measuring and painting both take their flags from here. If they differed, lines could break in
// other places than the window was sized for.
UINT TooltipTextFormat(const Tooltip& t) {
    UINT format = DT_LEFT | DT_TOP;
    if (t.style & TTS_NOPREFIX) format |= DT_NOPREFIX;
    if (t.maxWidth >= 0) format |= DT_WORDBREAK;
    return format;
}

SIZE TooltipMeasure(const Tooltip& t, const std::wstring& text) {
    HDC dc = GetDC(t.hwnd);
    if (!dc) return SIZE{0, 0};
    HGDIOBJ old = SelectObject(dc, TooltipFontOf(t));
    // Without a wrap width the rectangle starts very wide, so only line feeds break lines.
    // DT_CALCRECT then fits it to the text and draws nothing.
    RECT r{0, 0, t.maxWidth >= 0 ? t.maxWidth : 0x7FFF, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, TooltipTextFormat(t) | DT_CALCRECT);
    SelectObject(dc, old);
    ReleaseDC(t.hwnd, dc);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

// Position, size and z-order are kept and the tracking state is not touched, so a later Show can
// bring the tip back.
void Hide(HWND hwnd) {
    if (IsWindowVisible(hwnd))
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
}

// Shows (or moves) the tip of the tracked tool; hides it when there is nothing to show.
void Show(HWND hwnd) {
    Tooltip* t = TooltipGet(hwnd);
    // Looked up afresh on each call. The state itself is not checked for null, so callers must
    // know that the window still has it.
    Tool* tool = t->tracking ? Find(*t, t->trackHwnd, t->trackId) : nullptr;
    if (!t->active || !tool || tool->text.empty()) {
        Hide(hwnd);
        return;
    }
    const SIZE text = TooltipMeasure(*t, tool->text);
    // Each side adds the padding and one pixel of frame. A text of 100 by 13 gives a window of 110
    // by 19.
    const int width = text.cx + 2 * (kPadX + 1);
    const int height = text.cy + 2 * (kPadY + 1);
    const int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
    // On a screen 1920 wide, a 110-pixel tip asked for at 1900 moves to 1810. A tip wider than the
    // screen makes the limit negative, and the outer max keeps its start visible at 0.
    const int x = std::max(0, std::min(static_cast<int>(t->trackPos.x), screenW - width));
    const int y = std::max(0, std::min(static_cast<int>(t->trackPos.y), screenH - height));
    SetWindowPos(hwnd, HWND_TOPMOST, x, y, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // The text may have changed while size and position did not, so a repaint is asked for
    // explicitly.
    InvalidateRect(hwnd, nullptr, FALSE);
}

void TooltipPaint(HWND hwnd, HDC dc) {
    Tooltip* t = TooltipGet(hwnd);
    RECT client{};
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, SysBrush(COLOR_INFOBK));
    FrameRect(dc, &client, SysBrush(COLOR_INFOTEXT));
    Tool* tool = t->tracking ? Find(*t, t->trackHwnd, t->trackId) : nullptr;
    if (!tool) return;
    HGDIOBJ old = SelectObject(dc, TooltipFontOf(*t));
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    RECT r = client;
    // The same inset Show added around the measured text; the two must change together.
    InflateBy(r, -(kPadX + 1), -(kPadY + 1));
    DrawTextW(dc, tool->text.c_str(), static_cast<int>(tool->text.size()), &r, TooltipTextFormat(*t));
    SetBkMode(dc, oldMode);
    SelectObject(dc, old);
}

bool IsTracked(const Tooltip& t, const Tool& tool) {
    return t.tracking && tool.hwnd == t.trackHwnd && tool.id == t.trackId;
}

LRESULT CALLBACK TooltipProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CREATE) {
        auto state = std::make_unique<Tooltip>();
        state->hwnd = hwnd;
        // The style is read once, at creation. Later changes to the window's style do not reach
        // the control.
        state->style = static_cast<DWORD>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->style);
        return AttachState(hwnd, kTooltipProp, std::move(state)) ? 0 : -1;
    }
    Tooltip* t = TooltipGet(hwnd);
    if (!t) return DefWindowProcW(hwnd, msg, wParam, lParam);
    // Cast for every message, but it points to a tool record only in some of them. Each of those
    // cases calls Usable before reading through it.
    const auto* ti = reinterpret_cast<const TTTOOLINFOW*>(lParam);
    switch (msg) {
    case TTM_ADDTOOLW: {
        if (!Usable(ti)) return FALSE;
        Tool tool;
        tool.flags = ti->uFlags;
        tool.hwnd = ti->hwnd;
        tool.id = ti->uId;
        tool.rect = ti->rect;
        tool.hinst = ti->hinst;
        tool.text = TooltipTextOf(*ti);
        // A record in the oldest layout has no lParam; reading it would run past the caller's
        // structure. param then stays 0.
        if (ti->cbSize >= offsetof(TTTOOLINFOW, lParam) + sizeof(LPARAM)) tool.param = ti->lParam;
        t->tools.push_back(std::move(tool));
        return TRUE;
    }
    case TTM_DELTOOLW: {
        if (!Usable(ti)) return 0;
        const auto it = std::find_if(t->tools.begin(), t->tools.end(), [&](const Tool& tool) {
            return tool.hwnd == ti->hwnd && tool.id == ti->uId;
        });
        if (it == t->tools.end()) return 0;
        // Has to be worked out before the erase, which invalidates the iterator.
        const bool tracked = IsTracked(*t, *it);
        t->tools.erase(it);
        if (tracked) {
            t->tracking = false;
            Hide(hwnd);
        }
        return 0;
    }
    case TTM_SETTOOLINFOW:
    case TTM_UPDATETIPTEXTW: {
        if (!Usable(ti)) return 0;
        Tool* tool = Find(*t, ti->hwnd, ti->uId);
        if (!tool) return 0;
        // TTM_UPDATETIPTEXTW changes only the text and its module; flags, rectangle and parameter
        // are left alone.
        if (msg == TTM_SETTOOLINFOW) {
            tool->flags = ti->uFlags;
            tool->rect = ti->rect;
            if (ti->cbSize >= offsetof(TTTOOLINFOW, lParam) + sizeof(LPARAM)) tool->param = ti->lParam;
        }
        tool->hinst = ti->hinst;
        tool->text = TooltipTextOf(*ti);
        // Show measures again, so the window fits the new text. The visibility test keeps a tip
        // that was popped or switched off from coming back on a text change.
        if (IsTracked(*t, *tool) && IsWindowVisible(hwnd)) Show(hwnd);
        return 0;
    }
    case TTM_GETTOOLCOUNT:
        return static_cast<LRESULT>(t->tools.size());
    case TTM_TRACKACTIVATE:
        if (wParam) {
            // An unknown tool changes nothing: a tip already tracked stays as it is.
            if (!Usable(ti) || !Find(*t, ti->hwnd, ti->uId)) return 0;
            t->tracking = true;
            t->trackHwnd = ti->hwnd;
            t->trackId = ti->uId;
            Show(hwnd);
        } else {
            t->tracking = false;
            Hide(hwnd);
        }
        return 0;
    case TTM_TRACKPOSITION:
        // The macros keep the sign, so positions left of or above the origin arrive as negative
        // numbers and are then clamped by Show.
        t->trackPos = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (t->tracking) Show(hwnd);
        return 0;
    case TTM_SETMAXTIPWIDTH: {
        const int old = t->maxWidth;
        // Used from the next Show on; a visible tip is not resized here.
        t->maxWidth = static_cast<int>(lParam);
        return old;
    }
    case TTM_GETMAXTIPWIDTH:
        return t->maxWidth;
    case TTM_ACTIVATE:
        // Tracking survives being switched off. Switching on again does not show the tip by
        // itself; the next tracking message does.
        t->active = wParam != 0;
        if (!t->active) Hide(hwnd);
        return 0;
    case TTM_POP:
        // The tool stays tracked, so the next TTM_TRACKPOSITION shows the tip again.
        Hide(hwnd);
        return 0;

    case WM_SETFONT:
        t->font = reinterpret_cast<HFONT>(wParam);
        // Repaints in the new font, but the window keeps its size until the next Show.
        if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(t->font);
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_NCHITTEST:
        // Lets mouse messages pass to the window of the same thread beneath the tip.
        return HTTRANSPARENT;
    case WM_ERASEBKGND:
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintMessage(hwnd, msg, wParam, [&](HDC dc, const RECT&) { TooltipPaint(hwnd, dc); });
        return PaintAnswer(msg);
    case WM_NCDESTROY:
        // The state is gone after this call, so t must not be used in the lines that follow.
        ReleaseState<Tooltip>(hwnd, kTooltipProp);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

// The constant is there for its initialiser, which hands the class to AddControlClass. CS_SAVEBITS
// lets Windows keep the covered screen image, which suits a small window shown briefly.
const bool tooltip_registered = AddControlClass(TOOLTIPS_CLASSW, TooltipProc, CS_SAVEBITS);

} // namespace

} // namespace platform::controls
