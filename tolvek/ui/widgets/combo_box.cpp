// ui::ComboBox: create parameters, items and the reflected notices.
#include "tolvek/ui/widgets/combo_box.h"

namespace ui {

ComboBox::ComboBox() = default;

ComboBox::~ComboBox() = default;

LRESULT ComboBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        for (const std::wstring& item : items_)
            SendMessageW(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        if (text_.empty()) {
            if (selectedIndex_ >= 0)
                selectedIndex_ =
                    static_cast<std::int32_t>(SendMessageW(hwnd_, CB_SETCURSEL, selectedIndex_, 0));
        } else {
            SetWindowTextW(hwnd_, text_.c_str());
        }
    }
    return Control::WndProc(message, wParam, lParam);
}

void ComboBox::GetCreateParams(CreateParams& params) {
    params.className = L"ComboBox";
    params.text = text_.c_str();
    params.style = WS_CHILD | WS_VISIBLE | CBS_HASSTRINGS | CBS_AUTOHSCROLL |
                   (listOnly_ ? CBS_DROPDOWNLIST : CBS_DROPDOWN);
    params.exStyle = 0;
}

void ComboBox::OnCommand(int, int code) {
    switch (code) {
    case CBN_SELCHANGE:
        SelectedIndexChanged.Fire(this, nullptr);
        break;
    case CBN_SETFOCUS:
        edited_ = false;
        break;
    case CBN_KILLFOCUS:
        if (edited_ && EditFinished.Receiver() != nullptr) {
            edited_ = false;
            EditFinished.Fire(this, nullptr);
        }
        break;
    case CBN_EDITUPDATE:
        edited_ = true;
        break;
    case CBN_DROPDOWN: {
        RECT rect{};
        GetWindowRect(hwnd_, &rect);
        DropDown.Fire(this, &rect);
        break;
    }
    default:
        break;
    }
}

void ComboBox::AddItem(const wchar_t* text) {
    if (text == nullptr) text = L"";
    items_.emplace_back(text);
    if (HasWindow()) SendMessageW(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(items_.back().c_str()));
}

int ComboBox::GetSelectedIndex() {
    if (!HasWindow()) return -1;
    return static_cast<int>(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0));
}

} // namespace ui
