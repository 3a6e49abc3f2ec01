// Painting of the "Edit" control: the background and text colours its parent chooses
// (WM_CTLCOLOREDIT, or WM_CTLCOLORSTATIC when read-only or disabled), the shown lines, and
// the selection in the highlight colours while the control has the focus (always with
// ES_NOHIDESEL).
#include <algorithm>

#include "platform/controls/edit_internal.h"

namespace platform::controls {

void PaintEdit(EditState& e, HDC dc) {
    HWND hwnd = e.hwnd;
    const bool enabled = IsWindowEnabled(hwnd) != FALSE;
    const bool grey = IsReadOnly(e) || !enabled;
    RECT client;
    GetClientRect(hwnd, &client);
    const int saved = SaveDC(dc);
    SelectObject(dc, e.font ? e.font : DefaultControlFont());
    HBRUSH bk = ControlColor(hwnd, dc, grey ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                             grey ? COLOR_BTNFACE : COLOR_WINDOW, COLOR_WINDOWTEXT);
    EditState* s = EditOf(hwnd); // the parent ran meanwhile
    if (!s) {
        RestoreDC(dc, saved);
        return;
    }
    FillRect(dc, &client, bk);
    const COLORREF textColor = enabled ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
    const int textMode = GetBkMode(dc); // the parent's choice, for text outside the selection
    IntersectClipRect(dc, s->formatRect.left, s->formatRect.top, s->formatRect.right, s->formatRect.bottom);

    const bool showSelection = s->focused || (EditStyle(*s) & ES_NOHIDESEL);
    const int selFrom = showSelection ? SelStart(*s) : 0;
    const int selTo = showSelection ? SelEnd(*s) : 0;
    const int last = std::min(static_cast<int>(s->lines.size()), s->firstLine + VisibleLines(*s) + 1);
    for (int i = s->firstLine; i < last; ++i) {
        const EditLine& l = s->lines[static_cast<std::size_t>(i)];
        const int left = LineLeft(*s, i);
        const int top = LineTop(*s, i);
        auto xAt = [&](int col) { return left + (col > 0 ? l.x[static_cast<std::size_t>(col - 1)] : 0); };
        // Up to three pieces: before, inside and after the selection.
        const int a = std::clamp(selFrom - l.start, 0, l.length);
        const int b = std::clamp(selTo - l.start, 0, l.length);
        const wchar_t* chars = s->text.data() + l.start;
        if (a > 0) {
            SetBkMode(dc, textMode);
            SetTextColor(dc, textColor);
            TextOutW(dc, left, top, chars, a);
        }
        if (b > a) {
            RECT band{xAt(a), top, xAt(b), top + s->lineHeight};
            FillRect(dc, &band, SysBrush(COLOR_HIGHLIGHT));
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            TextOutW(dc, xAt(a), top, chars + a, b - a);
        }
        if (l.length > b) {
            SetBkMode(dc, textMode);
            SetTextColor(dc, textColor);
            TextOutW(dc, xAt(b), top, chars + b, l.length - b);
        }
    }
    RestoreDC(dc, saved);
}

} // namespace platform::controls
