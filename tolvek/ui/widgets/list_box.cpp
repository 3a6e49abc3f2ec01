// ui::ListBox: create parameters, items, selection and the splitting of lines.
#include "tolvek/ui/widgets/list_box.h"

#include <algorithm>
#include <cstdint>

namespace ui {

namespace {

// Only this many characters of a text handed to AddLines are looked at.
constexpr int kLineScanLimit = 1000;

} // namespace

ListBox::ListBox() = default;

ListBox::~ListBox() = default;

LRESULT ListBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        for (const std::wstring& item : items_)
            SendMessageW(hwnd_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        if (selectedIndex_ != -1) SendMessageW(hwnd_, LB_SETCURSEL, static_cast<WPARAM>(selectedIndex_), 0);
    }
    return Control::WndProc(message, wParam, lParam);
}

void ListBox::GetCreateParams(CreateParams& params) {
    params.className = L"ListBox";
    params.text = nullptr;
    DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_HASSTRINGS;
    if (ownerDraw_) style |= LBS_OWNERDRAWFIXED;
    params.style = style;
    params.exStyle = 0;
}

void ListBox::OnCommand(int, int code) {
    if (code != LBN_SELCHANGE) return;
    const auto index = static_cast<std::intptr_t>(GetSelectedIndex());
    SelectedIndexChanged.Fire(this, reinterpret_cast<void*>(index));
}

void ListBox::Clear() {
    if (HasWindow()) SendMessageW(hwnd_, LB_RESETCONTENT, 0, 0);
    items_.clear();
}

int ListBox::AddLines(const wchar_t* text) {
    int result = -1;
    if (text == nullptr) return result;
    int start = 0;
    for (int i = 0; i < kLineScanLimit; ++i) {
        const wchar_t c = text[i];
        if (c != L'\0' && c != L'\r' && c != L'\n') continue;
        if (i > start) {
            items_.emplace_back(text + start, text + i);
            if (HasWindow())
                result = static_cast<int>(
                    SendMessageW(hwnd_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(items_.back().c_str())));
        }
        if (c == L'\0') break;
        start = i + 1;
    }
    return result;
}

int ListBox::GetSelectedIndex() {
    if (!HasWindow()) return -1;
    return static_cast<int>(SendMessageW(hwnd_, LB_GETCURSEL, 0, 0));
}

int ListBox::SetSelectedIndex(int index) {
    if (HasWindow())
        return static_cast<int>(SendMessageW(hwnd_, LB_SETCURSEL, static_cast<WPARAM>(index), 0));
    selectedIndex_ = index;
    return index;
}

bool ListBox::SelectText(const wchar_t* text) {
    if (text != nullptr) {
        const auto found = std::find(items_.begin(), items_.end(), text);
        if (found != items_.end()) {
            SetSelectedIndex(static_cast<int>(found - items_.begin()));
            return true;
        }
    }
    SetSelectedIndex(-1);
    return false;
}

int ListBox::GetItemText(int index, wchar_t* buffer) {
    if (buffer == nullptr) return LB_ERR;
    if (HasWindow())
        return static_cast<int>(
            SendMessageW(hwnd_, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return LB_ERR;
    const std::wstring& item = items_[static_cast<std::size_t>(index)];
    std::copy(item.c_str(), item.c_str() + item.size() + 1, buffer);
    return static_cast<int>(item.size());
}

void ListBox::SetItemHeight(int index, int height) {
    if (HasWindow())
        SendMessageW(hwnd_, LB_SETITEMHEIGHT, static_cast<WPARAM>(index), static_cast<LPARAM>(height));
}

int ListBox::GetItemHeight(int index) {
    if (!HasWindow()) return 0;
    return static_cast<int>(SendMessageW(hwnd_, LB_GETITEMHEIGHT, static_cast<WPARAM>(index), 0));
}

int ListBox::GetCount() {
    if (HasWindow()) return static_cast<int>(SendMessageW(hwnd_, LB_GETCOUNT, 0, 0));
    return static_cast<int>(items_.size());
}

} // namespace ui
