// Editing in the "Edit" control: replacing the selection (typing, deleting, pasting,
// EM_REPLACESEL) with the limit, undo and the change notices, the selection itself, and the
// clipboard (CF_UNICODETEXT, with CF_TEXT in the ANSI code page beside it for readers that
// take only that).
//
// Notice order of a change, as parents rely on it: the text changes and is laid out, then
// EN_UPDATE (before it is shown), the control repaints, then EN_CHANGE; EN_MAXTEXT when
// input was cut at the limit.
#include <algorithm>
#include <cstring>

#include "platform/controls/edit_internal.h"

namespace platform::controls {

namespace {

// Multi-line text keeps every line break as "\r\n"; a single-line edit takes input only up
// to its first line break.
std::wstring Normalized(const EditState& e, std::wstring_view in) {
    std::wstring out;
    out.reserve(in.size());
    if (!IsMultiLine(e)) {
        const std::size_t cut = in.find_first_of(L"\r\n");
        out.assign(in.substr(0, cut));
        return out;
    }
    for (std::size_t i = 0; i < in.size(); ++i) {
        const wchar_t c = in[i];
        if (c == L'\r') {
            out += L"\r\n";
            if (i + 1 < in.size() && in[i + 1] == L'\n') ++i;
        } else if (c == L'\n') {
            out += L"\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

// A position inside "\r\n" moves to its start.
int Snap(const EditState& e, int index) {
    const int n = static_cast<int>(e.text.size());
    index = std::clamp(index, 0, n);
    if (index > 0 && index < n && e.text[static_cast<std::size_t>(index)] == L'\n' &&
        e.text[static_cast<std::size_t>(index - 1)] == L'\r')
        --index;
    return index;
}

void AfterChange(EditState& e, bool notify) {
    LayoutEdit(e);
    ScrollToCaret(e);
    UpdateEditScrollBars(e);
    e.wantedX = -1;
    HWND hwnd = e.hwnd;
    if (notify) NotifyParent(hwnd, EN_UPDATE);
    EditState* still = EditOf(hwnd); // the parent may have destroyed the control
    if (!still) return;
    RedrawEdit(*still);
    UpdateWindow(hwnd);
    PlaceCaret(*still);
    if (notify) NotifyParent(hwnd, EN_CHANGE);
}

bool IsWordChar(wchar_t c) {
    return c != L' ' && c != L'\t' && c != L'\r' && c != L'\n';
}

bool PutOnClipboard(HWND owner, const std::wstring& text) {
    if (!OpenClipboard(owner)) return false;
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void* p = GlobalLock(mem)) {
            std::memcpy(p, text.c_str(), bytes);
            GlobalUnlock(mem);
            if (!SetClipboardData(CF_UNICODETEXT, mem)) GlobalFree(mem);
        } else {
            GlobalFree(mem);
        }
    }
    const int ansiBytes = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (ansiBytes > 0) {
        if (HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(ansiBytes))) {
            if (auto* p = static_cast<char*>(GlobalLock(mem))) {
                WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, p, ansiBytes, nullptr, nullptr);
                GlobalUnlock(mem);
                if (!SetClipboardData(CF_TEXT, mem)) GlobalFree(mem);
            } else {
                GlobalFree(mem);
            }
        }
    }
    CloseClipboard();
    return true;
}

// The clipboard's text, read within the size of its block whatever the block holds.
std::optional<std::wstring> ClipboardText(HWND owner) {
    if (!OpenClipboard(owner)) return std::nullopt;
    std::optional<std::wstring> out;
    if (HANDLE h = GetClipboardData(CF_UNICODETEXT)) {
        const SIZE_T size = GlobalSize(h);
        if (const auto* p = static_cast<const wchar_t*>(GlobalLock(h))) {
            const std::size_t cap = size / sizeof(wchar_t);
            std::size_t n = 0;
            while (n < cap && p[n] != L'\0')
                ++n;
            out.emplace(p, n);
            GlobalUnlock(h);
        }
    } else if (HANDLE a = GetClipboardData(CF_TEXT)) {
        const SIZE_T size = GlobalSize(a);
        if (const auto* p = static_cast<const char*>(GlobalLock(a))) {
            std::size_t n = 0;
            while (n < size && p[n] != '\0')
                ++n;
            std::wstring wide;
            if (n > 0) {
                const int count = MultiByteToWideChar(CP_ACP, 0, p, static_cast<int>(n), nullptr, 0);
                if (count > 0) {
                    wide.resize(static_cast<std::size_t>(count));
                    MultiByteToWideChar(CP_ACP, 0, p, static_cast<int>(n), wide.data(), count);
                }
            }
            out = std::move(wide);
            GlobalUnlock(a);
        }
    }
    CloseClipboard();
    return out;
}

} // namespace

int SelStart(const EditState& e) {
    return std::min(e.anchor, e.caret);
}

int SelEnd(const EditState& e) {
    return std::max(e.anchor, e.caret);
}

void RedrawEdit(EditState& e) {
    InvalidateRect(e.hwnd, nullptr, FALSE);
}

