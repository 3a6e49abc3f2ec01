// The "Edit" window class: single-line and multi-line text fields with alignment,
// automatic scrolling, read-only and digits-only input, the EM_ messages, keyboard and mouse
// selection, the clipboard, undo, the caret and the input method's spot.
//
// Notices to the parent (WM_COMMAND with the control id): EN_SETFOCUS, EN_KILLFOCUS,
// EN_UPDATE then EN_CHANGE after every change the user makes, after EM_REPLACESEL and after
// WM_SETTEXT on a single-line edit (not on a multi-line one), EN_MAXTEXT when input was cut
// at the limit.
//
// Index: helpers - messages of the EM_ family - keys - characters - mouse - the window
// procedure - registration.
#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/controls/edit_internal.h"
#include "platform/controls/paint_message.h"

namespace platform::controls {

namespace {

constexpr LPCWSTR kEditStateProp = L"Quarnel.Edit";
constexpr int kWheelLines = 3;

bool KeyDown(int vk) {
    return GetKeyState(vk) < 0;
}

int TextLength(const EditState& e) {
    return static_cast<int>(e.text.size());
}

// ---- helpers ----

// Two 16-bit halves in an answer, zero-extended as a DWORD answer is.
LRESULT Packed(int low, int high) {
    return static_cast<LRESULT>(
        static_cast<DWORD>(MAKELONG(static_cast<WORD>(low), static_cast<WORD>(high))));
}

void MoveCaret(EditState& e, int to, bool extend) {
    SetSelection(e, extend ? e.anchor : to, to);
}

void ScrollLines(EditState& e, int first) {
    const int before = e.firstLine;
    e.firstLine = first;
    LayoutEdit(e); // clamps
    if (e.firstLine == before) return;
    UpdateEditScrollBars(e);
    RedrawEdit(e);
    PlaceCaret(e);
}

void ScrollPixels(EditState& e, int xOffset) {
    const int before = e.xOffset;
    e.xOffset = xOffset;
    LayoutEdit(e);
    if (e.xOffset == before) return;
    UpdateEditScrollBars(e);
    RedrawEdit(e);
    PlaceCaret(e);
}

// ---- messages of the EM_ family ----

LRESULT GetSel(const EditState& e, WPARAM wParam, LPARAM lParam) {
    const int from = SelStart(e);
    const int to = SelEnd(e);
    if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(from);
    if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(to);
    if (from > 0xFFFF || to > 0xFFFF) return -1;
    return Packed(from, to);
}

void SetSel(EditState& e, WPARAM wParam, LPARAM lParam) {
    const int start = static_cast<int>(static_cast<LONG>(wParam));
    const int end = static_cast<int>(static_cast<LONG>(lParam));
    if (start == -1) {
        SetSelection(e, e.caret, e.caret); // deselects, the caret stays
        return;
    }
    const int n = TextLength(e);
    const int a = start < 0 ? n : std::min(start, n);
    const int b = end < 0 ? n : std::min(end, n);
    SetSelection(e, a, b);
}

int LineArg(const EditState& e, WPARAM wParam) {
    const int line = static_cast<int>(static_cast<LONG>(wParam));
    return line < 0 ? LineOfChar(e, e.caret) : line;
}

LRESULT LineLength(const EditState& e, WPARAM wParam) {
    const int index = static_cast<int>(static_cast<LONG>(wParam));
    if (!IsMultiLine(e)) return TextLength(e);
    if (index < 0) {
        // The characters on the selection's lines that are not selected.
        const int first = LineOfChar(e, SelStart(e));
        const int last = LineOfChar(e, SelEnd(e));
        const EditLine& a = e.lines[static_cast<std::size_t>(first)];
        const EditLine& b = e.lines[static_cast<std::size_t>(last)];
        return (SelStart(e) - a.start) + (b.start + b.length - SelEnd(e));
    }
    if (index > TextLength(e)) return 0;
    return e.lines[static_cast<std::size_t>(LineOfChar(e, index))].length;
}

LRESULT GetLine(const EditState& e, WPARAM wParam, LPARAM lParam) {
    auto* buffer = reinterpret_cast<wchar_t*>(lParam);
    if (!buffer) return 0;
    // The buffer's first 16 bits hold its size in characters.
    WORD capacity = 0;
    std::memcpy(&capacity, buffer, sizeof capacity);
    int line = static_cast<int>(static_cast<LONG>(wParam));
    if (!IsMultiLine(e)) line = 0;
    if (line < 0 || line >= static_cast<int>(e.lines.size())) return 0;
    const EditLine& l = e.lines[static_cast<std::size_t>(line)];
    const int n = std::min<int>(l.length, capacity);
    std::copy_n(e.text.data() + l.start, n, buffer);
    if (n < capacity) buffer[n] = L'\0';
    return n;
}

void SetMargins(EditState& e, WPARAM flags, LPARAM lParam) {
    const auto fromFont = [&](WORD v) {
        return v == EC_USEFONTINFO ? std::max(1, e.avgCharWidth / 2) : static_cast<int>(v);
    };
    if (flags & EC_LEFTMARGIN) e.leftMargin = fromFont(LOWORD(lParam));
    if (flags & EC_RIGHTMARGIN) e.rightMargin = fromFont(HIWORD(lParam));
    e.fixedRect = false;
    LayoutEdit(e);
    ScrollToCaret(e);
    RedrawEdit(e);
    PlaceCaret(e);
}

void SetRect(EditState& e, LPARAM lParam, bool redraw) {
    if (const auto* r = reinterpret_cast<const RECT*>(lParam)) {
        e.formatRect = *r;
        e.fixedRect = true;
    } else {
        e.fixedRect = false;
    }
    LayoutEdit(e);
    ScrollToCaret(e);
    if (redraw) RedrawEdit(e);
    PlaceCaret(e);
}

LRESULT PosFromChar(const EditState& e, WPARAM wParam) {
    const int index = static_cast<int>(static_cast<LONG>(wParam));
    if (index < 0 || index >= TextLength(e)) return -1;
    const POINT p = PosOfChar(e, index);
    return Packed(p.x, p.y);
}

LRESULT CharFromPos(const EditState& e, LPARAM lParam) {
    const int index = CharAtPoint(e, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    return Packed(index, LineOfChar(e, index));
}

LRESULT FirstVisible(const EditState& e) {
    if (IsMultiLine(e)) return e.firstLine;
    return CharAtX(e, 0, e.formatRect.left);
}

// ---- keys ----

void KeyDownAction(EditState& e, WPARAM vk) {
    const bool shift = KeyDown(VK_SHIFT);
    const bool ctrl = KeyDown(VK_CONTROL);
    if (e.lines.empty()) return;
    const int line = LineOfChar(e, e.caret);
    const EditLine& l = e.lines[static_cast<std::size_t>(line)];
    switch (vk) {
    case VK_LEFT:
        if (!shift && e.anchor != e.caret)
            MoveCaret(e, SelStart(e), false);
        else if (ctrl)
            MoveCaret(e, WordStart(e, e.caret), shift);
        else
            MoveCaret(e,
                      e.caret > 0 && e.text[static_cast<std::size_t>(e.caret - 1)] == L'\n' ? e.caret - 2
                                                                                            : e.caret - 1,
                      shift);
        e.wantedX = -1;
        break;
    case VK_RIGHT:
        if (!shift && e.anchor != e.caret)
            MoveCaret(e, SelEnd(e), false);
        else if (ctrl)
            MoveCaret(e, WordEnd(e, e.caret), shift);
        else
            MoveCaret(e,
                      e.caret < TextLength(e) && e.text[static_cast<std::size_t>(e.caret)] == L'\r'
                          ? e.caret + 2
                          : e.caret + 1,
                      shift);
        e.wantedX = -1;
        break;
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT: {
        if (!IsMultiLine(e)) {
            // A single-line edit moves to its ends.
            MoveCaret(e, (vk == VK_UP || vk == VK_PRIOR) ? 0 : TextLength(e), shift);
            break;
        }
        const int step = (vk == VK_UP || vk == VK_DOWN) ? 1 : std::max(1, VisibleLines(e) - 1);
        const int dir = (vk == VK_UP || vk == VK_PRIOR) ? -1 : 1;
        if (e.wantedX < 0) e.wantedX = PosOfChar(e, e.caret).x;
        const int x = e.wantedX;
        const int target = std::clamp(line + dir * step, 0, static_cast<int>(e.lines.size()) - 1);
        if (vk == VK_PRIOR || vk == VK_NEXT) {
            const int first = std::clamp(e.firstLine + dir * step, 0, static_cast<int>(e.lines.size()) - 1);
            ScrollLines(e, first);
        }
        MoveCaret(e, CharAtX(e, target, x), shift);
        e.wantedX = x;
        break;
    }
    case VK_HOME:
        MoveCaret(e, ctrl ? 0 : l.start, shift);
        e.wantedX = -1;
        break;
    case VK_END:
        MoveCaret(e, ctrl ? TextLength(e) : l.start + l.length, shift);
        e.wantedX = -1;
        break;
    case VK_DELETE:
        if (IsReadOnly(e)) break;
        if (shift)
            CutSelection(e);
        else
            DeleteAtCaret(e, true);
        break;
    case VK_INSERT:
        if (ctrl)
            CopySelection(e);
        else if (shift)
            PasteClipboard(e);
        break;
    default:
        break;
    }
}

// ---- characters ----

void CharAction(EditState& e, wchar_t ch) {
    switch (ch) {
    case 1: // Ctrl+A
        SetSelection(e, 0, TextLength(e));
        return;
    case 3: // Ctrl+C
        CopySelection(e);
        return;
    case 22: // Ctrl+V
        PasteClipboard(e);
        return;
    case 24: // Ctrl+X
        CutSelection(e);
        return;
    case 26: // Ctrl+Z
        UndoEdit(e);
        return;
    default:
        break;
    }
    if (ch == 8) {
        if (IsReadOnly(e))
            MessageBeep(0);
        else
            DeleteAtCaret(e, false);
        return;
    }
    const bool multi = IsMultiLine(e);
    std::wstring insert;
    if (ch == L'\r') {
        if (!multi) return; // Enter belongs to the dialog
        insert = L"\r\n";
    } else if (ch == L'\t') {
        if (!multi) return;
        insert = L"\t";
    } else if (ch < 0x20 || ch == 0x7F) {
        return;
    } else {
        if ((EditStyle(e) & ES_NUMBER) && !(ch >= L'0' && ch <= L'9')) {
            MessageBeep(0); // digits only
            return;
        }
        insert.assign(1, ch);
    }
    if (IsReadOnly(e)) {
        MessageBeep(0);
        return;
    }
    ReplaceSelection(e, insert, EditChange::Typing);
}

// ---- mouse ----

void OnButtonDown(EditState& e, LPARAM lParam, bool doubleClick) {
    HWND hwnd = e.hwnd;
    if (GetFocus() != hwnd) SetFocus(hwnd);
    EditState* s = EditOf(hwnd);
    if (!s) return;
    const int at = CharAtPoint(*s, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    if (doubleClick) {
        const int end = WordEnd(*s, at);
        SetSelection(*s, WordStart(*s, std::min(end, at + 1)), end);
    } else {
        MoveCaret(*s, at, KeyDown(VK_SHIFT));
    }
    s->wantedX = -1;
    s->mouseSelecting = true;
    SetCapture(hwnd);
}

LRESULT OnScroll(EditState& e, UINT msg, WPARAM wParam) {
    const WORD code = LOWORD(wParam);
    if (msg == WM_VSCROLL) {
        int first = e.firstLine;
        const int page = std::max(1, VisibleLines(e) - 1);
        switch (code) {
        case SB_LINEUP:
            --first;
            break;
        case SB_LINEDOWN:
            ++first;
            break;
        case SB_PAGEUP:
            first -= page;
            break;
        case SB_PAGEDOWN:
            first += page;
            break;
        case SB_TOP:
            first = 0;
            break;
        case SB_BOTTOM:
            first = static_cast<int>(e.lines.size());
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            SCROLLINFO si{sizeof si, SIF_TRACKPOS, 0, 0, 0, 0, 0};
            GetScrollInfo(e.hwnd, SB_VERT, &si);
            first = si.nTrackPos;
            break;
        }
        default:
            return 0;
        }
        ScrollLines(e, first);
        return 0;
    }
    int x = e.xOffset;
    const int width = e.formatRect.right - e.formatRect.left;
    switch (code) {
    case SB_LINELEFT:
        x -= e.avgCharWidth;
        break;
    case SB_LINERIGHT:
        x += e.avgCharWidth;
        break;
    case SB_PAGELEFT:
        x -= width;
        break;
    case SB_PAGERIGHT:
        x += width;
        break;
    case SB_LEFT:
        x = 0;
        break;
    case SB_RIGHT:
        x = INT_MAX / 2;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO si{sizeof si, SIF_TRACKPOS, 0, 0, 0, 0, 0};
        GetScrollInfo(e.hwnd, SB_HORZ, &si);
        x = si.nTrackPos;
        break;
    }
    default:
        return 0;
    }
    ScrollPixels(e, x);
    return 0;
}

LRESULT DlgCode(const EditState& e, LPARAM lParam) {
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (msg && IsMultiLine(e) && (msg->message == WM_KEYDOWN || msg->message == WM_CHAR)) {
        // Enter goes to the dialog's default button unless the edit wants it; Ctrl+Tab types
        // a tab where Tab moves on.
        if (msg->wParam == VK_RETURN && (EditStyle(e) & ES_WANTRETURN)) code |= DLGC_WANTMESSAGE;
        if (msg->wParam == VK_TAB && KeyDown(VK_CONTROL)) code |= DLGC_WANTMESSAGE;
    }
    return code;
}

// ---- the window procedure ----

LRESULT CALLBACK EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    EditState* s = EditOf(hwnd);
    if (!s && msg != WM_NCCREATE) return DefWindowProcW(hwnd, msg, wParam, lParam);
    switch (msg) {
    case WM_NCCREATE: {
        auto state = std::make_unique<EditState>();
        state->hwnd = hwnd;
        EditState* e = AttachState(hwnd, kEditStateProp, std::move(state));
        if (!e) return FALSE;
        LayoutEdit(*e); // every position query finds at least one line from now on
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    case WM_NCDESTROY:
        if (s->focused) DestroyCaret();
        ReleaseState<EditState>(hwnd, kEditStateProp);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_CREATE: {
        const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        const bool textGiven = cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName);
        SetEditText(*s, textGiven ? std::wstring_view(cs->lpszName) : std::wstring_view());
        return 0;
    }
    case WM_ERASEBKGND:
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintMessage(hwnd, msg, wParam, [&](HDC dc, const RECT&) { PaintEdit(*s, dc); });
        return PaintAnswer(msg);
    case WM_SIZE:
        LayoutEdit(*s);
        ScrollToCaret(*s);
        UpdateEditScrollBars(*s);
        RedrawEdit(*s);
        PlaceCaret(*s);
        return 0;
    case WM_STYLECHANGED:
        LayoutEdit(*s);
        ScrollToCaret(*s);
        RedrawEdit(*s);
        PlaceCaret(*s);
        return 0;
    case WM_ENABLE:
        RedrawEdit(*s);
        return 0;
    case WM_SETFONT:
        s->font = reinterpret_cast<HFONT>(wParam);
        LayoutEdit(*s);
        ScrollToCaret(*s);
        UpdateEditScrollBars(*s);
        if (s->focused) {
            DestroyCaret();
            CreateCaret(hwnd, nullptr, 1, s->lineHeight);
            ShowCaret(hwnd);
            PlaceCaret(*s);
        }
        if (LOWORD(lParam)) RedrawEdit(*s);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s->font);
    case WM_SETTEXT: {
        const auto* text = reinterpret_cast<LPCWSTR>(lParam);
        SetEditText(*s, text ? std::wstring_view(text) : std::wstring_view());
        if (!IsMultiLine(*s)) {
            NotifyParent(hwnd, EN_UPDATE);
            if (!EditOf(hwnd)) return TRUE;
            UpdateWindow(hwnd);
            NotifyParent(hwnd, EN_CHANGE);
        }
        return TRUE;
    }
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<LPWSTR>(lParam);
        if (!buffer || wParam == 0) return 0;
        const std::size_t n = std::min<std::size_t>(s->text.size(), wParam - 1);
        std::copy_n(s->text.data(), n, buffer);
        buffer[n] = L'\0';
        return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(s->text.size());
    case WM_GETDLGCODE:
        return DlgCode(*s, lParam);
    case WM_SETFOCUS:
        s->focused = true;
        CreateCaret(hwnd, nullptr, 1, s->lineHeight);
        ShowCaret(hwnd);
        PlaceCaret(*s);
        if (s->anchor != s->caret) RedrawEdit(*s);
        NotifyParent(hwnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        s->focused = false;
        s->typingRun = false;
        DestroyCaret();
        if (s->anchor != s->caret && !(EditStyle(*s) & ES_NOHIDESEL)) RedrawEdit(*s);
        NotifyParent(hwnd, EN_KILLFOCUS);
        return 0;
    case WM_KEYDOWN:
        KeyDownAction(*s, wParam);
        return 0;
    case WM_CHAR:
        CharAction(*s, static_cast<wchar_t>(wParam));
        return 0;
    case WM_LBUTTONDOWN:
        OnButtonDown(*s, lParam, false);
        return 0;
    case WM_LBUTTONDBLCLK:
        OnButtonDown(*s, lParam, true);
        return 0;
    case WM_MOUSEMOVE:
        if (s->mouseSelecting && GetCapture() == hwnd) {
            MoveCaret(*s, CharAtPoint(*s, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}), true);
        }
        return 0;
    case WM_LBUTTONUP:
        if (s->mouseSelecting) {
            s->mouseSelecting = false;
            if (GetCapture() == hwnd) ReleaseCapture();
        }
        return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != hwnd) s->mouseSelecting = false;
        return 0;
    case WM_MOUSEWHEEL:
        if (!IsMultiLine(*s)) return DefWindowProcW(hwnd, msg, wParam, lParam);
        ScrollLines(*s, s->firstLine - GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA * kWheelLines);
        return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
        if (lParam || !IsMultiLine(*s)) return DefWindowProcW(hwnd, msg, wParam, lParam);
        return OnScroll(*s, msg, wParam);
    case WM_COPY:
        CopySelection(*s);
        return 0;
    case WM_CUT:
        CutSelection(*s);
        return 0;
    case WM_PASTE:
        PasteClipboard(*s);
        return 0;
    case WM_CLEAR:
        if (!IsReadOnly(*s) && s->anchor != s->caret) ReplaceSelection(*s, L"", EditChange::Delete);
        return 0;
    case WM_UNDO:
    case EM_UNDO:
        return UndoEdit(*s) ? TRUE : FALSE;
    case EM_CANUNDO:
        return s->undo ? TRUE : FALSE;
    case EM_EMPTYUNDOBUFFER:
        s->undo.reset();
        s->typingRun = false;
        return 0;
    case EM_GETSEL:
        return GetSel(*s, wParam, lParam);
    case EM_SETSEL:
        SetSel(*s, wParam, lParam);
        return 0;
    case EM_REPLACESEL: {
        const auto* text = reinterpret_cast<LPCWSTR>(lParam);
        ReplaceSelection(*s, text ? std::wstring_view(text) : std::wstring_view(), EditChange::Replace,
                         wParam != 0);
        return 0;
    }
    case EM_GETMODIFY:
        return s->modified ? TRUE : FALSE;
    case EM_SETMODIFY:
        s->modified = wParam != 0;
        return 0;
    case EM_LIMITTEXT: {
        const auto limit = static_cast<std::size_t>(wParam);
        s->limit = (limit == 0 || limit > static_cast<std::size_t>(INT_MAX - 1)) ? INT_MAX - 1
                                                                                 : static_cast<int>(limit);
        return 0;
    }
    case EM_GETLIMITTEXT:
        return s->limit;
    case EM_GETLINECOUNT:
        return static_cast<LRESULT>(s->lines.size());
    case EM_LINEINDEX: {
        const int line = LineArg(*s, wParam);
        if (line >= static_cast<int>(s->lines.size())) return -1;
        return s->lines[static_cast<std::size_t>(line)].start;
    }
    case EM_LINEFROMCHAR: {
        const int index = static_cast<int>(static_cast<LONG>(wParam));
        return LineOfChar(*s, index < 0 ? SelStart(*s) : index);
    }
    case EM_LINELENGTH:
        return LineLength(*s, wParam);
    case EM_GETLINE:
        return GetLine(*s, wParam, lParam);
    case EM_SCROLLCARET:
        if (ScrollToCaret(*s)) {
            UpdateEditScrollBars(*s);
            RedrawEdit(*s);
        }
        PlaceCaret(*s);
        return TRUE;
    case EM_GETFIRSTVISIBLELINE:
        return FirstVisible(*s);
    case EM_GETRECT:
        if (lParam) *reinterpret_cast<RECT*>(lParam) = s->formatRect;
        return 0;
    case EM_SETRECT:
    case EM_SETRECTNP:
        SetRect(*s, lParam, msg == EM_SETRECT);
        return 0;
    case EM_SETMARGINS:
        SetMargins(*s, wParam, lParam);
        return 0;
    case EM_GETMARGINS:
        return Packed(s->leftMargin, s->rightMargin);
    case EM_SETREADONLY: {
        const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
        SetWindowLongW(hwnd, GWL_STYLE,
                       static_cast<LONG>(wParam ? (style | ES_READONLY) : (style & ~ES_READONLY)));
        if (EditState* again = EditOf(hwnd)) RedrawEdit(*again);
        return TRUE;
    }
    case EM_POSFROMCHAR:
        return PosFromChar(*s, wParam);
    case EM_CHARFROMPOS:
        return CharFromPos(*s, lParam);
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

const bool edit_registered = AddControlClass(WC_EDITW, EditProc, CS_DBLCLKS, IDC_IBEAM);

} // namespace

EditState* EditOf(HWND hwnd) {
    return StateOf<EditState>(hwnd, kEditStateProp);
}

DWORD EditStyle(const EditState& e) {
    return static_cast<DWORD>(GetWindowLongW(e.hwnd, GWL_STYLE));
}

bool IsMultiLine(const EditState& e) {
    return (EditStyle(e) & ES_MULTILINE) != 0;
}

bool IsReadOnly(const EditState& e) {
    return (EditStyle(e) & ES_READONLY) != 0;
}

} // namespace platform::controls
