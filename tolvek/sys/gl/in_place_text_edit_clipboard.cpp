// sys::InPlaceTextEdit: copy and paste through the clipboard as ANSI text (CF_TEXT), the
// clipboard opened for the view window and closed again within each call.
#include <algorithm>
#include <cstring>
#include <string>

#include "tolvek/sys/clipboard/ansi_clipboard_text.h"
#include "tolvek/sys/gl/in_place_text_edit.h"

namespace sys {

bool InPlaceTextEdit::Copy() {
    if (!HasSelection()) return false;
    const int lo = std::min(anchor_, caret_), hi = std::max(anchor_, caret_);
    std::wstring taken = text_.substr(static_cast<std::size_t>(lo), static_cast<std::size_t>(hi - lo));
    // The rebar grade symbols (codes 130-139) go out as the letters A to J.
    for (wchar_t& c : taken)
        if (c >= 130 && c <= 139) c = static_cast<wchar_t>(c - 65);

    // A character without an ANSI form places nothing (and a cut then keeps its text).
    return PutAnsiClipboardText(window_, taken);
}

bool InPlaceTextEdit::Paste() {
    if (!OpenClipboard(window_)) return false;
    bool found = false, fits = false;
    std::wstring text;
    if (HANDLE block = GetClipboardData(CF_TEXT)) {
        if (const char* p = static_cast<const char*>(GlobalLock(block))) {
            found = true;
            // Another program's block need not end in a zero: read no further than its size.
            const std::size_t n = strnlen(p, GlobalSize(block));
            // No ANSI text of more than kMaxPaste characters is pasted, and none has fewer
            // characters than bytes.
            const int count = n == 0 ? 0
                              : n > 4 * static_cast<std::size_t>(kMaxPaste)
                                  ? kMaxPaste + 1
                                  : MultiByteToWideChar(CP_ACP, 0, p, static_cast<int>(n), nullptr, 0);
            if (count >= 0 && count <= kMaxPaste) {
                text.resize(static_cast<std::size_t>(count));
                fits = count == 0 ||
                       MultiByteToWideChar(CP_ACP, 0, p, static_cast<int>(n), text.data(), count) == count;
            }
            GlobalUnlock(block);
        }
    }
    CloseClipboard();
    if (!found || !fits) return false;
    Insert(text.data(), static_cast<int>(text.size()));
    return true;
}

} // namespace sys