bool ReplaceSelection(EditState& e, std::wstring_view insert, EditChange kind, bool canUndo) {
    std::wstring text = Normalized(e, insert);
    const int from = SelStart(e);
    const int to = SelEnd(e);
    const int kept = static_cast<int>(e.text.size()) - (to - from);
    bool cut = false;
    const int room = std::max(0, e.limit - kept);
    if (kind != EditChange::Undo && static_cast<int>(text.size()) > room) {
        int n = room;
        if (n > 0 && text[static_cast<std::size_t>(n - 1)] == L'\r') --n; // never half a break
        text.resize(static_cast<std::size_t>(n));
        cut = true;
    }
    // A single-line edit that does not scroll takes only what fits its width.
    if (!IsMultiLine(e) && !(EditStyle(e) & ES_AUTOHSCROLL) && !text.empty()) {
        const int width = e.formatRect.right - e.formatRect.left;
        std::wstring candidate = e.text;
        candidate.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from), text);
        while (!text.empty() && TextWidth(e, candidate) >= width) {
            text.pop_back();
            candidate.erase(static_cast<std::size_t>(from) + text.size(), 1);
            cut = true;
        }
    }
    if (text.empty() && from == to) {
        if (cut) NotifyParent(e.hwnd, EN_MAXTEXT);
        return false;
    }
    if (!canUndo) {
        e.undo.reset();
    } else if (!(kind == EditChange::Typing && e.typingRun && e.undo)) {
        e.undo = EditUndo{e.text, e.anchor, e.caret};
    }
    e.typingRun = kind == EditChange::Typing;
    e.text.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from), text);
    e.anchor = e.caret = from + static_cast<int>(text.size());
    e.modified = true;
    HWND hwnd = e.hwnd;
    AfterChange(e, true);
    if (cut && IsWindow(hwnd)) NotifyParent(hwnd, EN_MAXTEXT);
    return true;
}

bool DeleteAtCaret(EditState& e, bool forward) {
    if (e.anchor == e.caret) {
        const int n = static_cast<int>(e.text.size());
        if (forward) {
            if (e.caret >= n) return false;
            int end = e.caret + 1;
            if (e.text[static_cast<std::size_t>(e.caret)] == L'\r' && end < n &&
                e.text[static_cast<std::size_t>(end)] == L'\n')
                ++end;
            e.anchor = end;
        } else {
            if (e.caret <= 0) return false;
            int start = e.caret - 1;
            if (e.text[static_cast<std::size_t>(start)] == L'\n' && start > 0 &&
                e.text[static_cast<std::size_t>(start - 1)] == L'\r')
                --start;
            e.anchor = start;
        }
    }
    return ReplaceSelection(e, L"", EditChange::Delete);
}

void SetSelection(EditState& e, int anchor, int caret, bool scroll) {
    anchor = Snap(e, anchor);
    caret = Snap(e, caret);
    const bool changed = anchor != e.anchor || caret != e.caret;
    e.anchor = anchor;
    e.caret = caret;
    e.typingRun = false;
    bool moved = false;
    if (scroll) {
        moved = ScrollToCaret(e);
        if (moved) UpdateEditScrollBars(e);
    }
    if (changed || moved) RedrawEdit(e);
    PlaceCaret(e);
}

void SetEditText(EditState& e, std::wstring_view text) {
    // A single-line edit shows what it is given, line breaks included, as one line.
    if (IsMultiLine(e))
        e.text = Normalized(e, text);
    else
        e.text.assign(text);
    e.anchor = e.caret = 0;
    e.firstLine = 0;
    e.xOffset = 0;
    e.undo.reset();
    e.typingRun = false;
    e.modified = false;
    LayoutEdit(e);
    UpdateEditScrollBars(e);
    RedrawEdit(e);
    PlaceCaret(e);
}

bool UndoEdit(EditState& e) {
    if (!e.undo) return false;
    EditUndo record = std::move(*e.undo);
    e.undo = EditUndo{e.text, e.anchor, e.caret};
    e.text = std::move(record.text);
    e.anchor = Snap(e, record.anchor);
    e.caret = Snap(e, record.caret);
    e.typingRun = false;
    e.modified = true;
    AfterChange(e, true);
    return true;
}

void CopySelection(EditState& e) {
    if (e.anchor == e.caret) return;
    if (EditStyle(e) & ES_PASSWORD) return;
    const int from = SelStart(e);
    PutOnClipboard(e.hwnd,
                   e.text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(SelEnd(e) - from)));
}

void CutSelection(EditState& e) {
    if (e.anchor == e.caret || IsReadOnly(e)) return;
    CopySelection(e);
    ReplaceSelection(e, L"", EditChange::Delete);
}

void PasteClipboard(EditState& e) {
    if (IsReadOnly(e)) return;
    HWND hwnd = e.hwnd;
    const std::optional<std::wstring> text = ClipboardText(hwnd);
    if (!text || !EditOf(hwnd)) return;
    ReplaceSelection(e, *text, EditChange::Paste);
}

int WordStart(const EditState& e, int index) {
    int i = std::clamp(index, 0, static_cast<int>(e.text.size()));
    while (i > 0 && !IsWordChar(e.text[static_cast<std::size_t>(i - 1)]))
        --i;
    while (i > 0 && IsWordChar(e.text[static_cast<std::size_t>(i - 1)]))
        --i;
    return i;
}

int WordEnd(const EditState& e, int index) {
    const int n = static_cast<int>(e.text.size());
    int i = std::clamp(index, 0, n);
    while (i < n && IsWordChar(e.text[static_cast<std::size_t>(i)]))
        ++i;
    while (i < n && e.text[static_cast<std::size_t>(i)] == L' ')
        ++i;
    return i;
}

} // namespace platform::controls
