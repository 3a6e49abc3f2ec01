// sys::Quick_TextBox: copy, cut and paste through the clipboard as ANSI text (CF_TEXT).
#include <cstring>
#include <string>

#include "platform/windows.h"
#include "tolvek/sys/quick/quick_text_box.h"

namespace sys {

namespace {

// Puts the text on the clipboard in the ANSI code page. False, and the clipboard as it was,
// when the text converts to nothing, holds a character without an ANSI form, or the
// clipboard cannot be had.
bool PutAnsiText(const std::wstring& text) {
    if (text.empty()) return false;
    const int n = static_cast<int>(text.size());
    BOOL usedDefault = FALSE;
    const int size = WideCharToMultiByte(CP_ACP, 0, text.data(), n, nullptr, 0, nullptr, &usedDefault);
    if (size <= 0 || usedDefault) return false;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    usedDefault = FALSE;
    if (WideCharToMultiByte(CP_ACP, 0, text.data(), n, bytes.data(), size, nullptr, &usedDefault) != size ||
        usedDefault)
        return false;

    HGLOBAL block = GlobalAlloc(GMEM_DDESHARE, static_cast<SIZE_T>(size) + 1);
    if (block == nullptr) return false;
    void* p = GlobalLock(block);
    if (p == nullptr) {
        GlobalFree(block);
        return false;
    }
    std::memcpy(p, bytes.data(), bytes.size());
    static_cast<char*>(p)[size] = 0;
    GlobalUnlock(block);
    if (!OpenClipboard(nullptr)) {
        GlobalFree(block);
        return false;
    }
    EmptyClipboard();
    const bool put = SetClipboardData(CF_TEXT, block) != nullptr;
    if (!put) GlobalFree(block);
    CloseClipboard();
    return put;
}

} // namespace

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
    if (!PutAnsiText(taken) || !cut) return;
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
