/*
 * Draws a check box before each item's text and turns clicks into toggles, while the check state
 * itself stays with the owner. Both painting and clicking ask IsCheckedHook, passing the item's
 * data along; a click writes the opposite state through SetCheckedHook and then fires
 * CheckChanged. The hooks have to be set before the list is of use: without the read hook every
 * item counts as unchecked.
 */
#include "tolvek/ui/plugin/check_list_box.h"

#include <algorithm>
#include <cwchar>
#include <string>

namespace ui {

LRESULT CheckListBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return ListBox::WndProc(message, wParam, lParam);
}

void CheckListBox::GetCreateParams(CreateParams& params) {
    ListBox::GetCreateParams(params);
    // An owner-drawn list keeps its strings only with LBS_HASSTRINGS; without it LB_GETTEXT would
    // give OnDrawItem the item data instead of the text.
    params.style |= LBS_MULTIPLESEL | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS;
}

bool CheckListBox::IsChecked(int index) {
    if (IsCheckedHook == nullptr) return false;
    return IsCheckedHook(this, index, GetItemData(index));
}

void CheckListBox::SetChecked(int index, bool checked) {
    if (SetCheckedHook == nullptr) return;
    SetCheckedHook(this, index, GetItemData(index), checked);
}

int CheckListBox::ItemFromPoint(int x, int y) {
    if (!HasWindow()) return -1;
    const auto answer = static_cast<DWORD>(SendMessageW(hwnd_, LB_ITEMFROMPOINT, 0, MAKELPARAM(x, y)));
    // The high word is set when the point lies outside every item's rectangle.
    if (HIWORD(answer) != 0) return -1;
    const int index = LOWORD(answer);
    // In an empty list even index 0 is not below the count, so the answer is -1.
    return index < GetCount() ? index : -1;
}

void CheckListBox::SetItemData(int index, std::intptr_t value) {
    if (HasWindow()) SendMessageW(hwnd_, LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(value));
}

std::intptr_t CheckListBox::GetItemData(int index) {
    if (!HasWindow()) return 0;
    return static_cast<std::intptr_t>(SendMessageW(hwnd_, LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}

void CheckListBox::OnMouseDown(int button, int x, int y) {
    ListBox::OnMouseDown(button, x, y);
    const int index = ItemFromPoint(x, y);
    if (index < 0) return;
    const bool checked = !IsChecked(index);
    SetChecked(index, checked);
    // The arguments live on the stack, so a handler must not keep the pointer.
    CheckChangedArgs args{index, checked};
    CheckChanged.Fire(this, &args);
}

void CheckListBox::OnDrawItem(DRAWITEMSTRUCT* item) {
    // The item id is -1 when an empty list is drawn, for instance for its focus.
    if (item == nullptr || static_cast<int>(item->itemID) < 0) return;
    HDC dc = item->hDC;
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(hwnd_, WM_GETFONT, 0, 0)));
    RECT measure{0, 0, 0, 0};
    DrawTextW(dc, L"A", 1, &measure, DT_SINGLELINE | DT_CALCRECT);
    const int t = measure.bottom - measure.top;
    // The box follows the font's line height: with t = 16 and the item at 0 it spans 2 to 20, and
    // the label begins at 21.
    RECT box{item->rcItem.left + 2, item->rcItem.top, item->rcItem.left + t + 4, item->rcItem.bottom};
    const int index = static_cast<int>(item->itemID);
    // The text is shown up to kTextCapacity - 1 characters; a longer one is read whole
    // first, so that it cannot run past the buffer.
    std::wstring text;
    const auto length = SendMessageW(hwnd_, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length > 0) {
        // One more than the length, because LB_GETTEXT also writes a terminator.
        text.assign(static_cast<std::size_t>(length) + 1, L'\0');
        SendMessageW(hwnd_, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
        text.resize(std::min<std::size_t>(std::wcslen(text.c_str()), kTextCapacity - 1));
    }
    const bool checked = IsCheckedHook != nullptr && IsCheckedHook(this, index, static_cast<std::intptr_t>(item->itemData));
    DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONCHECK | (checked ? DFCS_CHECKED : 0u));
    RECT label{box.right + 1, item->rcItem.top, item->rcItem.right, item->rcItem.bottom};
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &label, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    SetBkMode(dc, oldMode);
    SelectObject(dc, previous);
}

} // namespace ui
