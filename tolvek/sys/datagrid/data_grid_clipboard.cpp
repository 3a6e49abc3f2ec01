// sys::DataGridView: text to and from the clipboard in the ANSI code page (CF_TEXT).
#include <cstring>
#include <vector>

#include "tolvek/sys/datagrid/data_grid_view.h"

namespace sys {

bool DataGridView::CopyText(const wchar_t* text, int length) {
    if (!text || length <= 0) return false;
    BOOL usedDefault = FALSE;
    const int size = WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, &usedDefault);
    // A character the code page cannot hold would arrive as '?': copy nothing instead.
    if (size <= 0 || usedDefault) return false;
    if (!OpenClipboard(hwnd_)) return false;
    EmptyClipboard();
    bool placed = false;
    if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<SIZE_T>(size) + 1)) {
        if (auto* bytes = static_cast<char*>(GlobalLock(block))) {
            WideCharToMultiByte(CP_ACP, 0, text, length, bytes, size, nullptr, nullptr);
            bytes[size] = '\0';
            GlobalUnlock(block);
            placed = SetClipboardData(CF_TEXT, block) != nullptr;
            if (!placed) GlobalFree(block);
        } else {
            GlobalFree(block);
        }
    }
    CloseClipboard();
    return placed;
}

void DataGridView::PasteText(std::wstring& out) {
    if (!OpenClipboard(hwnd_)) return;
    if (IsClipboardFormatAvailable(CF_TEXT)) {
        if (HANDLE data = GetClipboardData(CF_TEXT)) {
            if (const auto* bytes = static_cast<const char*>(GlobalLock(data))) {
                // Another program's block need not end in a 0 byte: read no further than it.
                const SIZE_T limit = GlobalSize(data);
                const void* end = std::memchr(bytes, '\0', limit);
                const int count = static_cast<int>(end ? static_cast<const char*>(end) - bytes : limit);
                if (count > 0) {
                    const int wide = MultiByteToWideChar(CP_ACP, 0, bytes, count, nullptr, 0);
                    if (wide > 0) {
                        std::vector<wchar_t> converted(static_cast<std::size_t>(wide));
                        if (MultiByteToWideChar(CP_ACP, 0, bytes, count, converted.data(), wide) == wide)
                            out.assign(converted.begin(), converted.end());
                    }
                }
                GlobalUnlock(data);
            }
        }
    }
    CloseClipboard();
}

} // namespace sys
