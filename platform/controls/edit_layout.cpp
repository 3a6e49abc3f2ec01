// Layout of the "Edit" control: font metrics, breaking the text into shown lines (at line
// breaks, and at the right edge for a multi-line edit that does not scroll sideways),
// character positions, hit testing, scrolling to the caret, the caret itself and the
// window's scroll bars.
#include <algorithm>

#include "platform/controls/edit_internal.h"

namespace platform::controls {

namespace {

// A multi-line edit without ES_AUTOHSCROLL or a horizontal bar wraps its lines.
bool Wraps(const EditState& e) {
    const DWORD style = EditStyle(e);
    return IsMultiLine(e) && !(style & ES_AUTOHSCROLL) && !(style & WS_HSCROLL);
}

bool ScrollsSideways(const EditState& e) {
    const DWORD style = EditStyle(e);
    if (!IsMultiLine(e)) return (style & ES_AUTOHSCROLL) != 0;
    return !Wraps(e);
}

int FormatWidth(const EditState& e) {
    return std::max(0, e.formatRect.right - e.formatRect.left);
}

// The text cells of one piece of a line, measured on `dc`.
std::vector<int> EditLayoutMeasure(HDC dc, const std::wstring& text, int start, int length) {
    std::vector<int> x(static_cast<std::size_t>(length));
    if (length == 0) return x;
    SIZE size{};
    if (!GetTextExtentExPointW(dc, text.data() + start, length, 0, nullptr, x.data(), &size)) {
        for (int i = 0; i < length; ++i)
            x[static_cast<std::size_t>(i)] = (i + 1) * 6; // a device that cannot measure
    }
    return x;
}

void AddLine(EditState& e, int start, const std::vector<int>& x, int from, int to, int breakLength) {
    EditLine line;
    line.start = start + from;
    line.length = to - from;
    line.breakLength = breakLength;
    const int base = from > 0 ? x[static_cast<std::size_t>(from - 1)] : 0;
    line.x.reserve(static_cast<std::size_t>(to - from));
    for (int i = from; i < to; ++i)
        line.x.push_back(x[static_cast<std::size_t>(i)] - base);
    e.lines.push_back(std::move(line));
}

// Splits a hard line [start, start + length) into pieces that fit the width, breaking after
// the last blank that fits, or inside a word (or a run of ideographs) that alone is too wide.
void AddWrapped(EditState& e, int start, int length, const std::vector<int>& x, int breakLength) {
    const int width = FormatWidth(e);
    int from = 0;
    while (true) {
        const int base = from > 0 ? x[static_cast<std::size_t>(from - 1)] : 0;
        int to = from;
        while (to < length && x[static_cast<std::size_t>(to)] - base <= width)
            ++to;
        if (to >= length) {
            AddLine(e, start, x, from, length, breakLength);
            return;
        }
        if (to == from) to = from + 1; // at least one character a line
        for (int k = to - 1; k > from; --k) {
            if (e.text[static_cast<std::size_t>(start + k)] == L' ') {
                to = k + 1; // the blank stays at the end of the line
                break;
            }
        }
        AddLine(e, start, x, from, to, 0);
        from = to;
    }
}

int WidestLine(const EditState& e) {
    int widest = 0;
    for (const EditLine& l : e.lines)
        widest = std::max(widest, l.width());
    return widest;
}

int AlignOffset(const EditState& e, int lineWidth) {
    const int room = FormatWidth(e) - lineWidth;
    if (room <= 0) return 0;
    const DWORD align = EditStyle(e) & (ES_CENTER | ES_RIGHT);
    if (align == ES_CENTER) return room / 2;
    if (align == ES_RIGHT) return room - 1; // keep the caret after the last character inside
    return 0;
}

int ClampFirstLine(const EditState& e, int first) {
    const int last = std::max(0, static_cast<int>(e.lines.size()) - VisibleLines(e));
    return std::clamp(first, 0, last);
}

int ClampXOffset(const EditState& e, int offset) {
    if (!ScrollsSideways(e)) return 0;
    const int most = std::max(0, WidestLine(e) - FormatWidth(e) + 1);
    return std::clamp(offset, 0, most);
}

} // namespace

void ResetFormatRect(EditState& e) {
    RECT rc{};
    GetClientRect(e.hwnd, &rc);
    rc.left += e.leftMargin;
    rc.right -= e.rightMargin;
    if (rc.right < rc.left) rc.right = rc.left;
    e.formatRect = rc;
}

int TextWidth(const EditState& e, std::wstring_view text) {
    if (text.empty()) return 0;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, e.font ? e.font : DefaultControlFont());
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    DeleteDC(dc);
    return size.cx;
}

void LayoutEdit(EditState& e) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, e.font ? e.font : DefaultControlFont());
    TEXTMETRICW tm{};
    if (GetTextMetricsW(dc, &tm)) {
        e.lineHeight = std::max<int>(1, tm.tmHeight);
        e.avgCharWidth = std::max<int>(1, tm.tmAveCharWidth);
    }
    if (!e.fixedRect) ResetFormatRect(e);

    e.lines.clear();
    const int n = static_cast<int>(e.text.size());
    if (!IsMultiLine(e)) {
        AddLine(e, 0, EditLayoutMeasure(dc, e.text, 0, n), 0, n, 0);
    } else {
        const bool wrap = Wraps(e);
        int start = 0;
        while (true) {
            int end = start;
            while (end < n && e.text[static_cast<std::size_t>(end)] != L'\r')
                ++end;
            const int breakLength = end < n ? 2 : 0; // the text keeps its breaks as "\r\n"
            const std::vector<int> x = EditLayoutMeasure(dc, e.text, start, end - start);
            if (wrap && FormatWidth(e) > 0)
                AddWrapped(e, start, end - start, x, breakLength);
            else
                AddLine(e, start, x, 0, end - start, breakLength);
            if (end >= n) break;
            start = std::min(n, end + breakLength);
            if (start >= n) {
                AddLine(e, n, {}, 0, 0, 0); // the empty line after a final break
                break;
            }
        }
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    e.firstLine = IsMultiLine(e) ? ClampFirstLine(e, e.firstLine) : 0;
    e.xOffset = ClampXOffset(e, e.xOffset);
}

