// sys::Quick_TextBox: copy, cut and paste through the clipboard as ANSI text (CF_TEXT).
#include <cstring>
#include <string>

#include "platform/windows.h"
#include "tolvek/sys/clipboard/ansi_clipboard_text.h"
#include "tolvek/sys/quick/quick_text_box.h"

namespace sys {

void Quick_TextBox::Copy(bool cut) {
    if (text_.empty()) return;
    int lo, hi;
    Range(lo, hi);
    if (cut && lo == hi) return;
    std::wstring taken =
        lo < hi ? text_.substr(static_cast<std::size_t>(lo), static_cast<std::size_t>(hi - lo)) : text_;
    // The rebar grade symbols (codes 130-139) go out as the letters A to J.
    for (wchar_t& c : taken)
        if (c >= 130 && c <= 139) c = static_cast<wchar_t>(c - 65);
    // A cut takes the text away only once the clipboard holds it, so nothing is lost.
    if (!PutAnsiClipboardText(nullptr, taken) || !cut) return;
    Erase(lo, hi);
    anchor_ = caret_ = lo;
    Layout();
}

bool Quick_TextBox::Paste() {
    if (!OpenClipboard(nullptr)) return false;
    std::wstring text;
    if (HANDLE block = GetClipboardData(CF_TEXT)) {
        if (const char* p = static_cast<const char*>(GlobalLock(block))) {
            // Another program's block need not end in a zero: read no further than its size.
            const std::size_t n = strnlen(p, GlobalSize(block));
            if (n > 0 && n < 0x7FFFFFFF) {
                const int count = MultiByteToWideChar(CP_ACP, 0, p, static_cast<int>(n), nullptr, 0);
                if (count > 0) {
                    text.resize(static_cast<std::size_t>(count));
                    if (MultiByteToWideChar(CP_ACP, 0, p, static_cast<int>(n), text.data(), count) != count)
                        text.clear();
                }
            }
            GlobalUnlock(block);
        }
    }
    CloseClipboard();
    if (text.empty()) return false;
    Insert(text.data(), static_cast<int>(text.size()));
    return true;
}

} // namespace sys
