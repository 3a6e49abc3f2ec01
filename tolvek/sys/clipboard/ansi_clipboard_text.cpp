/*
 * Converts wide text to the ANSI code page in two passes, one to measure and one to write, and
 * hands the zero-terminated bytes to the clipboard as CF_TEXT. The clipboard is opened and emptied
 * only after the block is filled, so a failed conversion or allocation leaves its old content in
 * place.
 */
#include "tolvek/sys/clipboard/ansi_clipboard_text.h"

#include <cstring>

namespace sys {

bool PutAnsiClipboardText(HWND owner, const std::wstring& text) {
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

    // The length passed to the conversion excludes a terminator, so the block gets one byte more
    // for it.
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
    if (!OpenClipboard(owner)) {
        GlobalFree(block);
        return false;
    }
    EmptyClipboard();
    const bool put = SetClipboardData(CF_TEXT, block) != nullptr;
    if (!put) GlobalFree(block); // the clipboard takes the block only when it succeeds
    CloseClipboard();
    return put;
}

} // namespace sys
