// ui::TreeView operations of the plug-ins' build: selection colours, the check-box style,
// selecting and scrolling to items, whole item texts, and deleting items.
#include <algorithm>
#include <cwchar>
#include <vector>

#include "tolvek/ui/widgets/tree_view.h"

namespace ui {

void TreeView::SetSelectionColors(COLORREF text, COLORREF back) {
    selectionTextColor_ = text;
    selectionBackColor_ = back;
}

// Changes only the style kept for creating the window; a window that already exists is not
// touched.
void TreeView::SetCheckBoxes(bool on) {
    if (on)
        extraStyle_ |= static_cast<std::int32_t>(TVS_CHECKBOXES);
    else
        extraStyle_ &= ~static_cast<std::int32_t>(TVS_CHECKBOXES);
}

// Sets the caret item, which is the selection. ScrollToItem sends the same message with
// TVGN_FIRSTVISIBLE and so leaves the selection alone.
void TreeView::SelectItem(HTREEITEM item) {
    SendMessageW(hwnd_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
}

void TreeView::ScrollToItem(HTREEITEM item) {
    SendMessageW(hwnd_, TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(item));
}

int TreeView::GetItemText(HTREEITEM item, std::wstring& text) {
    text.clear();
    if (item == nullptr || !HasWindow()) return 0;
    // Asked again with twice the room while the answer fills the buffer to its end.
    std::vector<wchar_t> buffer(20);
    for (;;) {
        // Zeroed in each round, so a refused request reads as an empty text and not as the cut
        // text of the round before.
        std::fill(buffer.begin(), buffer.end(), L'\0');
        TVITEMW record{};
        record.mask = TVIF_TEXT | TVIF_HANDLE;
        record.hItem = item;
        record.pszText = buffer.data();
        record.cchTextMax = static_cast<int>(buffer.size());
        if (!SendMessageW(hwnd_, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&record))) break;
        const auto length = std::wcslen(buffer.data());
        // 18 characters in a room of 20 are surely whole; 19 may be a cut text, so the room
        // doubles. Growth ends once the room has reached 16,777,216 characters, and the text is
        // then taken as it stands.
        if (length + 1 < buffer.size() || buffer.size() >= (1u << 24)) break;
        buffer.resize(buffer.size() * 2);
    }
    text = buffer.data();
    return static_cast<int>(text.size());
}

void TreeView::SetItemText(HTREEITEM item, const wchar_t* text) {
    if (item == nullptr) return;
    TVITEMW record{};
    record.mask = TVIF_TEXT | TVIF_HANDLE;
    record.hItem = item;
    // The structure wants a writable pointer, though setting a text only reads it.
    record.pszText = const_cast<wchar_t*>(text != nullptr ? text : L"");
    SendMessageW(hwnd_, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&record));
}

void TreeView::Clear() {
    SendMessageW(hwnd_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
}

// A null item throws a `const char*`, where SetItemText ignores it; a handler must catch that
// type.
void TreeView::DeleteItem(HTREEITEM item) {
    if (item == nullptr) throw "err";
    SendMessageW(hwnd_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item));
}

} // namespace ui