int LineOfChar(const EditState& e, int index) {
    // The last line that starts at or before the index: a position at a wrap belongs to the
    // line it starts.
    int lo = 0;
    int hi = static_cast<int>(e.lines.size()) - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (e.lines[static_cast<std::size_t>(mid)].start <= index)
            lo = mid;
        else
            hi = mid - 1;
    }
    return std::max(0, lo);
}

int VisibleLines(const EditState& e) {
    const int height = e.formatRect.bottom - e.formatRect.top;
    return std::max(1, height / std::max(1, e.lineHeight));
}

int LineLeft(const EditState& e, int line) {
    const EditLine& l = e.lines[static_cast<std::size_t>(line)];
    return e.formatRect.left + AlignOffset(e, l.width()) - e.xOffset;
}

int LineTop(const EditState& e, int line) {
    return e.formatRect.top + (line - e.firstLine) * e.lineHeight;
}

POINT PosOfChar(const EditState& e, int index) {
    if (e.lines.empty()) return POINT{e.formatRect.left, e.formatRect.top};
    const int line = LineOfChar(e, index);
    const EditLine& l = e.lines[static_cast<std::size_t>(line)];
    const int col = std::clamp(index - l.start, 0, l.length);
    const int x = col > 0 ? l.x[static_cast<std::size_t>(col - 1)] : 0;
    return POINT{LineLeft(e, line) + x, LineTop(e, line)};
}

int CharAtX(const EditState& e, int line, int x) {
    const EditLine& l = e.lines[static_cast<std::size_t>(line)];
    const int rel = x - LineLeft(e, line);
    int prev = 0;
    for (int i = 0; i < l.length; ++i) {
        const int next = l.x[static_cast<std::size_t>(i)];
        if (rel < (prev + next + 1) / 2) return l.start + i;
        prev = next;
    }
    return l.start + l.length;
}

int CharAtPoint(const EditState& e, POINT p) {
    if (e.lines.empty()) return 0;
    const int rows = p.y >= e.formatRect.top ? (p.y - e.formatRect.top) / std::max(1, e.lineHeight)
                                             : -1 - (e.formatRect.top - p.y - 1) / std::max(1, e.lineHeight);
    const int line = std::clamp(e.firstLine + rows, 0, static_cast<int>(e.lines.size()) - 1);
    return CharAtX(e, line, p.x);
}

bool ScrollToCaret(EditState& e) {
    if (e.lines.empty()) return false;
    const int firstBefore = e.firstLine;
    const int xBefore = e.xOffset;
    const int line = LineOfChar(e, e.caret);
    if (IsMultiLine(e)) {
        const int visible = VisibleLines(e);
        if (line < e.firstLine)
            e.firstLine = line;
        else if (line >= e.firstLine + visible)
            e.firstLine = line - visible + 1;
        e.firstLine = ClampFirstLine(e, e.firstLine);
    }
    if (ScrollsSideways(e)) {
        const EditLine& l = e.lines[static_cast<std::size_t>(line)];
        const int col = std::clamp(e.caret - l.start, 0, l.length);
        const int content =
            AlignOffset(e, l.width()) + (col > 0 ? l.x[static_cast<std::size_t>(col - 1)] : 0);
        const int width = FormatWidth(e);
        if (content < e.xOffset)
            e.xOffset = content;
        else if (content >= e.xOffset + width)
            e.xOffset = content - width + 1;
        e.xOffset = ClampXOffset(e, e.xOffset);
    }
    return e.firstLine != firstBefore || e.xOffset != xBefore;
}

void PlaceCaret(EditState& e) {
    if (!e.focused) return;
    const POINT p = PosOfChar(e, e.caret);
    SetCaretPos(p.x, p.y);
    if (HIMC imc = ImmGetContext(e.hwnd)) {
        // Composed text appears at the caret: the input method's window goes there too.
        COMPOSITIONFORM form{};
        form.dwStyle = CFS_POINT;
        form.ptCurrentPos = p;
        ImmSetCompositionWindow(imc, &form);
        ImmReleaseContext(e.hwnd, imc);
    }
}

void UpdateEditScrollBars(EditState& e) {
    const DWORD style = EditStyle(e);
    if (!IsMultiLine(e)) return;
    if (style & WS_VSCROLL) {
        SCROLLINFO si{sizeof si,
                      SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL,
                      0,
                      std::max(0, static_cast<int>(e.lines.size()) - 1),
                      static_cast<UINT>(VisibleLines(e)),
                      e.firstLine,
                      0};
        SetScrollInfo(e.hwnd, SB_VERT, &si, TRUE);
    }
    if (style & WS_HSCROLL) {
        SCROLLINFO si{sizeof si,
                      SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL,
                      0,
                      std::max(0, WidestLine(e)),
                      static_cast<UINT>(FormatWidth(e)),
                      e.xOffset,
                      0};
        SetScrollInfo(e.hwnd, SB_HORZ, &si, TRUE);
    }
}

} // namespace platform::controls
