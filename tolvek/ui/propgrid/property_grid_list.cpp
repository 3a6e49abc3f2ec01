// ui::PropertyGrid: the value button, the drop-down list it opens and the choice made in it.
//
// The drop-down-open mark is set when the button opens the list and cleared by a choice and
// by every left click into the grid; a button click that finds it set only clears it, so
// the click that closes an open list (the holder closes when it loses the activation) does
// not open it again at once.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "tolvek/ui/propgrid/property_grid.h"
#include "tolvek/ui/propgrid/property_text.h"
#include "tolvek/ui/propgrid/window_shown.h"

namespace ui {

using propgrid::IsShown;

namespace {

constexpr COLORREF kListSelection = RGB(0, 120, 215);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr int kListMargin = 10;

// An item of the list window, measured first: items may be longer than any fixed buffer.
std::wstring ListItemText(HWND list, int index) {
    if (list == nullptr || index < 0) return {};
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length <= 0) return {};
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied =
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
    if (copied <= 0) return {};
    return std::wstring(buffer.data(),
                        std::min<std::size_t>(static_cast<std::size_t>(copied), buffer.size() - 1));
}

} // namespace

void PropertyGrid::OnButtonClick(Control*, void*) {
    if (selected_ == nullptr) return;
    Property* property = selected_->property;
    const int flags = property->GetEditFlags();
    if (flags & 2) {
        if (dropDownOpen_) {
            dropDownOpen_ = false;
            return;
        }
        dropDownOpen_ = true;
        listBox_.SelectedIndexChanged = EventHandler();
        listBox_.Clear();
        property->FillList(&listBox_);
        const int count = listBox_.GetCount();
        if (count <= 0) return;
        const std::wstring value = propgrid::ReadPropertyText(property, &Property::GetValue);
        if (value.empty()) {
            listBox_.SetSelectedIndex(-1);
        } else if (!listBox_.SelectText(value.c_str())) {
            const std::wstring display = propgrid::ReadPropertyText(property, &Property::GetDisplayText);
            listBox_.SelectText(display.c_str());
        }
        holder_.Load = MakeEventHandler(this, &PropertyGrid::OnHolderLoad);
        RECT cell{};
        if (GetRowRect(IndexOf(selected_), &cell) < 0) return;
        POINT corner{cell.left, cell.bottom};
        ::ClientToScreen(hwnd_, &corner);
        holder_.ShowAt(&button_, corner.x, corner.y, cell.right - cell.left, count * rowHeight_);
    } else if (flags & 4) {
        property->Click.Fire(this, property);
    }
}

void PropertyGrid::OnHolderLoad(Control*, void*) {
    listBox_.SetFontHandle(GetFont());
    const int height = listBox_.GetItemHeight(0) * listBox_.GetCount() + kListMargin;
    int width = 0;
    int ignored = 0;
    holder_.GetSize(&width, &ignored);
    holder_.SetSize(width, height);
    int clientWidth = 0;
    holder_.GetClientSize(&clientWidth, &ignored);
    listBox_.SetBounds(0, 0, clientWidth, height);
    listBox_.DrawItem = MakeEventHandler(this, &PropertyGrid::OnListDrawItem);
    listBox_.SelectedIndexChanged = MakeEventHandler(this, &PropertyGrid::OnListChoice);
}

void PropertyGrid::OnListDrawItem(Control*, DRAWITEMSTRUCT* item) {
    if (item == nullptr || item->itemID == static_cast<UINT>(-1)) return;
    const bool chosen = (item->itemState & ODS_SELECTED) != 0;
    HBRUSH brush = CreateSolidBrush(chosen ? kListSelection : kWhite);
    FillRect(item->hDC, &item->rcItem, brush);
    DeleteObject(brush);
    const std::wstring text = ListItemText(item->hwndItem, static_cast<int>(item->itemID));
    const int saved = SaveDC(item->hDC);
    SelectObject(item->hDC, GetFont());
    SetBkMode(item->hDC, TRANSPARENT);
    SetTextColor(item->hDC, chosen ? kWhite : kBlack);
    RECT area = item->rcItem;
    area.left += 2;
    DrawTextW(item->hDC, text.c_str(), static_cast<int>(text.size()), &area,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    RestoreDC(item->hDC, saved);
}

void PropertyGrid::OnListChoice(Control*, void* index) {
    dropDownOpen_ = false;
    if (selected_ != nullptr) {
        const auto chosen = static_cast<int>(reinterpret_cast<std::intptr_t>(index));
        const std::wstring text = propgrid::CutToCapacity(ListItemText(listBox_.Hwnd(), chosen));
        if (IsShown(textBox_)) {
            textBox_.SetText(text.c_str());
            textBox_.SelectAll();
        } else {
            const Row* row = selected_;
            if (row->property->SetValue(text.c_str()) && selected_ == row) ValueAccepted();
        }
    }
    holder_.CloseWithResult(1);
    if (IsShown(textBox_)) textBox_.Focus();
}

} // namespace ui
