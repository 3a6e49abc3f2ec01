/*
 * Opens the right-click menu of the detail tree. OnNotify finds the item under the cursor, selects
 * it, and shows the entries that MenuItems gives for it or for empty space. TrackPopupMenu is not
 * asked to return the choice, so that reaches the tree's window as a command message.
 */
#include "plugins/pellimor/detail_editor/tree_view_dy.h"

#include <algorithm>
#include <string>

#include "platform/windows.h"

namespace pellimor {

std::vector<TreeView_DY::MenuItem> TreeView_DY::MenuItems(HTREEITEM item) {
    if (item == nullptr) {
        static const wchar_t* const kDuplicates[3] = {L"删除重复柱大样", L"删除重复人防大样", L"删除重复节点"};
        static const wchar_t* const kAll[3] = {L"删除所有柱大样", L"删除所有人防大样", L"删除所有节点"};
        // A kind outside 0 to 2 falls back to 0, which keeps the index within both arrays.
        const int kind = libraryKind >= 0 && libraryKind < 3 ? libraryKind : 0;
        return {{kSortByOrder, L"按顺序排列"},
                {kSortByName, L"按名称排列"},
                {kSortByElevation, L"按标高排列"},
                {kDeleteDuplicates, kDuplicates[kind]},
                {kDeleteAll, kAll[kind]}};
    }
    // Item data marks a single detail; an item without it is a collection.
    if (GetItemData(item) != nullptr) return {{kSaveAsTemplate, L"保存为模板"}, {kCopy, L"复制"}, {kDelete, L"删除"}};
    std::wstring text;
    GetItemText(item, text);
    std::vector<MenuItem> items;
    // Only a text with exactly one "~", such as "0~3", is offered the elevation change.
    if (std::count(text.begin(), text.end(), L'~') == 1) items.push_back({kModifyElevation, L"修改标高"});
    items.push_back({kDeleteCollection, L"删除"});
    return items;
}

bool TreeView_DY::OnNotify(WPARAM wParam, NMHDR* header, LRESULT* result) {
    if (header == nullptr || header->code != NM_RCLICK || Hwnd() == nullptr)
        return ui::TreeView::OnNotify(wParam, header, result);
    POINT at{};
    GetCursorPos(&at);
    POINT client = at;
    ScreenToClient(Hwnd(), &client);
    UINT flags = 0;
    HTREEITEM item = HitTest(client.x, client.y, &flags);
    // A click beside an item's icon and text counts as empty space and leaves the selection alone.
    if ((flags & TVHT_ONITEM) == 0) item = nullptr;
    // The commands act on the selected item: the one clicked.
    if (item != nullptr) SelectItem(item);
    HMENU menu = CreatePopupMenu();
    if (menu != nullptr) {
        for (const MenuItem& entry : MenuItems(item))
            AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(entry.id), entry.text);
        TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, Hwnd(), nullptr);
        DestroyMenu(menu);
    }
    *result = 1;
    return true;
}

} // namespace pellimor
