// Putting text on and taking text from the clipboard in the ANSI code page.
#include "tolvek/ui/control/clipboard_text.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "platform/windows.h"
#include "tolvek/ui/text/ansi_text.h"

namespace ui {

void CopyTextToClipboard(HWND owner, const wchar_t* text, int count) {
    std::string bytes;
    if (!ConvertToAnsi(text, count, bytes)) return;
    if (!OpenClipboard(owner)) return;
    EmptyClipboard();
    // One more byte than the text: a block that is always zero-terminated.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, bytes.size() + 1);
    if (block != nullptr) {
        if (auto* p = static_cast<char*>(GlobalLock(block))) {
            std::memcpy(p, bytes.data(), bytes.size());
            p[bytes.size()] = '\0';
            GlobalUnlock(block);
            if (SetClipboardData(CF_TEXT, block) == nullptr) GlobalFree(block);
        } else {
            GlobalFree(block);
        }
    }
    CloseClipboard();
}

namespace {

// The bytes of the clipboard's CF_TEXT up to its first zero; false without CF_TEXT or an
// open clipboard.
bool ClipboardBytes(HWND owner, std::string& out) {
    if (!OpenClipboard(owner)) return false;
    bool found = false;
    if (IsClipboardFormatAvailable(CF_TEXT)) {
        HANDLE block = GetClipboardData(CF_TEXT);
        const auto* p = static_cast<const char*>(block != nullptr ? GlobalLock(block) : nullptr);
        if (p != nullptr) {
            // Another program's block need not end in a zero: read no further than its size.
            const std::size_t size = GlobalSize(block);
            const void* zero = std::memchr(p, 0, size);
            out.assign(p, zero != nullptr ? static_cast<const char*>(zero) - p : size);
            GlobalUnlock(block);
            found = true;
        }
    }
    CloseClipboard();
    return found;
}

} // namespace

int PasteTextFromClipboard(HWND owner, wchar_t* buffer, int capacity) {
    std::string text;
    if (!ClipboardBytes(owner, text)) return 0;
    int count = 0;
    if (buffer != nullptr && capacity > 0) {
        count = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, buffer, capacity);
        if (count <= 0) {
            count = 0;
            buffer[0] = L'\0';
        }
    }
    return count;
}

bool PasteTextFromClipboard(HWND owner, std::wstring& out) {
    std::string text;
    if (!ClipboardBytes(owner, text)) return false;
    if (text.empty()) {
        out.clear();
        return true;
    }
    const int length = static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX));
    const int count = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    if (count <= 0) return false;
    std::wstring wide(static_cast<std::size_t>(count), L'\0');
    if (MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), count) != count) return false;
    out = std::move(wide);
    return true;
}

} // namespace ui
