// Putting text on and taking text from the clipboard in the ANSI code page.
#include "tolvek/ui/control/clipboard_text.h"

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

int PasteTextFromClipboard(HWND owner, wchar_t* buffer, int capacity) {
    if (!OpenClipboard(owner)) return 0;
    int count = 0;
    if (IsClipboardFormatAvailable(CF_TEXT)) {
        HANDLE block = GetClipboardData(CF_TEXT);
        const auto* p = static_cast<const char*>(block != nullptr ? GlobalLock(block) : nullptr);
        if (p != nullptr) {
            // Another program's block need not end in a zero: read no further than its size.
            const std::size_t size = GlobalSize(block);
            const void* zero = std::memchr(p, 0, size);
            const std::string text(p, zero != nullptr ? static_cast<const char*>(zero) - p : size);
            GlobalUnlock(block);
            if (buffer != nullptr && capacity > 0) {
                count = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, buffer, capacity);
                if (count <= 0) {
                    count = 0;
                    buffer[0] = L'\0';
                }
            }
        }
    }
    CloseClipboard();
    return count;
}

} // namespace ui
